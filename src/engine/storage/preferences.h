// Named values that outlive the app, kept in "preferences.plist" in the writable directory.
// An absent key reads as false, 0 or "". A change is durable once `save` has been called.
#pragma once

#include <string>
#include <string_view>

namespace zuvo::preferences {

// Forgets everything and reads the file. A damaged file is kept aside, and reads as a first launch.
void load();

// Costs nothing when nothing has changed. A failure is logged, and the next call tries again.
bool save();

bool getBool(std::string_view key);
int getInt(std::string_view key);
float getFloat(std::string_view key);
std::string getText(std::string_view key);

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setText(std::string_view key, std::string_view value);

void erase(std::string_view key);

}  // namespace zuvo::preferences
