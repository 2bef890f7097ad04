/*
 * Runs one exchange with the server at a time: start() takes the lock and the waiting callers and
 * downloads the server's copy, and upload() then sends the merged file. Success and failure both
 * lead to finish(), which tells those callers and starts the next exchange if others wait. If the
 * lock is busy, the callers stay in the waiting list and tryAgainLater() plans another start().
 */
#include "app/server/progress_upload.h"

#include <memory>
#include <vector>

#include "app/server/downloads.h"
#include "app/server/settings.h"
#include "app/shared_state/progress_file.h"
#include "engine/action/action.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace zuvo::server {
namespace {

// The server's script expects exactly these bytes.
net::Request uploadRequest(std::string_view content) {
    constexpr std::string_view boundary = "---------------------------14737809831466499882746641449";
    return {.method = net::Method::post,
            .url = ServerBaseUrl + "uploads/movefile.php",
            .data = fmt::format("\r\n--{0}\r\n"
                                "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"{1}\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\n"
                                "{2}\r\n--{0}--\r\n",
                                boundary, ProgressFile::name(), content),
            .headers = {fmt::format("Content-Type: multipart/form-data; boundary={}", boundary)},
            .tag = "UPLOAD FILE"};
}

struct Waiting {
    net::Owner owner;
    std::function<void(bool uploaded)> onDone;
};

// Those who wait for the next exchange, and the one under way: it lives as long as its transfers, which
// hold it, and so does the wait for another window's exchange to end.
std::vector<Waiting> waiting;
std::weak_ptr<const void> underWay;
std::weak_ptr<const void> nextTry;
constexpr Seconds betweenTries = 1;

void start();

void finish(const std::vector<Waiting>& those, bool uploaded) {
    // Cleared before the callbacks, because the lambda that led here still holds the exchange: a
    // callback that asks for another one then finds none under way.
    underWay.reset();
    for (const Waiting& one : those) {
        if (const auto owner = one.owner.lock(); owner && one.onDone) one.onDone(uploaded);
    }
    // If two callbacks ask again, the first may already have started an exchange while the second
    // waits; the check on underWay keeps this line from starting another beside it.
    if (!waiting.empty() && underWay.expired()) start();
}

void upload(const std::shared_ptr<const void>& exchange, const std::vector<Waiting>& those) {
    std::optional<std::string> content = ProgressFile::beginUpload();
    if (!content) return finish(those, false);
    // The exact bytes go along as `sent`, since uploadWentThrough compares them with the upload on
    // record and ignores the reply to an older one.
    net::send(uploadRequest(*content), exchange, [exchange, those, sent = *content](const net::Reply& reply) {
        log::debug("Get data from server: {} Response Code {} {}", reply.body, reply.status,
                   reply.status == net::ok ? "OK" : "failed");
        if (reply.status == net::ok) ProgressFile::uploadWentThrough(sent);
        finish(those, reply.status == net::ok);
    });
}

void tryAgainLater() {
    if (!nextTry.expired()) return;
    const auto attempt = std::make_shared<int>(0);
    nextTry = attempt;
    director::overlay().run(delay(betweenTries), [attempt] {
        // The running lambda still holds `attempt`, so without this reset a start() that finds the
        // lock busy could not plan another try.
        nextTry.reset();
        if (!waiting.empty() && underWay.expired()) start();
    });
}

void start() {
    const std::shared_ptr<const void> exchange = ProgressFile::exchangeAlone();
    if (!exchange) return tryAgainLater();
    underWay = exchange;
    // Emptied only once the lock is held, so a busy lock loses nobody; whoever asks from here on
    // is served by the next exchange.
    const std::vector<Waiting> those = std::exchange(waiting, {});
    net::Download fetch = progressDownload();
    fetch.onSuccess = [exchange, those] { upload(exchange, those); };
    fetch.onFailure = [exchange, those] { finish(those, false); };
    net::download(std::move(fetch), exchange);
}

}  // namespace

void synchroniseProgress(net::Owner owner, std::function<void(bool uploaded)> onDone) {
    waiting.push_back({std::move(owner), std::move(onDone)});
    if (underWay.expired()) start();
}

}  // namespace zuvo::server
