// Runs the app without a display: a command on each line of input, a line of JSON in answer to each.
// docs/drive.md lists the commands.
#include <CLI/CLI.hpp>
#include <iostream>

#include "commands.h"
#include "engine/render/drawing_way.h"

// The function-level `try` also covers building the harness: a failure there goes to standard
// error and gives a failing exit code, leaving standard output to the JSON replies.
int main(int argc, char** argv) try {
    zuvo::HarnessSettings settings;
    std::vector<std::string> assets;
    std::string data;
    std::string renderer = "gl";

    CLI::App options{"Plays Pelvoni Zuvo from standard input; see docs/drive.md."};
    options.add_option("--assets", assets, "A folder to search before the sample content");
    options.add_option("--data", data, "The writable directory (default: a new temporary one)");
    options.add_option("--server", settings.server, "The server's base URL (default: nothing answers)");
    options.add_option("--seed", settings.seed, "Seeds every random source")->capture_default_str();
    options.add_option("--renderer", renderer, "Draws each shot through the GL (gl) or on the CPU (cpu)")
        ->check(CLI::IsMember({"cpu", "gl"}))
        ->capture_default_str();
    // This macro returns from `main` by itself after --help or a bad option, so nothing below runs
    // then.
    CLI11_PARSE(options, argc, argv);
    zuvo::useDrawingWay(renderer == "cpu" ? zuvo::DrawingWay::cpu : zuvo::DrawingWay::gl);
    settings.assets.assign(assets.begin(), assets.end());
    settings.data = data;

    zuvo::Harness app(settings);
    // Runs until input ends. `std::endl` flushes each reply, so a program driving this through
    // pipes can read it before sending its next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << zuvo::answer(app, line) << std::endl;
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
}
