// A school with one pupil: what its content server answers to each request of the app.
// It knows nothing of sockets; `Server` puts it on the network.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zuvo::demo {

inline constexpr const char* pathPrefix = "/pelvoni_kids/";

struct Account {
    std::string user = "demo";
    std::string password = "demo";
    std::string parentPassword = "1234";
    std::string userId = "1";
    std::string firstName = "Asha";
    std::string lastName = "Rao";
    std::string className = "Sunflower Class";
    std::string schoolName = "Little Stars School";
    std::string timeLimit = "60";  // minutes; a text, as it travels
};

struct Settings {
    Account account;
    std::filesystem::path content;       // holds demo_syllabus.json, demo_logo.jpg and demo_photo.jpg
    std::filesystem::path uploads;       // made with the first upload
    std::optional<std::string> version;  // the app's current version; by default that of this build
    int port = 0;                        // 0 takes a free one
};

enum class Route { login, syllabus, syllabusChange, parentPassword, upload, progress, logo, photo, unknown };

struct Request {
    Route route = Route::unknown;
    std::string method;
    std::string target;                  // as it was sent, still percent-encoded
    std::vector<std::string> arguments;  // the decoded segments after the route's own
    std::string contentType;
    std::string body;
};

struct Answer {
    int status = 200;
    std::string body;
    bool cutShort = false;  // the connection drops before the last byte: to the app, no reply at all
    std::string location;   // for a redirect
    std::string contentType = "application/octet-stream";
};

class School {
public:
    School(Settings settings, std::string baseUrl);

    Answer answer(const Request& request);

    // Where the pupil's uploaded progress is kept.
    std::filesystem::path progressFile() const;

private:
    Answer login(const Request& request) const;
    Answer syllabus(const Request& request);
    Answer syllabusChange(const Request& request) const;
    Answer parentPassword(const Request& request) const;
    Answer upload(const Request& request) const;
    bool signsIn(const Request& request) const;
    bool namesProgressFile(const std::string& name) const;

    Settings settings_;
    std::string baseUrl_;
    std::string syllabusLastSent_;
};

}  // namespace zuvo::demo
