// What the porthole and pool tests share: finding toys by what they are, and entries of the tests' own.
#pragma once

#include <fmt/core.h>

#include "activities/action/heard.h"
#include "activities/action/tap_all_matches_game.h"
#include "support/app_test.h"

namespace zuvo {

class TapAllMatchesTest : public AppTest {
protected:
    virtual const TapAllMatchesGame& game() = 0;

    // The first toy that does or does not match, and is ready for a tap.
    const MatchToy& toy(bool match) {
        for (const MatchToy& each : game().toys()) {
            if (each.answerable() && game().matches(each) == match) return each;
        }
        throw std::runtime_error("no such toy");
    }

    int praises() { return praisesHeard(*this); }
    int regrets() { return regretsHeard(*this); }

    // Toys named "LABEL1", "LABEL2", ..., tagged as given, and a board with its own tag.
    static Value entryOf(const std::vector<int>& tags, int boardTag) {
        const auto record = [](const std::string& name, int tag) {
            return Dictionary{{"Name", "LABEL" + name}, {"Pos_X", 0}, {"Pos_Y", 0},      {"Scale_X", 0.5},
                              {"Scale_Y", 0.5},         {"Tag", tag}, {"Sound", "a.ogg"}};
        };
        Dictionary entry;
        for (std::size_t index = 0; index < tags.size(); ++index) {
            entry.set(fmt::format("Object_{}", index + 1), record(std::to_string(index + 1), tags[index]));
        }
        entry.set("Target", record("board", boardTag));
        return entry;
    }
};

}  // namespace zuvo
