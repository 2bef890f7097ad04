#include "demo_server/school.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zuvo::demo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* syllabusFile = "demo_syllabus.json";
const Answer notFound{.status = 404};

Answer asAnswer(const Json& json) {
    return {.body = json.dump(-1, ' ', false, Json::error_handler_t::replace),
            .contentType = "application/json"};
}

Json verdict(bool accepted, const std::optional<std::string>& version) {
    return {{"status", accepted ? "1" : "0"},
            {"message", accepted ? "Welcome" : "Refused"},
            {"IOS", version.value_or(ZUVO_VERSION)},
            {"Android", version.value_or(ZUVO_VERSION)}};
}

Answer fileAt(const fs::path& path, const char* contentType) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return notFound;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {.body = bytes.str(), .contentType = contentType};
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = path.string() + ".part";
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) return false;
    fs::rename(draft, path, error);
    return !error;
}

// What stands between the two marks; `text` moves on to behind the second.
std::optional<std::string_view> between(std::string_view& text, std::string_view opening,
                                        std::string_view closing) {
    const auto mark = text.find(opening);
    if (mark == std::string_view::npos) return {};
    const auto rest = text.substr(mark + opening.size());
    const auto length = rest.find(closing);
    if (length == std::string_view::npos) return {};
    text = rest.substr(length + closing.size());
    return rest.substr(0, length);
}

std::string progressName(const Account& account) {
    return "PlayedWorksheetDataOfUser" + account.userId + ".plist";
}

}  // namespace

School::School(Settings settings, std::string baseUrl)
    : settings_(std::move(settings)), baseUrl_(std::move(baseUrl)) {}

Answer School::answer(const Request& request) {
    switch (request.route) {
        case Route::login: return login(request);
        case Route::syllabus: return syllabus(request);
        case Route::syllabusChange: return syllabusChange(request);
        case Route::parentPassword: return parentPassword(request);
        case Route::upload: return upload(request);
        case Route::progress:
            return namesProgressFile(request.arguments.at(0)) ? fileAt(progressFile(), "text/xml") : notFound;
        case Route::logo: return fileAt(settings_.content / "demo_logo.jpg", "image/jpeg");
        case Route::photo: return fileAt(settings_.content / "demo_photo.jpg", "image/jpeg");
        case Route::unknown: break;
    }
    return notFound;
}

fs::path School::progressFile() const {
    return settings_.uploads / progressName(settings_.account);
}

Answer School::login(const Request& request) const {
    auto reply = verdict(signsIn(request), settings_.version);
    if (!signsIn(request)) return asAnswer(reply);
    const auto& account = settings_.account;
    reply["data"] = {{"userId", account.userId},
                     {"username", account.user},
                     {"firstname", account.firstName},
                     {"lastname", account.lastName},
                     {"classId", "1"},
                     {"className", account.className},
                     {"mid_term", "0"},
                     {"timeLimit", account.timeLimit},
                     {"SchoolName", account.schoolName},
                     {"SchoolLogo", baseUrl_ + "logo.jpg"},
                     {"profilePic", baseUrl_ + "photo.jpg"}};
    reply["fileDetail"] = {
        {"url", baseUrl_ + "uploads/"}, {"AnimationFileDetail", ""}, {"filename", progressName(account)}};
    return asAnswer(reply);
}

// A refusal must not have status 200, or the app would store it as its syllabus.
Answer School::syllabus(const Request& request) {
    if (!signsIn(request)) return {.status = 403};
    auto answer = fileAt(settings_.content / syllabusFile, "application/json");
    syllabusLastSent_ = answer.body;
    return answer;
}

Answer School::syllabusChange(const Request& request) const {
    const bool changed = request.arguments.at(0) == settings_.account.user &&
                         fileAt(settings_.content / syllabusFile, "").body != syllabusLastSent_;
    return asAnswer({{"data", {{"syllabuschange", changed ? "yes" : "no"}}}});
}

Answer School::parentPassword(const Request& request) const {
    const auto& account = settings_.account;
    const bool right = request.arguments == std::vector{account.userId, account.parentPassword};
    return asAnswer(verdict(right, settings_.version));
}

Answer School::upload(const Request& request) const {
    const std::string typePrefix = "multipart/form-data; boundary=";
    if (!request.contentType.starts_with(typePrefix)) return {.status = 400};
    const auto closing = "\r\n--" + request.contentType.substr(typePrefix.size()) + "--";
    std::string_view form = request.body;
    const auto name = between(form, "name=\"mobileFile\"; filename=\"", "\"");
    const auto bytes = between(form, "\r\n\r\n", closing);
    if (!name || !bytes) return {.status = 400};
    if (!namesProgressFile(std::string(*name))) return {.status = 403};
    if (!replaceFile(progressFile(), *bytes)) return {.status = 500};
    return {.body = "Stored", .contentType = "text/plain"};
}

bool School::signsIn(const Request& request) const {
    return request.arguments == std::vector{settings_.account.user, settings_.account.password};
}

// The only name ever stored or served from the uploads is the pupil's own, and only if it is a plain one.
bool School::namesProgressFile(const std::string& name) const {
    return name == progressName(settings_.account) && !fs::path(name).has_parent_path();
}

}  // namespace zuvo::demo
