// The HTTP client and the downloader: http and https only, certificates verified, times and sizes bounded.
// Callbacks run inside `poll` and nowhere else. A URL may hold a password, so none is ever logged.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::net {

// Whoever waits for the reply. When it is gone the request still runs to its end, and a download still
// stores its file; only the callbacks are dropped. An empty owner counts as gone.
using Owner = std::weak_ptr<const void>;

inline constexpr int noReply = -1;
inline constexpr int ok = 200;
inline constexpr int notFound = 404;
inline constexpr std::size_t maxReplySize = 16 << 20;

enum class Method { get, post };

struct Request {
    Method method = Method::get;
    std::string url;
    std::string data;                  // travels only with a POST
    std::vector<std::string> headers;  // whole lines, "Name: value"
    std::string tag;                   // names the request in the log
    std::chrono::milliseconds timeLimit = std::chrono::minutes(2);
};

struct Reply {
    int status = noReply;  // also when the reply was cut short, too large or too slow
    std::string body;
};

void send(Request request, Owner owner, std::function<void(const Reply&)> onReply);

// The target is replaced only by a body that arrived whole, with status 200, and then by what `prepare`
// makes of it: the body itself when it is left empty, nothing at all when it gives nothing. Every function
// may be left empty.
struct Download {
    std::string url;
    std::filesystem::path target;
    // Runs without the owner too: capture none of it.
    std::function<std::optional<std::string>(std::string_view body)> prepare;
    // In place of `target` and `prepare`, for a file kept under rules of its own: it is handed every reply,
    // whatever its status, and tells whether it took it. Runs without the owner too.
    std::function<bool(const Reply& reply)> store;
    std::function<void(std::size_t received, std::size_t expected)> onProgress;  // expected 0: unknown
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
};

void download(Download task, Owner owner);

// Percent-encodes all but letters, digits and "-._~", so that the text stays one segment of a path.
std::string encodeSegment(std::string_view text);

// Moves the transfers on and delivers those that have ended, oldest first. Never waits.
void poll();

// Whether a transfer is still under way.
bool busy();

// Blocks until none is. Their replies are delivered by the next `poll`.
void waitUntilIdle();

// Abandons every transfer, without callbacks.
void reset();

}  // namespace zuvo::net
