// The log, on standard error. Formats are checked at compile time, so text from outside can only ever be
// an argument.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace zuvo::log {

enum class Level { debug, info, warning, error };

// Lines below this level are not printed. It starts at `info`.
void setLevel(Level level);

// Hands every line, whatever its level, to `listener` in place of printing it. An empty one ends that.
void redirect(std::function<void(Level, std::string_view)> listener);

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zuvo::log
