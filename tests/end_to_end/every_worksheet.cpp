// Plays every worksheet that has content to its star screen, each outcome of a drawn one too, and says for
// each class how many that were. Arguments narrow it down: `every_worksheet ballon_view 1149`.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "app/shared_state/progress_file.h"
#include "dispatch/activities.h"
#include "end_to_end/trials.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "engine/ui/message_box.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/layout_watch.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Indexed by the number of mistakes: none gives 5 stars, three give 3, seven give 1. The eight
// entries match the range of seed % 8 in playAll, and at throws beyond it.
constexpr std::array starsByMistakes{5, 4, 4, 3, 3, 2, 2, 1};

// The dispatcher's draw is the first that the app makes.
std::uint32_t seedFor(const WorksheetEntry& entry, const Arguments& outcome) {
    // Tries seeds upwards from the worksheet's number until the draw lands on the wanted outcome.
    // The match is by address, so the outcome must be an element of entry.outcomes itself; with a
    // copy the search would never end.
    for (std::uint32_t seed = entry.number;; ++seed) {
        rng::seed(seed);
        if (&drawArguments(entry) == &outcome) return seed;
    }
}

// Plays one outcome in a Harness of its own. The seed must be the one from seedFor, so that the
// app draws the intended outcome; it also picks the pupil: 4 and 5 give Boy, 6 and 7 give Girl.
Verdict play(const WorksheetEntry& entry, std::uint32_t seed, int mistakes) {
    Harness app({.seed = seed});
    enrolDemoPupil(seed / 2 % 2 ? "Girl" : "Boy");
    app.open(entry.number);
    // A worksheet without content is expected to show a message. One with several outcomes is let
    // off, and neither counts as played.
    if (!worksheetsWithContent().contains(entry.number)) {
        check(shownMessage() || entry.outcomes.size() > 1, "it opens, but is not in the syllabus");
        return Verdict::skipped;
    }
    check(app.scene() == entry.activity, "it is in the syllabus, but does not open");
    check(players().contains(entry.activity), "its class has no player");
    LayoutWatch watch;
    app.beforeEachTouch = [&](Vec2 point) { watch.touching(app, point); };
    check(playToStars(app, mistakes, &watch), "it does not end");
    // The hook refers to watch, which is declared after app and so destroyed before it; clearing
    // it keeps app from holding a dangling reference.
    app.beforeEachTouch = nullptr;
    app.wait(15);

    const Scoring scoring = players().at(entry.activity).scoring;
    // Mistakes cost stars only in classes scored by errors; with any other scoring the full 5 are
    // expected, however many were made.
    const int stars = starsByMistakes.at(scoring == Scoring::byErrors ? mistakes : 0);
    const ProgressRecord record = ProgressFile::read().record(entry.number).value_or(ProgressRecord{});
    check(app.stars() == stars, fmt::format("it gives {} stars, not {}", app.stars(), stars));
    check(record.timesPlayed == 1, fmt::format("it is recorded {} times", record.timesPlayed));
    // Free play shows its 5 stars on the screen but must record 0.
    check(record.starsEarned == (scoring == Scoring::freePlay ? 0 : stars), "its record has the wrong stars");
    check(files::missing().empty(), fmt::format("it lacks {}", fmt::join(files::missing(), ", ")));
    check(watch.faults().empty(), fmt::format("a child cannot read or reach all of it:\n    {}",
                                              fmt::join(watch.faults(), "\n    ")));
    return Verdict::passed;
}

void printClasses(const std::map<int, bool>& played) {
    std::map<std::string, std::pair<int, int>> counts;
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        auto& [inTable, finished] = counts[entry.activity];
        ++inTable;
        // Adds 1 only for a worksheet that was tried and passed; one that was never tried has no
        // entry and adds nothing.
        finished += played.contains(entry.number) && played.at(entry.number);
    }
    fmt::print("{:<32}{:>9}{:>8}\n", "activity", "in table", "played");
    for (const auto& [activity, count] : counts) {
        fmt::print("{:<32}{:>9}{:>8}{}\n", activity, count.first, count.second,
                   isBuilt(activity) ? "" : "  not built");
    }
    fmt::print("{:<32}{:>9}{:>8}\n", "all", WorksheetTable::entries().size(),
               std::ranges::count(played, true, [](const auto& worksheet) { return worksheet.second; }));
}

// A name that no row of the table answers to, a class's or a worksheet's number, or nothing.
std::optional<std::string> unknownAmong(const std::set<std::string>& only) {
    for (const std::string& name : only) {
        const bool inTable = std::ranges::any_of(WorksheetTable::entries(), [&](const WorksheetEntry& entry) {
            return entry.activity == name || std::to_string(entry.number) == name;
        });
        if (!inTable) return name;
    }
    return std::nullopt;
}

int playAll(const std::set<std::string>& only) {
    // One unknown name stops the run before any trial, so a misspelt class cannot pass as a run
    // with nothing to do.
    if (const auto unknown = unknownAmong(only)) {
        fmt::print(stderr,
                   "No row of the worksheet table opens \"{}\": name a class that has rows, or a number.\n",
                   *unknown);
        return EXIT_FAILURE;
    }
    std::vector<Trial> trials;
    std::vector<int> numbers;
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        // Arguments add up: a class and a number together select all rows of the class and that
        // worksheet too.
        const bool asked =
            only.empty() || only.contains(entry.activity) || only.contains(std::to_string(entry.number));
        // A row with content whose class is not built stays in, so that play can report it instead
        // of passing over it.
        if (!asked || !(isBuilt(entry.activity) || worksheetsWithContent().contains(entry.number))) continue;
        for (const Arguments& outcome : entry.outcomes) {
            const std::uint32_t seed = seedFor(entry, outcome);
            // A third of the seeds play with mistakes: 1149 divides by 3 and leaves 5 when divided
            // by 8, so it makes five; 1151 makes none.
            const int mistakes = seed % 3 == 0 ? static_cast<int>(seed % 8) : 0;
            trials.push_back({fmt::format("worksheet {} ({}), seed {}, {} mistakes", entry.number,
                                          entry.activity, seed, mistakes),
                              [&entry, seed, mistakes] { return play(entry, seed, mistakes); }});
            // Kept in step with trials, one number for each, since the verdicts are matched to
            // worksheets by position.
            numbers.push_back(entry.number);
        }
    }

    const std::vector<Verdict> verdicts = runTrials(trials);
    std::map<int, bool> played;
    for (std::size_t trial = 0; trial < trials.size(); ++trial) {
        // The entry starts as true and stays so only while each outcome passes; a single failed or
        // skipped one marks the whole worksheet as not played.
        played.try_emplace(numbers[trial], true).first->second &= verdicts[trial] == Verdict::passed;
    }
    // After a narrowed run, the classes left out would appear in this table as unplayed.
    if (only.empty()) printClasses(played);
    return summarise("worksheets", verdicts);
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::playAll({argv + 1, argv + argc});
}
