/*
 * Turns the server's JSON replies into verdicts and stored preferences. readVerdict judges a
 * reply; storeAccount writes the account and profile of an accepted login and ends in
 * refillBudget, which reads the time limit just stored. The syllabus is handled apart, and is kept
 * both in memory and in the preferences.
 */
#include "app/server/replies.h"

#include <algorithm>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "engine/base/log.h"
#include "engine/storage/json.h"
#include "engine/storage/numbers.h"
#include "engine/storage/secret_store.h"

namespace zuvo::server {
namespace {

struct StoredMember {
    std::string_view object;
    std::string_view member;
    std::string_view preference;
};

// Each row copies one member of one object in the login reply to one preference. storeAccount
// walks the table, so a further profile field needs only a row here and a key.
constexpr StoredMember profile[] = {
    {"fileDetail", "url", pref::FileUrl},
    {"fileDetail", "AnimationFileDetail", pref::AnimationFileDetail},
    {"fileDetail", "filename", pref::FileName},
    {"data", "firstname", pref::studentName},
    {"data", "mid_term", pref::MidTerm},
    {"data", "timeLimit", pref::TimeLimit},
    {"data", "classId", pref::ClassId},
    {"data", "SchoolName", pref::SchoolName},
    {"data", "profilePic", pref::profilePic},
    {"data", "SchoolLogo", pref::SchoolLogo},
    {"data", "username", pref::Username},
    {"data", "lastname", pref::lastname},
    {"data", "userId", pref::UserId},
    {"data", "className", pref::classname_data},
};

std::string textOf(const Value& object, std::string_view name) {
    return json::text(object, name, "default");
}

}  // namespace

Verdict readVerdict(const net::Reply& reply) {
    log::debug("Response Code {}", reply.status);
    if (reply.status == net::noReply) return {Verdict::unreachable};

    // The version is stored before the status is looked at, so a failed reply updates it too; with
    // no reply at all the old value stays.
    const Value root = json::read(reply.body);
    const float version = leadingFloat(textOf(root, "Android"));
    preferences::setFloat(pref::TargetVersionCode, version);
    preferences::save();

    if (reply.status != net::ok) return {Verdict::failed, version};
    return {textOf(root, "status") == "1" ? Verdict::accepted : Verdict::refused, version};
}

void storeAccount(std::string_view user, std::string_view password, const net::Reply& loginReply) {
    preferences::setText(pref::UserIDname, user);
    preferences::setText(pref::UserPassword, secret_store::protect(password));

    const Value root = json::read(loginReply.body);
    for (const auto& [object, member, preference] : profile) {
        // A missing member overwrites the old value as well, so nothing of the account stored
        // before remains in these preferences.
        preferences::setText(preference, textOf(json::member(root, object), member));
    }
    refillBudget();  // its one save keeps the account whole or not at all
}

void refillBudget() {
    const int minutes = std::max(0, leadingInt(preferences::getText(pref::TimeLimit)));
    // The product is a double, so that a huge limit is clamped and does not overflow: 40,000,000
    // minutes are 2,400,000,000 seconds, more than a 32-bit int holds. A limit of 30 gives 1800.
    setTimeLeft(clampToInt(minutes * 60.0));
    preferences::save();
}

bool syllabusChanged(const net::Reply& reply) {
    const Value root = json::read(reply.body);
    return textOf(json::member(root, "data"), "syllabuschange") == "yes";
}

void storeSyllabus(const net::Reply& reply) {
    if (reply.status != net::ok) return;
    syllabusReply = reply.body;
    preferences::setText(pref::mydata, syllabusReply);
    preferences::save();
}

}  // namespace zuvo::server
