// Measures the app against a bare window with the same context, in one run, and sets each figure beside
// its target. It needs a display (`xvfb-run build/bench` will do) and an otherwise idle machine. The app
// draws as it would on this machine, or as `--renderer gl|cpu` says; `--resting` alone weighs both ways side
// by side, with the bare window drawing each screen's share through the GL and on the CPU.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ranges>

#include "app/app_launcher.h"
#include "app_figures.h"
#include "dispatch/activities.h"
#include "measure.h"

namespace zuvo::bench {
namespace {

using Pipe = std::unique_ptr<FILE, decltype(&pclose)>;

// The programs stand in the working directory, so no path passes through the shell.
Pipe startUntilFirstFrame(const char* command) {
    Pipe output(popen(command, "r"), pclose);
    char line[32];
    if (!output || !std::fgets(line, sizeof line, output.get()))
        throw std::runtime_error("No window can be opened.");
    return output;
}

double launchTime(const char* command) {
    std::vector<double> launches(9);
    for (double& launch : launches) {
        Pipe running(nullptr, pclose);
        launch = millisecondsOf([&] { running = startUntilFirstFrame(command); });
    }
    return median(launches);
}

// The memory above the bare window's, in megabytes, that the app took before it drew only what changed, on
// the machine where the target was set.
constexpr double memoryBefore = 54;

void report(std::string_view what, double figure, double target, std::string_view unit,
            const std::string& detail) {
    fmt::print("{:<38}{:>8.2f} {:<3} at most {:<6} {:<7} {}\n", what, figure, unit, target,
               figure <= target ? "met" : "MISSED", detail);
}

template <class Figures>
std::pair<double, std::string> worstOf(const std::map<std::string, Figures>& screens, auto figure) {
    std::pair<double, std::string> worst{0, ""};
    for (const auto& [name, it] : screens) {
        if (figure(it) > worst.first) worst = {figure(it), name};
    }
    return worst;
}

void reportScreens(const std::map<std::string, ScreenFigures>& screens, double bareFrame) {
    fmt::print("{:<32}{:>9}{:>9}{:>9}{:>9}{:>9}{:>8}\n", "drawn frames, milliseconds", "opening", "first",
               "median", "95%", "worst", "frames");
    for (const auto& [name, it] : screens) {
        fmt::print("{:<32}{:>9.1f}{:>9.1f}{:>9.1f}{:>9.1f}{:>9.1f}{:>8}\n", name, it.opening, it.firstFrame,
                   it.median(), it.p95(), it.worst(), it.drawn.size());
    }
    fmt::print("\n");
    const auto [p95, slowest] = worstOf(screens, [](const ScreenFigures& it) { return it.p95(); });
    const auto [worst, stalled] = worstOf(screens, [](const ScreenFigures& it) { return it.worst(); });
    const auto [first, heaviest] = worstOf(screens, [](const ScreenFigures& it) { return it.firstFrame; });
    const auto [median, busiest] = worstOf(screens, [](const ScreenFigures& it) { return it.median(); });
    report("every screen's frame, 95 in 100", p95, 16.7, "ms", slowest);
    report("every screen's worst frame", worst, 33, "ms", stalled);
    report("worst frame where new pictures appear", first, 33, "ms", heaviest);
    fmt::print("{:<38}{:>8.2f} ms, {}; the bare window's full frame: {:.1f} ms\n", "slowest median frame",
               median, busiest, bareFrame);
}

// The threads of the software rasteriser in the app's window, which the bare window takes where it is to
// draw as the app does; empty where the user chose them, and every program here runs with that choice.
std::string appThreads;

// What the programs that the bench starts of itself are told of the way to draw, if anything.
std::string rendererOption;

// What the bare window takes to draw `share` of each frame in two layers, 60 frames a second: the least
// that a screen which draws as much can take. Through the GL, or composited on the CPU.
double bareWindowDrawing(double share, bool onCpu = false) {
    const std::string command =
        fmt::format("exec ./bench_bare_window {} {:.4f}", onCpu ? "share-cpu" : "share", share);
    if (!appThreads.empty()) setenv("LP_NUM_THREADS", appThreads.c_str(), 1);
    const Pipe drawing = startUntilFirstFrame(command.c_str());
    if (!appThreads.empty()) unsetenv("LP_NUM_THREADS");
    double cpu = 0;
    if (std::fscanf(drawing.get(), "%lf", &cpu) != 1)
        throw std::runtime_error("The bare window gave no figure.");
    return cpu;
}

// The menus on which clouds drift. Elsewhere something moves too, a character or a picture, or nothing does.
bool cloudsDrift(const std::string& screen) {
    return screen == "login" || screen == "subject map";
}

// `onCpu`: the app drew on the CPU, so that the bare window beside it composites on the CPU too.
void reportResting(const std::map<std::string, RestingFigures>& screens, bool onCpu) {
    fmt::print("\n{:<32}{:>12}{:>16}{:>14}{:>8}   {}\n", "left alone, the median round", "CPU, %",
               "frames a second", "drawn, %", "still", "CPU of each round, %");
    for (const auto& [name, it] : screens) {
        std::string rounds;
        for (const double cpu : it.cpuOfEachRound) rounds += fmt::format("{:>7.1f}", 100 * cpu);
        fmt::print("{:<32}{:>12.1f}{:>16.1f}{:>14.1f}{:>8}   {}\n", name, 100 * it.cpuShare, it.framesShown,
                   100 * it.drawnShare, it.still ? "yes" : "no", rounds);
    }
    fmt::print("\n");
    std::map<std::string, RestingFigures> still;
    std::map<std::string, RestingFigures> drifting;
    std::map<std::string, RestingFigures> moving;
    for (const auto& [name, it] : screens)
        (it.still ? still : cloudsDrift(name) ? drifting : moving)[name] = it;
    const auto cpu = [](const RestingFigures& it) { return it.cpuShare; };
    const auto [stillCpu, stillName] = worstOf(still, cpu);
    const auto [stillFrames, drawnName] =
        worstOf(still, [](const RestingFigures& it) { return it.framesShown; });
    const auto [drift, driftName] = worstOf(drifting, cpu);
    const auto [busy, busyName] = worstOf(moving, cpu);
    report("nothing moving: CPU", 100 * stillCpu, 1, "%", stillName);
    report("nothing moving: frames drawn a second", stillFrames, 0, "", drawnName);
    report("clouds drifting: CPU", 100 * drift, 10, "%", driftName);
    if (!drifting.empty()) {
        const double share = drifting[driftName].drawnShare;
        fmt::print("{:<38}{:>8.2f} %   with no target: the bare window, drawing {:.1f} % of each frame\n",
                   "the same share in two layers: CPU", 100 * bareWindowDrawing(share, onCpu), 100 * share);
    }
    fmt::print("{:<38}{:>8.2f} %   with no target: {}\n", "something else moving: CPU", 100 * busy, busyName);
}

// A class's name holds only letters, digits and underscores: nothing else is to reach the shell.
void checkClassNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!std::ranges::all_of(
                name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
            throw std::invalid_argument("No class is called \"" + name + '"');
    }
}

// The figures of one way, a line for each screen, for `restingBothWays` to read.
void printRestingFigures(const std::map<std::string, RestingFigures>& screens) {
    for (const auto& [name, it] : screens) {
        fmt::print("resting\t{}\t{}\t{}\t{}\t{}\n", name, it.cpuShare, it.framesShown, it.drawnShare,
                   it.still ? 1 : 0);
    }
}

std::map<std::string, RestingFigures> restingFiguresOf(const std::string& renderer,
                                                       const std::vector<std::string>& only) {
    checkClassNames(only);
    std::string command = "exec ./bench --figures --renderer " + renderer + " --resting";
    for (std::size_t index = 0; index < only.size(); ++index)
        command += (index == 0 ? " " : ",") + only[index];
    const Pipe resting(popen(command.c_str(), "r"), pclose);
    std::map<std::string, RestingFigures> screens;
    char line[512];
    while (resting && std::fgets(line, sizeof line, resting.get())) {
        std::vector<std::string> fields;
        for (const auto field : std::views::split(std::string_view(line), '\t'))
            fields.emplace_back(std::string_view(field.begin(), field.end()));
        if (fields.size() != 6 || fields[0] != "resting") continue;
        screens[fields[1]] = {.still = fields[5].starts_with('1'),
                              .cpuShare = std::stod(fields[2]),
                              .framesShown = std::stod(fields[3]),
                              .drawnShare = std::stod(fields[4])};
    }
    if (screens.empty())
        throw std::runtime_error("The app drawing through " + renderer + " gave no figures.");
    return screens;
}

// Each screen left alone, drawn through the GL and on the CPU, beside the bare window drawing the same share
// of each frame both ways; then the targets, for the CPU, which a machine without a GPU takes.
int restingBothWays(const std::vector<std::string>& only) {
    const auto throughGl = restingFiguresOf("gl", only);
    const auto onCpu = restingFiguresOf("cpu", only);
    fmt::print("\n{:<32}{:>10}{:>10}{:>10}{:>14}{:>14}\n", "left alone, CPU %", "GL", "CPU", "drawn %",
               "bare GL", "bare CPU");
    for (const auto& [name, it] : onCpu) {
        const auto gl = throughGl.find(name);
        const bool moving = !it.still && it.drawnShare > 0;
        fmt::print("{:<32}{:>10.1f}{:>10.1f}{:>10.1f}", name,
                   gl == throughGl.end() ? 0 : 100 * gl->second.cpuShare, 100 * it.cpuShare,
                   100 * it.drawnShare);
        if (moving) {
            fmt::print("{:>14.1f}{:>14.1f}", 100 * bareWindowDrawing(it.drawnShare),
                       100 * bareWindowDrawing(it.drawnShare, true));
        }
        fmt::print("\n");
    }
    fmt::print("\non the CPU:\n");
    reportResting(onCpu, true);
    return EXIT_SUCCESS;
}

double bareWindowMemory(double& bareFrame) {
    double bareMemory = 0;
    if (std::fscanf(startUntilFirstFrame("./bench_bare_window all").get(), "%lf %lf", &bareFrame,
                    &bareMemory) != 2) {
        throw std::runtime_error("The bare window gave no figures.");
    }
    return bareMemory;
}

// The memory of the same 500 worksheets drawn whole, every frame, as before the app drew only what changed:
// the peak above the bare window's, and the screen where it was reached.
std::pair<double, std::string> wholeFramesMemory(const std::vector<std::string>& only) {
    checkClassNames(only);
    std::string command = "exec ./bench --whole --peak --memory" + rendererOption;
    for (std::size_t index = 0; index < only.size(); ++index)
        command += (index == 0 ? " " : ",") + only[index];
    const Pipe weighing(popen(command.c_str(), "r"), pclose);
    char line[256];
    while (weighing && std::fgets(line, sizeof line, weighing.get())) {
        double most = 0;
        char heaviest[200] = {};
        if (std::sscanf(line, "peak %lf %199s", &most, heaviest) == 2) return {most, heaviest};
    }
    throw std::runtime_error("The app drawing whole frames gave no figures.");
}

void reportMemory(const MemoryFigures& memory, double bareMemory, const std::vector<std::string>& only = {}) {
    report("memory above the bare window's", memory.most - bareMemory, memoryBefore, "MB",
           fmt::format("{}: {:.0f} MB against {:.0f}", memory.heaviest, memory.most, bareMemory));
    const auto [wholeMost, wholeHeaviest] = wholeFramesMemory(only);
    fmt::print("{:<38}{:>8.2f} MB  with no target: {}\n", "the same, every frame drawn whole", wholeMost,
               wholeHeaviest);
    report("growth from worksheet 20 to 500", memory.after500 - memory.after20, 5, "MB",
           fmt::format("{:.1f} MB to {:.1f}", memory.after20, memory.after500));
}

// Only the 500 worksheets in a row, of all classes or of those named: the memory figures, or with `peak`
// only the peak above the bare window's and where it was reached.
int weighOnly(Window& window, const std::vector<std::string>& only, bool peak) {
    checkClassNames(only);
    double bareFrame = 0;
    const double bareMemory = bareWindowMemory(bareFrame);
    AppUnderTest app(window);
    const MemoryFigures memory = app.weigh(only);
    if (peak) {
        fmt::print("peak {:.2f} {}\n", memory.most - bareMemory, memory.heaviest);
    } else {
        reportMemory(memory, bareMemory, only);
    }
    return EXIT_SUCCESS;
}

int compare(Window& window, bool wholeFrames) {
    const double bareLaunch = launchTime("exec ./bench_bare_window");
    const std::string launch =
        "exec ./bench --first-frame" + rendererOption + (wholeFrames ? " --whole" : "");
    const double appLaunch = launchTime(launch.c_str());
    double bareFrame = 0;
    const double bareMemory = bareWindowMemory(bareFrame);

    AppUnderTest app(window);
    const MemoryFigures memory = app.weigh();
    reportScreens(app.timeScreens(), bareFrame);
    reportResting(app.restOnScreens(5), window.drawsOnCpu());
    report("start to first frame, to the bare one", appLaunch / bareLaunch, 1.5, "x",
           fmt::format("{:.0f} ms against {:.0f}", appLaunch, bareLaunch));
    reportMemory(memory, bareMemory);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zuvo::bench

int main(int argc, char** argv) try {
    using namespace zuvo;

    setenv("SDL_AUDIODRIVER", "dummy", 0);  // sounds are decoded and mixed, but not heard
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    const bool wholeFrames =
        std::ranges::count(options, "--whole") > 0;  // every frame whole, as plain windows do
    const bool ownThreads = std::getenv("LP_NUM_THREADS") != nullptr;
    const auto renderer = std::ranges::find(options, "--renderer");
    const std::string_view drawnBy = renderer + 1 < options.end() ? renderer[1] : "";
    if (!drawnBy.empty() && drawnBy != "gl" && drawnBy != "cpu")
        throw std::invalid_argument("--renderer is gl or cpu");
    const Drawing drawing = drawnBy == "gl"    ? Drawing::gl
                            : drawnBy == "cpu" ? Drawing::cpu
                                               : Drawing::automatic;
    if (!drawnBy.empty()) bench::rendererOption = " --renderer " + std::string(drawnBy);
    const auto namesAfter = [&](std::string_view option) {  // with commas between
        std::vector<std::string> names;
        const auto found = std::ranges::find(options, option);
        if (found + 1 >= options.end() || found[1].starts_with("--")) return names;
        for (const auto name : std::views::split(found[1], ','))
            names.emplace_back(std::string_view(name.begin(), name.end()));
        return names;
    };
    if (std::ranges::count(options, "--resting") > 0 && drawnBy.empty()) {
        std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        return bench::restingBothWays(namesAfter("--resting"));
    }
    Window window(App_Launcher::windowTitle, drawing);
    if (!window.isOpen()) return EXIT_FAILURE;
    if (!ownThreads) {  // the bare window runs as the driver chooses, but where it is to draw as the app does
        if (const char* threads = std::getenv("LP_NUM_THREADS")) bench::appThreads = threads;
        unsetenv("LP_NUM_THREADS");
    }
    window.setVerticalSync(false);
    if (wholeFrames) {
        window.setKeeping(FramePainter::Keeping::nothing);
        window.drawEveryFrameWhole(true);
    }

    if (std::ranges::count(options, "--first-frame") > 0) {
        bench::AppUnderTest app(window);
        app.drawFrame();
        std::puts("first frame");
        return std::fflush(stdout);
    }
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (std::ranges::count(options, "--resting") > 0) {  // the screens left alone, or those named: quick
        bench::AppUnderTest app(window);
        const auto screens = app.restOnScreens(5, namesAfter("--resting"));
        std::ranges::count(options, "--figures") > 0 ? bench::printRestingFigures(screens)
                                                     : bench::reportResting(screens, window.drawsOnCpu());
        return EXIT_SUCCESS;
    }
    if (std::ranges::count(options, "--screens") > 0) {  // only the frames of the classes named
        bench::AppUnderTest app(window);
        bench::reportScreens(app.timeScreens(namesAfter("--screens")), 0);
        return EXIT_SUCCESS;
    }
    if (std::ranges::count(options, "--memory") > 0)
        return bench::weighOnly(window, namesAfter("--memory"), std::ranges::count(options, "--peak") > 0);
    return bench::compare(window, wholeFrames);
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
