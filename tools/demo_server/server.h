// The demo school on loopback, answering from threads of its own for as long as this object lives.
// Tests can give any route an answer of their choosing, and read what was asked.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "demo_server/school.h"

namespace httplib {
class Server;
}

namespace zuvo::demo {

class Server {
public:
    // Throws `std::runtime_error` when the port is taken.
    explicit Server(const Settings& settings);
    ~Server();

    // The app's `ServerBaseUrl`.
    const std::string& baseUrl() const { return baseUrl_; }
    std::filesystem::path progressFile() const { return school_.progressFile(); }

    // From now on the school no longer sees this route's requests.
    void answerWith(Route route, Answer answer);
    void answerNormally(Route route);

    // The latest 200, oldest first.
    std::vector<Request> requests() const;
    std::vector<Request> requests(Route route) const;

private:
    void addHandlers();
    Answer answer(const Request& request);

    std::unique_ptr<httplib::Server> http_;
    std::string baseUrl_;
    mutable std::mutex mutex_;  // guards the three members below
    School school_;
    std::map<Route, Answer> chosenAnswers_;
    std::vector<Request> requests_;
    std::thread listener_;
};

}  // namespace zuvo::demo
