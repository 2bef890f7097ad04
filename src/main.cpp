// Reads the settings, and runs the app in a window.
#include <fmt/ranges.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/app_launcher.h"
#include "app/server/settings.h"
#include "engine/base/log.h"
#include "engine/host/desktop_host.h"
#include "engine/host/runtime.h"
#include "engine/host/window.h"
#include "engine/storage/secret_store.h"
#include "engine/ui/message_box.h"
#include "navigation/screen_navigator.h"

namespace {

namespace fs = std::filesystem;

// A folder that holds neither the login screen's pictures nor the menus' music is no assets folder of
// this app.
constexpr std::array assetsMarks{"Login_Popup.png", "Login_Button.png", "mainbg.ogg"};

// Where a folder that is not what it should be came from: an option names it, or else the advice to give
// one ends the line.
std::string fromWhere(const fs::path& folder, const CLI::Option& option) {
    return option.count() ? fmt::format("{} (from {})", folder.string(), option.get_name()) : folder.string();
}

std::string advice(const CLI::Option& option, std::string_view what) {
    return option.count() ? "." : fmt::format("; name {} with {}.", what, option.get_name());
}

// What keeps the folder from being the app's assets folder; nothing when it is one. ./run says the same.
std::optional<std::string> faultOfAssets(const fs::path& assets, const CLI::Option& option) {
    if (!fs::is_directory(assets)) {
        return fmt::format("There is no assets folder at {}{}", fromWhere(assets, option),
                           advice(option, "one"));
    }
    if (std::ranges::any_of(assetsMarks,
                            [&](const char* file) { return fs::is_regular_file(assets / file); }))
        return {};
    return fmt::format("The folder {} holds none of the app's pictures, sounds and data lists, such as {}{}",
                       fromWhere(assets, option), assetsMarks[0], advice(option, "the assets folder"));
}

// What keeps the settings and progress from being kept in the folder, which is made where it is missing;
// nothing when they can be. ./run says the same.
std::optional<std::string> faultOfData(const fs::path& data, const CLI::Option& option) {
    std::error_code unknown;  // as good as missing
    fs::path existing = data;
    while (!fs::exists(existing, unknown) && existing.has_parent_path()) existing = existing.parent_path();
    if (!fs::exists(existing, unknown)) existing = ".";
    const char* fault = !fs::is_directory(existing, unknown)         ? "is not a folder"
                        : access(existing.c_str(), W_OK | X_OK) != 0 ? "may not be written to"
                                                                     : nullptr;
    if (!fault) return {};
    return fmt::format("The settings and progress cannot be kept in {}: {} {}{}", fromWhere(data, option),
                       existing.string(), fault, advice(option, "another folder"));
}

const CLI::Validator webAddress(
    [](const std::string& address) {
        return address.starts_with("http://") || address.starts_with("https://")
                   ? std::string()
                   : fmt::format("{} is no http or https address", address);
    },
    "URL");

}  // namespace

int main(int argc, char** argv) try {
    using namespace zuvo;

    std::string assets = CONTENT_DIR;
    std::string data = defaultWritableDirectory();
    bool verbose = false;
    bool check = false;
    std::string renderer;
    ServerBaseUrl = "http://127.0.0.1:8642/pelvoni_kids/";

    CLI::App options{"Pelvoni Zuvo, a learning app for children of three to six."};
    options.add_option("--server", ServerBaseUrl, "The school's server, with its path")
        ->capture_default_str()
        ->check(webAddress);
    options.add_option("--store-page", storePage, "The page that offers a newer version of the app")
        ->check(webAddress);
    const CLI::Option* assetsOption =
        options.add_option("--assets", assets, "The folder of pictures, sounds and data lists")
            ->capture_default_str();
    const CLI::Option* dataOption =
        options.add_option("--data", data, "The folder for settings and progress")->capture_default_str();
    options.add_flag("--verbose", verbose, "Log what the app is doing");
    options
        .add_option("--renderer", renderer,
                    "Draw through OpenGL ES (gl) or on the CPU (cpu); by default on the CPU where the GL is "
                    "a software rasteriser")
        ->check(CLI::IsMember({"cpu", "gl"}));
    options.add_flag("--check", check,
                     "Check the options, the folders and the display, and end without opening the window");
    options.set_version_flag("--version", projectVersion());
    options.footer("The server's request token is read from the environment variable PELVONI_REQUEST_TOKEN.");
    CLI11_PARSE(options, argc, argv);

    for (const auto& fault : {faultOfAssets(assets, *assetsOption), faultOfData(data, *dataOption)}) {
        if (!fault) continue;
        std::cerr << *fault << '\n';
        return EXIT_FAILURE;
    }
    if (check) return canShowWindows() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (verbose) log::setLevel(log::Level::debug);
    if (!ServerBaseUrl.ends_with('/')) ServerBaseUrl += '/';
    if (const char* token = std::getenv("PELVONI_REQUEST_TOKEN")) requestToken = token;

    secret_store::useKeyring(true);
    setHost(std::make_unique<DesktopHost>(
        [] { askQuestion("Do you want to quit?", "Pelvoni Zuvo", requestQuit); }));
    const Runtime runtime({{assets}, data});
    App_Launcher app(screenNavigator());
    const Drawing drawing = renderer == "cpu"  ? Drawing::cpu
                            : renderer == "gl" ? Drawing::gl
                                               : Drawing::automatic;
    return runInWindow(app, App_Launcher::windowTitle, drawing);
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
}
