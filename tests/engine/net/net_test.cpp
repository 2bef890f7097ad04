/*
 * Requests go to a demo server on the loopback whose answers each test sets by route, and the
 * tests compare what the client reports with what the server saw. Replies are delivered by
 * polling, never from inside the call that sends, so a helper has to let the traffic settle before
 * it looks at a result. A request belongs to a screen, and its callbacks run only while that
 * screen exists.
 */
#include <thread>

#include "demo_server/school_on_loopback.h"

namespace zuvo {
namespace {

using demo::Route;
using testing::ElementsAre;

class Net : public SchoolOnLoopback {
protected:
    // The callbacks that ran.
    std::string download(const std::string& from) {
        std::string told;
        net::download({.url = from,
                       .target = data / "logo.jpg",
                       .prepare = [](std::string_view body) -> std::optional<std::string> {
                           // Returning nothing refuses the body and makes the download fail;
                           // otherwise the returned text, not the body, is what lands in the
                           // target.
                           if (body == "unfit") return std::nullopt;
                           return "kept " + std::string(body);
                       },
                       .onSuccess = [&] { told += "success"; },
                       .onFailure = [&] { told += "failure"; }},
                      screen);
        // The callbacks write into a local variable, so they must be done before it is returned.
        // An empty result means that neither ran.
        settle();
        return told;
    }
};

TEST_F(Net, DataTravelsOnlyWithAPostAndAnyStatusIsAReply) {
    // The length is given because the bytes contain a zero, at which the string would otherwise
    // end.
    const std::string bytes("\r\na\0b", 5);
    server.answerWith(Route::unknown, {.status = 503, .body = bytes});
    const auto reply = ask({.url = url("a"), .data = "username=token"});
    ask({.method = net::Method::post, .url = url("b"), .data = bytes, .headers = {"Content-Type: a/b"}});

    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.body, bytes);
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2);
    // Joined in one string, this also proves that the body was empty: the data given to the GET
    // was not sent.
    EXPECT_EQ(seen[0].method + seen[0].body, "GET");
    EXPECT_EQ(seen[1].method + seen[1].body, "POST" + bytes);
    EXPECT_EQ(seen[1].contentType, "a/b");
}

TEST_F(Net, AnyTextStaysOneSegmentOfThePath) {
    // The slash and the space are escaped, and the Devanagari letter as its three UTF-8 bytes.
    EXPECT_EQ(net::encodeSegment("aZ9-._~/ क"), "aZ9-._~%2F%20%E0%A4%95");
    get("login/" + net::encodeSegment("a/b?c#d%") + "/" + net::encodeSegment(".."));
    // The server decodes both segments back unchanged: the slash did not split the first, and ".."
    // did not climb out of the path.
    EXPECT_THAT(server.requests().at(0).arguments, ElementsAre("a/b?c#d%", ".."));
}

TEST_F(Net, WhatCannotBeSentOrTrustedIsNoReplyAndNoUrlIsLogged) {
    put(root / "secret", "x");
    const auto file = "file://localhost" + (root / "secret").string();
    // The server is a temporary that is gone at the end of this statement, so its address leads to
    // a port where it no longer listens.
    const auto closedPort = demo::Server({}).baseUrl();
    server.answerWith(Route::login, {.body = "half", .cutShort = true});
    // One byte more than a reply may hold.
    server.answerWith(Route::syllabus, {.body = std::string(net::maxReplySize + 1, 'x')});
    // This address redirects to itself, so following it would never end.
    server.answerWith(Route::syllabusChange, {.status = 302, .location = url("syllabuschng/secret")});
    server.answerWith(Route::progress, {.status = 302, .location = file});
    // Every address contains "secret", so that the search of the log below covers them all. The
    // last three lack a scheme, speak https to a plain http server, and carry a header with a line
    // break in it.
    const std::vector<net::Request> requests{
        {.url = closedPort + "login/a/secret"},
        {.url = url("login/a/secret")},
        {.url = url("syllabus/a/secret")},
        {.url = url("syllabuschng/secret")},
        {.url = url("uploads/secret")},
        {.url = file},
        {.url = url("secret").substr(std::string_view("http://").size())},
        {.url = "https" + url("secret").substr(4)},
        {.url = url("secret"), .headers = {"A: b\r\nC: d"}},
    };
    for (const auto& request : requests) {
        const auto reply = ask(request);
        EXPECT_EQ(reply.status, net::noReply) << request.url;
        EXPECT_TRUE(reply.body.empty());
    }
    EXPECT_EQ(complaints.size(), requests.size());
    EXPECT_THAT(wholeLog, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Net, AGetFollowsARedirectButAnUploadIsNotTurnedIntoOne) {
    put(assets / "demo_logo.jpg", "logo");
    server.answerWith(Route::unknown, {.status = 302, .location = url("logo.jpg")});
    EXPECT_EQ(get("Little Stars.jpg").body, "logo");
    // The upload gets the redirect itself as its reply.
    EXPECT_EQ(ask({.method = net::Method::post, .url = url("moved"), .data = "stars"}).status, 302);
}

TEST_F(Net, PollingAloneDeliversAndAReplyMaySendTheNextRequest) {
    std::vector<int> statuses;
    // This is no URL and fails at once, yet the callback still waits for the first poll.
    net::send({.url = "default"}, screen, [&](const net::Reply& first) {
        statuses.push_back(first.status);
        net::send({.url = url("a")}, screen,
                  [&](const net::Reply& next) { statuses.push_back(next.status); });
    });
    EXPECT_TRUE(statuses.empty());
    // The first reply sends another request from inside the poll, so busy is asked only
    // afterwards.
    do {
        net::poll();
        std::this_thread::yield();
    } while (net::busy());
    EXPECT_THAT(statuses, ElementsAre(net::noReply, 404));
}

TEST_F(Net, ARequestRunsToItsEndWhenItsScreenIsGone) {
    put(assets / "demo_logo.jpg", "logo");
    screen.reset();
    // The callback never ran, so the status is still 0, although the server did receive the
    // request.
    EXPECT_EQ(get("login/a/b").status, 0);
    EXPECT_EQ(server.requests(Route::login).size(), 1);
    EXPECT_EQ(download(url("logo.jpg")), "");
    // Preparing and writing the file do not depend on the screen; only the callbacks do.
    EXPECT_EQ(bytesOf(data / "logo.jpg"), "kept logo");
}

TEST_F(Net, AResetDropsEveryReplyEvenFromInsideOne) {
    net::send({.url = url("a")}, screen, [](const net::Reply&) { net::reset(); });
    // The reply to the first request drops this one, so no status arrives; the next request works
    // again.
    EXPECT_EQ(get("b").status, 0);
    EXPECT_EQ(get("c").status, 404);
}

TEST_F(Net, ADownloadReplacesItsTargetOnlyWhenWholeAndWelcome) {
    put(data / "logo.jpg", "old");
    // A wrong status, a body that breaks off, and a whole body that prepare refuses.
    const std::vector<demo::Answer> failures{
        {.status = 404, .body = "Not found"}, {.body = "ne", .cutShort = true}, {.body = "unfit"}};
    for (const auto& failure : failures) {
        server.answerWith(Route::logo, failure);
        EXPECT_EQ(download(url("logo.jpg")), "failure") << failure.body;
        EXPECT_EQ(bytesOf(data / "logo.jpg"), "old");
    }
    put(assets / "demo_logo.jpg", "new");
    server.answerNormally(Route::logo);
    EXPECT_EQ(download(url("logo.jpg")), "success");
    EXPECT_EQ(bytesOf(data / "logo.jpg"), "kept new");

    // Without its directory the target cannot be written, so even a good reply ends as a failure.
    std::filesystem::remove_all(data);
    EXPECT_EQ(download(url("logo.jpg")), "failure");
}

TEST_F(Net, ADownloadReportsItsProgress) {
    put(assets / "demo_logo.jpg", std::string(5000, 'x'));
    testing::MockFunction<void(std::size_t, std::size_t)> progress;
    // Exactly one call is expected, and it reports the whole size.
    EXPECT_CALL(progress, Call(5000, 5000));
    net::download({.url = url("logo.jpg"), .target = "logo.jpg", .onProgress = progress.AsStdFunction()},
                  screen);
    settle();
}

}  // namespace
}  // namespace zuvo
