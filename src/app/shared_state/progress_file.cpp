#include "app/shared_state/progress_file.h"

#include <algorithm>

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
    return ProgressRecord{found["TotalPlayed"].asInt(), found["TotalStar"].asInt(), found["Duration"].asInt()};
}

bool ProgressFile::hasRecordsOf(const std::vector<int>& worksheets) const {
    return std::ranges::all_of(worksheets, [this](int worksheet) { return records_.contains(keyOf(worksheet)); });
}

void ProgressFile::addPlay(int worksheet, std::optional<int> stars, int seconds) {
    const ProgressRecord before = record(worksheet).value_or(ProgressRecord{});
    Value after = records_[keyOf(worksheet)];
    after.set("ID", worksheet);
    after.set("TotalPlayed", sum(before.TotalPlayed, 1));
    after.set("TotalStar", stars ? sum(before.TotalStar, *stars) : 0);
    after.set("Duration", sum(before.Duration, seconds));
    records_.set(keyOf(worksheet), std::move(after));
}

bool ProgressFile::write() const {
    log::debug("file path : {}", path().string());
    if (!obstructed()) return writePropertyList(path(), records_);
    log::error("The progress is not saved: a damaged file stands at {}", path().string());
    return false;
}

}  // namespace zuvo
