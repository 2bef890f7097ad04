/*
 * Owns the one host in use, and answers with an idle one while the pointer is empty.
 */
#include "engine/host/host.h"

namespace zuvo {
namespace {

class IdleHost final : public Host {
public:
    std::string getVersion() override { return projectVersion(); }
    void askWhetherToQuit() override {}
    void shareImage(const std::string&) override {}
    void openUrl(const std::string&) override {}
};

std::unique_ptr<Host> current;

}  // namespace

Host& host() {
    static IdleHost idle;
    return current ? *current : idle;
}

// Destroys the host set before, so references to it end here; null brings the idle one back.
void setHost(std::unique_ptr<Host> newHost) {
    current = std::move(newHost);
}

std::string projectVersion() {
    return ZUVO_VERSION;
}

}  // namespace zuvo
