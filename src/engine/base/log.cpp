/*
 * Sends each line either to the listener, if one is set, or to a logger on standard error that is
 * created at first use.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

namespace zuvo::log {
namespace {

std::function<void(Level, std::string_view)> redirection;

spdlog::logger& logger() {
    static const auto instance = spdlog::stderr_color_mt("zuvo");
    return *instance;
}

spdlog::level::level_enum printedAs(Level level) {
    // The order must match that of `Level`, whose value is the index here; a level added there
    // without an entry makes `at` throw.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};
    return levels.at(static_cast<std::size_t>(level));
}

}  // namespace

void setLevel(Level level) {
    logger().set_level(printedAs(level));
}

void redirect(std::function<void(Level, std::string_view)> listener) {
    redirection = std::move(listener);
}

void write(Level level, std::string_view line) {
    if (redirection) return redirection(level, line);
    logger().log(printedAs(level), line);
}

}  // namespace zuvo::log
