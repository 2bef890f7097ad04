// The keys of the preferences. Stored files hold these very names, misspelt or not.
#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace zuvo::pref {

// The installation
constexpr std::string_view FirstTimeLaunch = "FirstTimeLaunch";        // flag: the first launch is over
constexpr std::string_view DeviceVersionCode = "DeviceVersionCode";    // number: the installed version
constexpr std::string_view TargetVersionCode = "TargetVersionCode";    // number: the server's current version
constexpr std::string_view SoundStatus = "SoundStatus";                // flag: sound is on
constexpr std::string_view Selected_Character = "Selected_Character";  // "Boy", "Girl" or empty

// The account
constexpr std::string_view classname_data = "classname_data";    // the class; empty while nobody is signed in
constexpr std::string_view UserIDname = "UserIDname";            // the user name as typed
constexpr std::string_view UserPassword = "UserPassword";        // the password, in protected form only
constexpr std::string_view UserId = "UserId";                    // the server's id for the child
constexpr std::string_view TimeLimit = "TimeLimit";              // the budget in minutes, as text
constexpr std::string_view RemainTimeLimit = "RemainTimeLimit";  // number: seconds of play left
constexpr std::string_view mydata = "mydata";                    // the syllabus as the server last sent it

// The profile, as the server sent it
constexpr std::string_view studentName = "studentName";
constexpr std::string_view lastname = "lastname";
constexpr std::string_view Username = "Username";
constexpr std::string_view MidTerm = "MidTerm";
constexpr std::string_view ClassId = "ClassId";
constexpr std::string_view SchoolName = "SchoolName";
constexpr std::string_view SchoolLogo = "SchoolLogo";
constexpr std::string_view profilePic = "profilePic";
constexpr std::string_view FileUrl = "FileUrl";
constexpr std::string_view AnimationFileDetail = "AnimationFileDetail";
constexpr std::string_view FileName = "FileName";

// Paths of the downloaded pictures
constexpr std::string_view schoolLogoPicFile = "schoolLogoPicFile";
constexpr std::string_view profilePicFile = "profilePicFile";

// Names of what the child has chosen
constexpr std::string_view SelectdedSubject = "SelectdedSubject";
constexpr std::string_view SelectedTopic = "SelectedTopic";
constexpr std::string_view SelectedSubtopic = "SelectedSubtopic";

}  // namespace zuvo::pref
