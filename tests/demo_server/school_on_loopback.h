// A fixture with the demo server running on a free port, and ways to ask it through the real client.
#pragma once

#include <memory>

#include "demo_server/server.h"
#include "engine/net/net.h"
#include "engine/storage/sandbox.h"

namespace zuvo {

class SchoolOnLoopback : public Sandbox {
protected:
    ~SchoolOnLoopback() override { net::reset(); }

    static void settle() {
        net::waitUntilIdle();
        net::poll();
    }

    net::Reply ask(net::Request request) {
        net::Reply received{.status = 0};
        net::send(std::move(request), screen, [&](const net::Reply& reply) { received = reply; });
        settle();
        return received;
    }

    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    net::Reply get(const std::string& path) { return ask({.url = url(path)}); }

    demo::Server server{{.account = {.password = "a/b c+d"}, .content = assets, .uploads = root / "uploads"}};
    std::shared_ptr<int> screen = std::make_shared<int>();
};

}  // namespace zuvo
