// The four questions that the app asks the school's server. A password travels in the path, as the server
// expects, so no URL may be logged or shown.
#pragma once

#include "engine/net/net.h"

namespace zuvo::server {

net::Request loginRequest(std::string_view user, std::string_view password);
net::Request syllabusRequest(std::string_view user, std::string_view password);
net::Request syllabusChangeRequest(std::string_view user);
net::Request parentPasswordRequest(std::string_view userId, std::string_view password);

}  // namespace zuvo::server
