#include "app/shared_state/progress_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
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
    bool onServer = false;  // it went up with an upload, though the device has not yet written it
};

std::mutex keptPlaysGuard;
std::vector<KeptPlay> keptPlays;
std::atomic<bool> toldOfKeptPlays = false;

void keepPlay(KeptPlay play) {
    const std::scoped_lock guard(keptPlaysGuard);
    keptPlays.push_back(std::move(play));
    if (!toldOfKeptPlays.exchange(true))
        log::debug("The progress cannot be saved now; its plays are kept until a save can write them");
}

// The first `count` plays kept for the file, which it now holds.
void forgetKeptPlays(const fs::path& file, std::size_t count) {
    const std::scoped_lock guard(keptPlaysGuard);
    std::erase_if(keptPlays,
                  [&](const KeptPlay& play) { return count > 0 && play.file == file && count-- > 0; });
    if (keptPlays.empty()) toldOfKeptPlays = false;
}

void markKeptPlaysOnServer(const fs::path& file, std::size_t count) {
    const std::scoped_lock guard(keptPlaysGuard);
    for (KeptPlay& play : keptPlays) {
        if (count > 0 && play.file == file) {
            play.onServer = true;
            --count;
        }
    }
}

// Beside the file, what this device knows of the server's copy, a dictionary of these members:
constexpr std::string_view serverHolds = "Server";   // the records that the server held at the last exchange
                                                     // that went through; absent when none is known
constexpr std::string_view fetched = "Fetched";      // with `sending`, while an upload's outcome is unknown:
constexpr std::string_view sending = "Sending";      // the copy fetched before it and the records it sent
constexpr std::string_view replacing = "Replacing";  // the records of the file before and after a merge,
constexpr std::string_view replacedBy = "With";      // noted before the file is replaced

fs::path serverRecordOf(const fs::path& file) {
    return file.string() + ".server";
}

// A record that could not be written is kept here until a write can.
std::mutex keptRecordsGuard;
std::map<fs::path, Value> keptRecords;

Value readServerRecord(const fs::path& file) {
    {
        const std::scoped_lock guard(keptRecordsGuard);
        if (const auto kept = keptRecords.find(file); kept != keptRecords.end()) return kept->second;
    }
    const fs::path record = serverRecordOf(file);
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(record, error))) return Dictionary{};
    std::optional<Value> known = parse(files::read(record.string()).value_or(""));
    return known ? std::move(*known) : Value(Dictionary{});
}

// Anything but a file in its place, such as a folder, is kept aside; a record that still cannot be written
// waits in memory, and the exchanges go on. True when it is on the disk.
bool writeServerRecord(const fs::path& file, const Value& record) {
    const fs::path path = serverRecordOf(file);
    std::error_code error;
    const auto type = fs::symlink_status(path, error).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        if (const auto aside = files::keepAside(path))
            log::warning("The record of the server's progress could not be written, and {} is kept as {}",
                         path.string(), aside->string());
    }
    const bool written = writePropertyList(path, record);
    const std::scoped_lock guard(keptRecordsGuard);
    if (written) {
        keptRecords.erase(file);
    } else {
        if (!keptRecords.contains(file))
            log::debug("The record of the server's progress is kept in memory until it can be written");
        keptRecords.insert_or_assign(file, record);
    }
    return written;
}

void forgetServersRecords(const fs::path& file) {
    {
        const std::scoped_lock guard(keptRecordsGuard);
        keptRecords.erase(file);
    }
    const fs::path record = serverRecordOf(file);
    std::error_code error;
    if (fs::symlink_status(record, error).type() == fs::file_type::regular) files::remove(record);
}

// Of each count, the larger.
Value largerOf(const Value& ours, const Value& theirs) {
    Value larger = ours;
    for (const auto& [key, record] : theirs.members()) {
        if (!ours.contains(key)) {
            larger.set(key, record);
            continue;
        }
        Value merged = ours[key];
        for (const char* count : countsThatOnlyGrow) {
            merged.set(count, std::max(ours[key][count].asInt(), record[count].asInt()));
        }
        larger.set(key, std::move(merged));
    }
    return larger;
}

// What the server holds, with the device's plays that it lacks: of each count, what the device holds beyond
// what the server was last known to hold.
Value withPlaysSince(const Value& server, const Value& device, const Value& known) {
    Value merged = server;
    for (const auto& [key, ours] : device.members()) {
        const Value& before = known[key];
        const Value& now = server[key];
        Value record = ours;
        for (const char* count : countsThatOnlyGrow) {
            const int playedSince = std::max(ours[count].asInt() - before[count].asInt(), 0);
            if (const int total = sum(now[count].asInt(), playedSince); total != ours[count].asInt())
                record.set(count, total);
        }
        merged.set(key, std::move(record));
    }
    return merged;
}

// Whether the server took the records sent: every count that they raised over the copy fetched before is
// at least as high in the copy fetched now. A later upload of another device, which fetched first, keeps
// them; a copy that lacks one never saw them.
bool wentThrough(const Value& sent, const Value& before, const Value& now) {
    return std::ranges::all_of(sent.members(), [&](const Member& record) {
        return std::ranges::all_of(countsThatOnlyGrow, [&](const char* count) {
            const int raisedTo = record.value[count].asInt();
            return raisedTo <= before[record.key][count].asInt() ||
                   now[record.key][count].asInt() >= raisedTo;
        });
    });
}

// The bytes sent by the upload under way, and how many of the kept plays went with them.
struct Upload {
    std::string bytes;
    std::size_t keptPlays = 0;
};
std::mutex uploadsGuard;
std::map<fs::path, Upload> uploads;

}  // namespace

std::string ProgressFile::name() {
    return fmt::format("PlayedWorksheetDataOfUser{}.plist", safeName(preferences::getText(pref::UserId)));
}

std::filesystem::path ProgressFile::path() {
    return files::writableDirectory() / name();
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
    return readAt(path(), true);
}

// A merge that noted the file's records before and after it, and was stopped before it replaced the file,
// or made the first, is finished here: the file reads as the merge left it.
ProgressFile ProgressFile::readAt(const fs::path& file, bool withKeptPlays) {
    ProgressFile progress;
    progress.file_ = file;
    std::error_code error;
    const bool isThere = fs::symlink_status(file, error).type() != fs::file_type::not_found;
    std::optional<Value> records;
    if (isThere && fs::is_regular_file(file, error)) records = parse(files::read(file.string()).value_or(""));

    const Value known = readServerRecord(file);
    const bool isReplaced = known.contains(replacing) && known[replacing] == records.value_or(Dictionary{});
    if (records) {
        progress.records_ = isReplaced ? known[replacedBy] : std::move(*records);
        progress.state_ = State::sound;
    } else if (!isThere) {
        // Without its file, what the server was known to hold tells nothing of what this device played.
        if (isReplaced) {
            progress.records_ = known[replacedBy];
        } else {
            forgetServersRecords(file);
        }
    } else if (const auto aside = files::keepAside(file)) {
        log::warning("The progress file cannot be read, and is kept as {}", aside->string());
        forgetServersRecords(file);
    } else {
        progress.state_ = State::obstructed;
    }
    if (withKeptPlays) progress.addKeptPlays();
    return progress;
}

void ProgressFile::addKeptPlays() {
    const std::scoped_lock guard(keptPlaysGuard);
    for (const KeptPlay& play : keptPlays) {
        if (play.file != file_) continue;
        addPlay(play.worksheet, play.stars, play.seconds);
        ++keptPlays_;
    }
}

ProgressFile ProgressFile::savePlay(int worksheet, std::optional<int> stars, int seconds) {
    const files::Lock lock(path());
    ProgressFile progress = read();
    progress.addPlay(worksheet, stars, seconds);
    if (lock.held() && progress.write()) {
        toldOfKeptPlays = false;
    } else {
        keepPlay({path(), worksheet, stars, seconds});
    }
    return progress;
}

void ProgressFile::makeSureItExists() {
    const files::Lock lock(path());
    if (ProgressFile progress = read(); lock.held() && !progress.existed()) progress.write();
}

void ProgressFile::saveKeptPlays() {
    std::vector<fs::path> withPlays;
    {
        const std::scoped_lock guard(keptPlaysGuard);
        for (const KeptPlay& play : keptPlays) {
            if (std::ranges::find(withPlays, play.file) == withPlays.end()) withPlays.push_back(play.file);
        }
    }
    {
        const std::scoped_lock guard(keptRecordsGuard);
        for (const auto& [file, record] : keptRecords) {
            if (std::ranges::find(withPlays, file) == withPlays.end()) withPlays.push_back(file);
        }
    }
    for (const fs::path& file : withPlays) {
        const files::Lock lock(file);
        // A file written without its record would not fit the record on disk.
        const bool recordWritten = lock.held() && writeServerRecord(file, readServerRecord(file));
        ProgressFile progress = readAt(file, true);
        if (recordWritten && progress.write()) continue;
        const std::scoped_lock guard(keptPlaysGuard);
        const auto onServer = std::ranges::count_if(
            keptPlays, [&](const KeptPlay& play) { return play.file == file && play.onServer; });
        log::warning(
            "The progress cannot be saved in {}: plays lost, {}; only on the server, {}{}", file.string(),
            progress.keptPlays_ - onServer, onServer,
            recordWritten ? "" : " and all those of the last upload, which the next sign-in brings back");
    }
}

// The merge works on the file as the disk holds it; the plays kept in memory go on top, as in every read.
// The record beside the file is written first, with the file's records before and after: a stop before the
// file is replaced leaves a file that reads as the merge left it, and a record that fits either.
bool ProgressFile::takeInServersCopy(const ProgressFile& copy,
                                     const std::function<bool(int worksheet)>& isWorksheet) {
    const fs::path file = path();
    const files::Lock lock(file);
    if (!lock.held()) return false;
    ProgressFile merged = readAt(file, true);
    if (merged.obstructed()) return false;
    const Value onDisk = merged.existed()
                             ? parse(files::read(file.string()).value_or("")).value_or(Dictionary{})
                             : Dictionary{};

    const Value record = readServerRecord(file);
    const Value theirs = copy.acceptedRecords(isWorksheet);
    Value server = theirs;
    if (record.contains(serverHolds)) {
        const bool sent = record.contains(sending) && wentThrough(record[sending], record[fetched], theirs);
        const Value& known = sent ? record[sending] : record[serverHolds];
        server = largerOf(known, theirs);
        merged.records_ = withPlaysSince(server, merged.records_, known);
    } else {
        merged.merge(copy, isWorksheet);
    }

    const Value next = Dictionary{{std::string(serverHolds), server},
                                  {std::string(fetched), theirs},
                                  {std::string(replacing), onDisk},
                                  {std::string(replacedBy), merged.records_}};
    // The record holds the plays kept in memory from now on. One kept in memory only would not fit the file
    // on disk: the file waits with it.
    const bool recorded = writeServerRecord(file, next);
    forgetKeptPlays(file, std::exchange(merged.keptPlays_, 0));
    if (recorded) merged.write();
    return true;
}

std::optional<std::string> ProgressFile::beginUpload() {
    const fs::path file = path();
    const files::Lock lock(file);
    if (!lock.held()) return std::nullopt;
    const ProgressFile ours = readAt(file, true);
    Value record = readServerRecord(file);
    if (ours.obstructed() || !record.contains(serverHolds)) return std::nullopt;
    record.set(std::string(sending), ours.records_);
    writeServerRecord(file, record);
    std::string bytes = ours.formatted();
    const std::scoped_lock guard(uploadsGuard);
    uploads.insert_or_assign(file, Upload{bytes, ours.keptPlays_});
    return bytes;
}

std::shared_ptr<const void> ProgressFile::exchangeAlone() {
    auto lock =
        std::make_shared<const files::Lock>(path().string() + ".exchange", files::Lock::Waiting::notAtAll);
    if (lock->busy()) return nullptr;
    return lock;
}

void ProgressFile::uploadWentThrough(std::string_view sent) {
    const fs::path file = path();
    const files::Lock lock(file);
    if (!lock.held()) return;
    Value record = readServerRecord(file);
    // Another upload has begun since, and its outcome decides.
    if (!record.contains(sending) || formatPropertyList(record[sending]) != sent) return;
    record.set(std::string(serverHolds), record[sending]);
    record.erase(sending);
    record.erase(fetched);
    writeServerRecord(file, record);

    const std::scoped_lock guard(uploadsGuard);
    if (const auto upload = uploads.find(file); upload != uploads.end() && upload->second.bytes == sent)
        markKeptPlaysOnServer(file, upload->second.keptPlays);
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
    records_ = largerOf(records_, other.acceptedRecords(isWorksheet));
}

Value ProgressFile::acceptedRecords(const std::function<bool(int worksheet)>& isWorksheet) const {
    Value accepted = Dictionary{};
    for (const auto& [key, record] : records_.members()) {
        const std::optional<int> worksheet = worksheetOf(key);
        if (worksheet && isWorksheet(*worksheet) && !hasNegativeCount(record) && isWithinAChildsReach(record))
            accepted.set(key, record);
    }
    return accepted;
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
