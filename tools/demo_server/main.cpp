// A stand-in for a school's content server. It writes its address, alone, to standard output once it
// listens, shows the demo account on standard error, and runs until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "demo_server/server.h"

namespace {

using zuvo::demo::Settings;

void addOptions(CLI::App& options, Settings& settings) {
    auto& account = settings.account;
    options.add_option("--content", settings.content, "Folder with the demo syllabus, logo and photo")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("--uploads", settings.uploads, "Folder in which uploaded progress is kept")
        ->required();
    options.add_option("--port", settings.port, "Port on 127.0.0.1; by default a free one")
        ->check(CLI::Range(0, 65535));
    options.add_option("--app-version", settings.version,
                       "The app's current version; by default this build's");
    options.option_defaults()->always_capture_default();
    options.add_option("--user", account.user, "The pupil's user name");
    options.add_option("--password", account.password, "The pupil's password");
    options.add_option("--parent-password", account.parentPassword,
                       "The password that refills the play time");
    options.add_option("--first-name", account.firstName, "The pupil's first name");
    options.add_option("--last-name", account.lastName, "The pupil's last name");
    options.add_option("--time-limit", account.timeLimit, "Minutes of play")->check(CLI::NonNegativeNumber);
}

void serve(const Settings& settings) {
    // Blocked before the server's threads start, so that they inherit it and the signal reaches `sigwait`.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const zuvo::demo::Server server(settings);
    std::cerr << "\nWelcome to the demo school. Sign in with\n"
              << "    user name        " << settings.account.user << '\n'
              << "    password         " << settings.account.password << '\n'
              << "    parent password  " << settings.account.parentPassword << "\n\n";
    std::cout << server.baseUrl() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App options("A stand-in for a school's content server, with one demo account.");
    addOptions(options, settings);
    CLI11_PARSE(options, argc, argv);
    try {
        serve(settings);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
