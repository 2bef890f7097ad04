/*
 * Keeps the settings in memory as one dictionary, with a flag that tells whether it differs from
 * the file. `load` fills it, the setters and `erase` raise the flag only for a real change, and
 * `save` writes only when it is raised.
 */
#include "engine/storage/preferences.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/property_list.h"

namespace zuvo::preferences {
namespace {

Value values;
bool changed = false;

std::filesystem::path file() {
    return files::writableDirectory() / "preferences.plist";
}

void set(std::string_view key, Value value) {
    // An absent key compares as null, so storing false or 0 for the first time still counts as a
    // change.
    if (values[key] == value) return;
    values.set(std::string(key), std::move(value));
    changed = true;
}

}  // namespace

void load() {
    values = Dictionary();
    changed = false;
    // A missing file returns before `readPropertyList` could log an error.
    if (!files::exists(file().string())) return;
    if (auto stored = readPropertyList(file().string()); stored && stored->isDictionary()) {
        values = std::move(*stored);
    } else if (const auto aside = files::keepAside(file())) {
        log::info("The settings start afresh; the old ones are kept as {}", aside->string());
    }
}

bool save() {
    // A failed write leaves the flag up, which makes the next call try again.
    if (changed) changed = !writePropertyList(file(), values);
    return !changed;
}

bool getBool(std::string_view key) {
    return values[key].asBool();
}

int getInt(std::string_view key) {
    return values[key].asInt();
}

float getFloat(std::string_view key) {
    return values[key].asFloat();
}

std::string getText(std::string_view key) {
    return values[key].asText();
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, value);
}

void setText(std::string_view key, std::string_view value) {
    set(key, value);
}

void erase(std::string_view key) {
    if (!values.contains(key)) return;
    values.erase(key);
    changed = true;
}

}  // namespace zuvo::preferences
