#include "app/shared_state/progress_file.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/safe_name.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/numbers.h"
#include "engine/storage/property_list.h"

namespace zuvo {
namespace {

std::string keyOf(int worksheet) {
    return fmt::format("Worksheet{}", worksheet);
}

std::optional<Value> parse(std::string_view bytes) {
    std::optional<Value> root = parsePropertyList(bytes);
    if (root && !root->isDictionary()) root.reset();
    return root;
}

// A count is an integer, or the text of a whole number, as other writers of the file may keep it.
bool isCount(const Value& count) {
    if (count.isNull() || count.type() == Value::Type::integer) return true;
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
    if (!records ||
        !std::ranges::all_of(records->members(), [](const Member& member) { return isRecord(member.value); }))
        return std::nullopt;
    ProgressFile copy;
    copy.records_ = std::move(*records);
    copy.state_ = State::sound;
    return copy;
}

ProgressFile ProgressFile::read() {
    ProgressFile file;
    if (!files::exists(path().string())) return file;

    if (std::optional<Value> records = parse(files::read(path().string()).value_or(""))) {
        file.records_ = std::move(*records);
        file.state_ = State::sound;
    } else if (const auto aside = files::keepAside(path())) {
        log::warning("The progress file cannot be read, and is kept as {}", aside->string());
    } else {
        file.state_ = State::obstructed;
    }
    return file;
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
        if (!worksheet || !isWorksheet(*worksheet) || hasNegativeCount(theirs)) continue;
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

bool ProgressFile::write() const {
    log::debug("file path : {}", path().string());
    if (!obstructed()) return writePropertyList(path(), records_);
    log::error("The progress is not saved: a damaged file stands at {}", path().string());
    return false;
}

}  // namespace zuvo
