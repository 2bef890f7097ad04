// The fixture for tests of the whole app: the harness, with a folder of the test's own assets that is
// searched before the sample content.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/shared_state/progress_file.h"
#include "app/shared_state/shared_state.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/ui/message_box.h"
#include "support/harness/player.h"

namespace zuvo {

// Comes before the harness among the fixture's bases, since the harness searches its folder.
struct TestAssets {
    TemporaryFolder ownAssets;
};

class AppTest : public ::testing::Test, protected TestAssets, public Harness {
protected:
    AppTest();
    ~AppTest() override;

    // A data list of the test's own, in place of the sample content's.
    void writeData(const std::string& file, const Value& root);

    // The sample content's entry, to be changed and written back.
    static Value sampleEntry(const std::string& file, const std::string& key);

    // The first worksheet that opens this class with this key, or with a list of this key alone.
    static int worksheetOf(std::string_view activity, const std::string& key);

    // Opens the worksheet; true when that ends in the "not available" message, which it dismisses.
    bool isUnavailable(int worksheet);

    // Plays the worksheet with its class's player until the play is recorded, and gives the stars.
    int play(int worksheet, int mistakes = 0);

    // From the last answer on: how long until touches come back, and until the star screen shows; -1 for
    // touches that stay off until the star screen, or for one that does not come within `limit`.
    struct Finale {
        Seconds touchesBack = -1;
        Seconds starScreen = -1;
    };
    Finale waitForTheStars(Seconds limit = 30);

    std::vector<std::string> complaints;  // the warnings and errors that were logged
    std::vector<std::string> logLines;    // of every level
};

}  // namespace zuvo
