// Reads the settings, and runs the app in a window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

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

// A folder that holds neither the login screen's pictures nor the menus' music is no assets folder of
// this app.
bool holdsTheAppsFiles(const std::filesystem::path& folder) {
    return std::ranges::any_of(
        std::array{"Login_Popup.png", "Login_Button.png", "mainbg.ogg"},
        [&](const char* file) { return std::filesystem::is_regular_file(folder / file); });
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace zuvo;

    std::string assets = CONTENT_DIR;
    std::string data = defaultWritableDirectory();
    bool verbose = false;
    std::string renderer;
    ServerBaseUrl = "http://127.0.0.1:8642/pelvoni_kids/";

    CLI::App options{"Pelvoni Zuvo, a learning app for children of three to six."};
    options.add_option("--server", ServerBaseUrl, "The school's server, with its path")
        ->capture_default_str();
    options.add_option("--store-page", storePage, "The page that offers a newer version of the app");
    options.add_option("--assets", assets, "The folder of pictures, sounds and data lists")
        ->capture_default_str();
    options.add_option("--data", data, "The folder for settings and progress")->capture_default_str();
    options.add_flag("--verbose", verbose, "Log what the app is doing");
    options
        .add_option("--renderer", renderer,
                    "Draw through OpenGL ES (gl) or on the CPU (cpu); by default on the CPU where the GL is "
                    "a software rasteriser")
        ->check(CLI::IsMember({"cpu", "gl"}));
    options.set_version_flag("--version", projectVersion());
    options.footer("The server's request token is read from the environment variable PELVONI_REQUEST_TOKEN.");
    CLI11_PARSE(options, argc, argv);

    if (!std::filesystem::is_directory(assets)) {
        std::cerr << "There is no assets folder at " << assets << "; name one with --assets.\n";
        return EXIT_FAILURE;
    }
    if (!holdsTheAppsFiles(assets)) {
        std::cerr << "The folder " << assets << " holds none of the app's pictures, sounds and data lists; "
                  << "name its assets folder with --assets.\n";
        return EXIT_FAILURE;
    }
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
