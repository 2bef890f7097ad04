/*
 * An argument full of percent signs and braces must reach the redirected log character for
 * character.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>

namespace zuvo {

TEST(Log, TextFromOutsideIsNeverAFormat) {
    std::string line;
    log::redirect([&](log::Level, std::string_view text) { line = text; });
    log::error("got {}", "%n {0} {");
    // The sink refers to a local variable, so it is taken out before the test ends.
    log::redirect({});
    EXPECT_EQ(line, "got %n {0} {");
}

}  // namespace zuvo
