/*
 * Sets up the whole app for a test, collects what it logs, and offers helpers that find, open and
 * play worksheets. The helpers build on the harness: they open a worksheet, step the clock until
 * something shows, and report what was seen.
 */
#include "support/app_test.h"

#include "dispatch/worksheet_table.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/storage/property_list.h"

namespace zuvo {

// The asset folder is a base class listed before the harness, so it exists when the harness
// launches the app. The log is redirected after that launch, so the lists hold what is logged from
// here on.
AppTest::AppTest() : Harness({.assets = {ownAssets.path()}}) {
    log::redirect([this](log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level >= log::Level::warning) complaints.emplace_back(line);
    });
}

AppTest::~AppTest() {
    // The redirected log writes into this object's lists, so it must be let go before they are
    // destroyed.
    log::redirect({});
}

void AppTest::writeData(const std::string& file, const Value& root) {
    ASSERT_TRUE(writePropertyList(ownAssets.path() / file, root));
}

Value AppTest::sampleEntry(const std::string& file, const std::string& key) {
    return readPropertyList(std::string(CONTENT_DIR "/") + file).value()[key];
}

int AppTest::worksheetOf(std::string_view activity, const std::string& key) {
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        const Arguments& arguments = entry.outcomes.front();
        // Entries that draw their arguments are passed over, and the check for an empty list has
        // to come before front() is called.
        if (entry.activity != activity || entry.draw != ArgumentDraw::none || arguments.empty()) continue;
        if (arguments.front() == Argument{key} || arguments.front() == Argument{ActivityKeyList{key}}) {
            return entry.number;
        }
    }
    throw std::invalid_argument("no worksheet has the key " + key);
}

bool AppTest::isUnavailable(int worksheet) {
    open(worksheet);
    const bool told = shownMessage() == Message{"This worksheet is not available.", "Note"};
    dismissMessage();
    return told;
}

AppTest::Finale AppTest::waitForTheStars(Seconds limit) {
    const Seconds answered = now();
    Finale finale;
    // If the stars come while touches are still off, touchesBack keeps its -1.
    if (!waitUntil([&] { return input::enabled() || stars() > 0; }, limit)) return finale;
    if (stars() == 0) finale.touchesBack = now() - answered;
    // Both waits share one limit: with 30 seconds and touches back after 4, the stars have 26
    // left.
    if (waitUntil([&] { return stars() > 0; }, limit - (now() - answered)))
        finale.starScreen = now() - answered;
    return finale;
}

int AppTest::play(int worksheet, int mistakes) {
    open(worksheet);
    EXPECT_TRUE(playToStars(*this, mistakes)) << "worksheet " << worksheet << " stops in " << scene();
    // Time for the play to be recorded after the star screen has come up.
    wait(1.5);
    EXPECT_THAT(files::missing(), testing::IsEmpty()) << "in worksheet " << worksheet;
    return stars();
}

}  // namespace zuvo
