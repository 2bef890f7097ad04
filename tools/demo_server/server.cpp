#include "demo_server/server.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace zuvo::demo {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t maxUploadSize = 16 << 20;
constexpr std::size_t requestsRemembered = 200;
constexpr const char* sentContentType = "Sent-Content-Type";

struct Pattern {
    std::string_view method;
    std::string_view name;
    std::size_t arguments;
    Route route;
};

constexpr std::array<Pattern, 7> patterns{{
    {"GET", "login", 2, Route::login},
    {"GET", "syllabus", 2, Route::syllabus},
    {"GET", "syllabuschng", 1, Route::syllabusChange},
    {"GET", "chkParentPassword", 2, Route::parentPassword},
    {"GET", "uploads", 1, Route::progress},
    {"GET", "logo.jpg", 0, Route::logo},
    {"GET", "photo.jpg", 0, Route::photo},
}};

// Split before decoding, so that a slash in a password stays inside its segment.
std::vector<std::string> segmentsOf(std::string_view path) {
    std::vector<std::string> segments;
    for (const auto segment : path | std::views::split('/')) {
        segments.push_back(httplib::detail::decode_url({segment.begin(), segment.end()}, false));
    }
    return segments;
}

void findRoute(Request& request) {
    if (!request.target.starts_with(pathPrefix)) return;
    const auto path = request.target.substr(std::string_view(pathPrefix).size());
    if (request.method == "POST" && path == "uploads/movefile.php") request.route = Route::upload;
    const auto segments = segmentsOf(path);
    for (const auto& [method, name, arguments, route] : patterns) {
        if (method != request.method || segments.size() != arguments + 1 || segments[0] != name) continue;
        request.route = route;
        request.arguments.assign(segments.begin() + 1, segments.end());
    }
}

Request translate(const httplib::Request& sent) {
    Request request{.method = sent.method,
                    .target = sent.target,
                    .contentType = sent.get_header_value(sentContentType),
                    .body = sent.body};
    findRoute(request);
    return request;
}

void send(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.cutShort) return response.set_content(answer.body, answer.contentType);
    response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

// The library would take a multipart body apart itself, and refuses the line break with which the app's
// upload begins. With the header under another name it hands over the bytes as they came.
httplib::Server::HandlerResponse keepBodyWhole(const httplib::Request& request, httplib::Response&) {
    const auto type = request.get_header_value("Content-Type");
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    headers.erase("Content-Type");
    headers.emplace(sentContentType, type);
    return httplib::Server::HandlerResponse::Unhandled;
}

// Gives the base URL.
std::string bind(httplib::Server& http, int port) {
    // The library's default would let two servers share one port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0                           ? http.bind_to_any_port(loopback)
                      : http.bind_to_port(loopback, port) ? port
                                                          : -1;
    if (bound < 0)
        throw std::runtime_error("The demo server cannot listen on port " + std::to_string(port) + ".");
    return std::string("http://") + loopback + ":" + std::to_string(bound) + pathPrefix;
}

}  // namespace

Server::Server(const Settings& settings)
    : http_(std::make_unique<httplib::Server>()),
      baseUrl_(bind(*http_, settings.port)),
      school_(settings, baseUrl_) {
    // An idle connection would hold up the server's end.
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(maxUploadSize);
    addHandlers();
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before this point would be lost.
    while (!http_->is_running()) std::this_thread::yield();
}

Server::~Server() {
    http_->stop();
    listener_.join();
}

void Server::answerWith(Route route, Answer answer) {
    const std::scoped_lock lock(mutex_);
    chosenAnswers_[route] = std::move(answer);
}

void Server::answerNormally(Route route) {
    const std::scoped_lock lock(mutex_);
    chosenAnswers_.erase(route);
}

std::vector<Request> Server::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::vector<Request> Server::requests(Route route) const {
    auto matching = requests();
    std::erase_if(matching, [route](const Request& request) { return request.route != route; });
    return matching;
}

void Server::addHandlers() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        send(answer(translate(request)), response);
    };
    const std::string anyPath = R"([\s\S]*)";
    http_->set_pre_routing_handler(keepBodyWhole).Get(anyPath, handler).Post(anyPath, handler);
}

Answer Server::answer(const Request& request) {
    const std::scoped_lock lock(mutex_);
    if (requests_.size() == requestsRemembered) requests_.erase(requests_.begin());
    requests_.push_back(request);
    const auto chosen = chosenAnswers_.find(request.route);
    return chosen == chosenAnswers_.end() ? school_.answer(request) : chosen->second;
}

}  // namespace zuvo::demo
