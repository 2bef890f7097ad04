#include "app/shared_state/progress_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/safe_name.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/numbers.h"
#include "engine/storage/property_list.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

std::string keyOf(int worksheet) {
    return fmt::format("Worksheet{}", worksheet);
}

std::optional<Value> parse(std::string_view bytes) {
    std::optional<Value> root = parsePropertyList(bytes);
    if (root && !root->isDictionary()) root.reset();
    return root;
}

// A count is an integer, a whole number written as a real, or the text of a whole number, as other
// writers of the file may keep it.
bool isCount(const Value& count) {
    if (count.isNull() || count.type() == Value::Type::integer) return true;
    if (count.type() == Value::Type::real) {
        const double number = count.asDouble();
        return std::isfinite(number) && number == std::trunc(number);
    }
    if (!count.isText()) return false;
    const std::string text = count.asText();
    std::string_view digits = text;
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::array counts{"ID", "TotalPlayed", "TotalStar", "Duration"};
constexpr std::array countsThatOnlyGrow{"TotalPlayed", "TotalStar", "Duration"};

bool isRecord(const Value& record) {
    return record.isDictionary() &&
           std::ranges::all_of(counts, [&](const char* key) { return isCount(record[key]); });
}

bool hasNegativeCount(const Value& record) {
    return std::ranges::any_of(counts, [&](const char* key) { return record[key].asInt() < 0; });
}

// What a child's plays can add up to. An empty record would count as played for the certificate, and one
// at the integer's limit would let no later play count.
bool isWithinAChildsReach(const Value& record) {
    constexpr int mostPlays = 1'000'000;
    constexpr int starsAPlay = 5;
    constexpr int mostSeconds = 10 * 365 * 24 * 60 * 60;
    const int plays = record["TotalPlayed"].asInt();
    return plays >= 1 && plays <= mostPlays && record["TotalStar"].asInt() <= starsAPlay * plays &&
           record["Duration"].asInt() <= mostSeconds;
}

// The number n of the key "Worksheet<n>", written as `keyOf` writes it.
std::optional<int> worksheetOf(std::string_view key) {
    constexpr std::string_view prefix = "Worksheet";
    if (!key.starts_with(prefix)) return std::nullopt;
    const std::optional<double> number = exactNumber(key.substr(prefix.size()));
    if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) return std::nullopt;
    const int worksheet = static_cast<int>(*number);
    if (keyOf(worksheet) != key) return std::nullopt;
    return worksheet;
}

// The file may come from the server with any figure in it.
int sum(int total, int more) {
    return clampToInt(static_cast<double>(total) + more);
}

// Plays that a full or read-only folder refused, until a save can write them; guarded, since saves may come
// from more than one thread.
struct KeptPlay {
    fs::path file;
    int worksheet;
    std::optional<int> stars;
    int seconds;
};

std::mutex keptPlaysGuard;
std::vector<KeptPlay> keptPlays;
std::atomic<bool> toldOfKeptPlays = false;

void keepPlay(KeptPlay play) {
    const std::scoped_lock guard(keptPlaysGuard);
    keptPlays.push_back(std::move(play));
}

// The first `count` plays kept for the file, which it now holds.
void forgetKeptPlays(const fs::path& file, std::size_t count) {
    const std::scoped_lock guard(keptPlaysGuard);
    std::erase_if(keptPlays,
                  [&](const KeptPlay& play) { return count > 0 && play.file == file && count-- > 0; });
}

// Beside the file, this one says that the file holds the server's records.
fs::path markOf(const fs::path& file) {
    return file.string() + ".merged";
}

void forgetServersRecords(const fs::path& file) {
    if (files::exists(markOf(file).string())) files::remove(markOf(file));
}

}  // namespace

std::string ProgressFile::name() {
    return fmt::format("PlayedWorksheetDataOfUser{}.plist", safeName(preferences::getText(pref::UserId)));
}

std::filesystem::path ProgressFile::path() {
    return files::writableDirectory() / name();
}

bool ProgressFile::isValid(std::string_view bytes) {
    return parse(bytes).has_value();
}

std::optional<ProgressFile> ProgressFile::readCopy(std::string_view bytes) {
    std::optional<Value> records = parse(bytes);
    if (!records) return std::nullopt;
    ProgressFile copy;
    for (const Member& member : records->members()) {
        if (isRecord(member.value)) copy.records_.set(member.key, member.value);
    }
    copy.state_ = State::sound;
    return copy;
}

ProgressFile ProgressFile::read() {
    return readAt(path());
}

ProgressFile ProgressFile::readAt(const fs::path& file) {
    ProgressFile progress;
    progress.file_ = file;
    std::error_code error;
    const bool isThere = fs::symlink_status(file, error).type() != fs::file_type::not_found;
    std::optional<Value> records;
    if (isThere && fs::is_regular_file(file, error)) records = parse(files::read(file.string()).value_or(""));

    if (records) {
        progress.records_ = std::move(*records);
        progress.state_ = State::sound;
    } else if (!isThere) {
        forgetServersRecords(file);
    } else if (const auto aside = files::keepAside(file)) {
        log::warning("The progress file cannot be read, and is kept as {}", aside->string());
        forgetServersRecords(file);
    } else {
        progress.state_ = State::obstructed;
    }

    const std::scoped_lock guard(keptPlaysGuard);
    for (const KeptPlay& play : keptPlays) {
        if (play.file != file) continue;
        progress.addPlay(play.worksheet, play.stars, play.seconds);
        ++progress.keptPlays_;
    }
    return progress;
}

ProgressFile ProgressFile::savePlay(int worksheet, std::optional<int> stars, int seconds) {
    const files::Lock lock(path());
    ProgressFile progress = read();
    progress.addPlay(worksheet, stars, seconds);
    if (progress.write()) {
        toldOfKeptPlays = false;
    } else {
        keepPlay({path(), worksheet, stars, seconds});
        if (!toldOfKeptPlays.exchange(true))
            log::debug("The progress cannot be saved now; its plays are kept until a save can write them");
    }
    return progress;
}

void ProgressFile::saveKeptPlays() {
    std::vector<fs::path> withPlays;
    {
        const std::scoped_lock guard(keptPlaysGuard);
        for (const KeptPlay& play : keptPlays) {
            if (std::ranges::find(withPlays, play.file) == withPlays.end()) withPlays.push_back(play.file);
        }
    }
    for (const fs::path& file : withPlays) {
        const files::Lock lock(file);
        if (ProgressFile progress = readAt(file); !progress.write())
            log::warning("The progress cannot be saved in {}: plays lost, {}", file.string(),
                         progress.keptPlays_);
    }
}

bool ProgressFile::takeInServersCopy(const ProgressFile& copy,
                                     const std::function<bool(int worksheet)>& isWorksheet) {
    const files::Lock lock(path());
    ProgressFile ours = read();
    ours.merge(copy, isWorksheet);
    if (!ours.write()) return false;
    // Without the mark the copy is merged once more before the next upload, which changes nothing.
    files::writeAtomically(markOf(path()), "");
    return true;
}

bool ProgressFile::holdsServersRecords() {
    return files::exists(path().string()) && files::exists(markOf(path()).string());
}

std::optional<ProgressRecord> ProgressFile::record(int worksheet) const {
    const Value& found = records_[keyOf(worksheet)];
    if (found.isNull()) return std::nullopt;
    return ProgressRecord{found["TotalPlayed"].asInt(), found["TotalStar"].asInt(),
                          found["Duration"].asInt()};
}

bool ProgressFile::hasRecordsOf(const std::vector<int>& worksheets) const {
    return std::ranges::all_of(worksheets,
                               [this](int worksheet) { return records_.contains(keyOf(worksheet)); });
}

void ProgressFile::addPlay(int worksheet, std::optional<int> stars, int seconds) {
    const ProgressRecord before = record(worksheet).value_or(ProgressRecord{});
    Value after = records_[keyOf(worksheet)];
    after.set("ID", worksheet);
    after.set("TotalPlayed", sum(before.timesPlayed, 1));
    after.set("TotalStar", stars ? sum(before.starsEarned, *stars) : 0);
    after.set("Duration", sum(before.secondsPlayed, seconds));
    records_.set(keyOf(worksheet), std::move(after));
}

void ProgressFile::merge(const ProgressFile& other, const std::function<bool(int worksheet)>& isWorksheet) {
    for (const auto& [key, theirs] : other.records_.members()) {
        const std::optional<int> worksheet = worksheetOf(key);
        if (!worksheet || !isWorksheet(*worksheet) || hasNegativeCount(theirs) ||
            !isWithinAChildsReach(theirs))
            continue;
        const Value& ours = records_[key];
        if (ours.isNull()) {
            records_.set(key, theirs);
            continue;
        }
        Value merged = ours;
        for (const char* count : countsThatOnlyGrow) {
            merged.set(count, std::max(ours[count].asInt(), theirs[count].asInt()));
        }
        records_.set(key, std::move(merged));
    }
}

std::string ProgressFile::formatted() const {
    return formatPropertyList(records_);
}

bool ProgressFile::write() {
    const fs::path file = file_.empty() ? path() : file_;
    log::debug("file path : {}", file.string());
    if (obstructed()) {
        log::error("The progress is not saved: a damaged file stands at {}", file.string());
        return false;
    }
    if (!writePropertyList(file, records_)) return false;
    forgetKeptPlays(file, std::exchange(keptPlays_, 0));
    return true;
}

}  // namespace zuvo
