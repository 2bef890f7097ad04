/*
 * Builds the requests as URL paths: get() encodes each segment, joins them with slashes and
 * appends the result to the server's base URL.
 */
#include "app/server/requests.h"

#include "app/server/settings.h"

namespace zuvo::server {
namespace {

net::Request get(std::initializer_list<std::string_view> segments) {
    std::string path;
    for (const std::string_view segment : segments) {
        // The slash is added outside the encoding and only between segments: "login", "ann" and
        // "pw" give login/ann/pw.
        path += (path.empty() ? "" : "/") + net::encodeSegment(segment);
    }
    return {.url = ServerBaseUrl + path, .data = "username=" + requestToken};
}

}  // namespace

net::Request loginRequest(std::string_view user, std::string_view password) {
    return get({"login", user, password});
}

net::Request syllabusRequest(std::string_view user, std::string_view password) {
    return get({"syllabus", user, password});
}

net::Request syllabusChangeRequest(std::string_view user) {
    return get({"syllabuschng", user});
}

net::Request parentPasswordRequest(std::string_view userId, std::string_view password) {
    return get({"chkParentPassword", userId, password});
}

}  // namespace zuvo::server
