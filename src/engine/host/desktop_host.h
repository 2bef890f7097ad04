// The host on a desktop: pictures and web pages go to the user's own programs through `xdg-open`,
// and the app's files live where the XDG conventions put them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/host/host.h"

namespace zuvo {

class DesktopHost final : public Host {
public:
    explicit DesktopHost(std::function<void()> askToQuit);

    std::string getVersion() override;
    void askWhetherToQuit() override;
    void shareImage(const std::string& fileName) override;

    // Opens http and https addresses only.
    void openUrl(const std::string& url) override;

private:
    std::function<void()> askToQuit_;
};

// "pelvoni-zuvo" in $XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path defaultWritableDirectory();

}  // namespace zuvo
