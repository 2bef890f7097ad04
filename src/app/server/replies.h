// What the server's replies mean, and what the app keeps of them. A body that is not JSON, or lacks a member,
// reads as a refusal or as the text "default".
#pragma once

#include "engine/net/net.h"

namespace zuvo::server {

// How a `LoginReply` or a `ParentPasswordReply` turned out.
struct Verdict {
    enum Outcome { unreachable, failed, refused, accepted };

    Outcome outcome;
    float serverVersion = 0;  // the app's current version
};

// Also stores the version that any reply names.
Verdict readVerdict(const net::Reply& reply);

// After an accepted login: the name, the protected password, the profile and a full budget.
void storeAccount(std::string_view user, std::string_view password, const net::Reply& loginReply);

// Back to the limit that the login gave.
void refillBudget();

bool syllabusChanged(const net::Reply& reply);

// With any status but 200 the stored syllabus stays.
void storeSyllabus(const net::Reply& reply);

}  // namespace zuvo::server
