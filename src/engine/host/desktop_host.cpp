#include "engine/host/desktop_host.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {
namespace {

// The target is an absolute path or a web address, so it cannot be taken for an option.
void handToDesktop(std::string target) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        return log::error("Cannot start {}: {}", program, std::strerror(error));
    }
    // It may run for as long as the viewer stays open.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// The XDG conventions ask that a relative path be ignored.
std::optional<std::filesystem::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || *value != '/') return {};
    return value;
}

std::filesystem::path homeFolder() {
    if (const auto home = folderIn("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

DesktopHost::DesktopHost(std::function<void()> askToQuit) : askToQuit_(std::move(askToQuit)) {}

std::string DesktopHost::getVersion() {
    return projectVersion();
}

void DesktopHost::askWhetherToQuit() {
    if (askToQuit_) askToQuit_();
}

void DesktopHost::shareImage(const std::string& fileName) {
    if (const auto picture = files::require((files::writableDirectory() / fileName).string())) {
        handToDesktop(picture->string());
    }
}

void DesktopHost::openUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return handToDesktop(url);
    log::warning("Only http and https addresses are opened");
}

std::filesystem::path defaultWritableDirectory() {
    return folderIn("XDG_DATA_HOME").value_or(homeFolder() / ".local/share") / "pelvoni-zuvo";
}

}  // namespace zuvo
