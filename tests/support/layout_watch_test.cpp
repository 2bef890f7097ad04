#include "support/harness/layout_watch.h"

#include <fmt/format.h>

#include "app/hud/star_count.h"
#include "engine/text/label.h"
#include "support/app_test.h"

namespace zuvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One word put on a worksheet's screen once it has come in, where nothing else stands.
class LayoutWatchOnAScreen : public AppTest {
protected:
    LayoutWatchOnAScreen() {
        open(3);
        waitUntil([] { return input::enabled(); });
        wait(3);
        word = &screen().add<Label>("eight", "fallback.ttf", 80).at(clearPlace).z(900);  // below the HUD
    }

    // What the watch sees once the word has stood in its place for a second.
    std::vector<std::string> lookAfter(Vec2 place) {
        word->at(place);
        for (int glance = 0; glance < 6; ++glance) {
            watch.glance(*this);
            wait(0.2);
        }
        return watch.look(*this);
    }

    // A place under the guide's box where the word stands whole in the frame.
    Vec2 underTheGuide() {
        const Rect box = nodes<StarCount>().front()->characterBox.frameBox();
        return {std::max(box.left(), 0.0F) + 70, std::min(box.centre().y, 730.0F)};
    }

    static constexpr Vec2 clearPlace{512, 420};
    LayoutWatch watch;
    Label* word = nullptr;
};

TEST_F(LayoutWatchOnAScreen, AWordInTheClearPassesAndOneCutOrCoveredFails) {
    EXPECT_THAT(lookAfter(clearPlace), IsEmpty());
    const struct {
        Vec2 place;
        const char* fault;
    } cases[] = {
        {{10, 420}, "cut by the left edge"},
        {{1020, 420}, "cut by the right edge"},
        {{512, 740}, "cut by the top edge"},
    };
    for (const auto& [place, fault] : cases) {
        EXPECT_THAT(lookAfter(place), Contains(HasSubstr(fault))) << place.x << ", " << place.y;
    }

    // Its box stands in the frame; only the descender of its "g" reaches below the edge.
    const std::vector<std::string> faults = lookAfter({512, 50});
    EXPECT_GE(word->frameBox().bottom(), 0);
    EXPECT_THAT(faults, Contains(HasSubstr("cut by the bottom edge")));

    EXPECT_THAT(lookAfter(underTheGuide()), Contains(HasSubstr("lies under the guide's box")));
}

TEST_F(LayoutWatchOnAScreen, WhatAChildCannotSeeOrWhatMovesIsPassedOver) {
    word->hide();
    EXPECT_THAT(lookAfter(underTheGuide()), IsEmpty());
    word->show().opacity(40);
    EXPECT_THAT(lookAfter(underTheGuide()), IsEmpty());
    word->opacity(255).run(moveBy(5, {400, 0}));
    EXPECT_THAT(lookAfter(underTheGuide()), IsEmpty());
}

TEST_F(LayoutWatchOnAScreen, TwoWordsOnEachOtherOverlap) {
    screen().add<Label>("seven", "fallback.ttf", 40).at(clearPlace + Vec2{30, 10}).z(900);
    EXPECT_THAT(lookAfter(clearPlace), Contains(HasSubstr("overlaps \"seven\"")));
}

}  // namespace
}  // namespace zuvo
