// A play of one worksheet: what a class that no row opened records, and a touch gate that goes with its
// screen.
#include "app/hud/worksheet.h"

#include "app/hud/star_count.h"
#include "app/navigation.h"
#include "app/shared_state/progress_file.h"
#include "engine/input/input.h"
#include "support/app_test.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

using WorksheetPlay = AppTest;

TEST_F(WorksheetPlay, AClassThatNoRowOpenedRecordsNothing) {
    openClass("boat_view", {"Number_6"});
    ASSERT_TRUE(playToStars(*this));
    wait(3);
    EXPECT_GT(stars(), 0);
    EXPECT_FALSE(ProgressFile::read().existed());
    EXPECT_EQ(ProgressFile::read().formatted().find("Worksheet0"), std::string::npos);
}

TEST_F(WorksheetPlay, ItsPlaceInTheSubtopicLeadsToTheNext) {
    const Worksheet middle(7, {3, 7, 9});
    EXPECT_EQ(middle.placeInSubtopic(), 1U);
    EXPECT_EQ(middle.nextInSubtopic(), 9);
    EXPECT_EQ(Worksheet(9, {3, 7, 9}).nextInSubtopic(), std::nullopt);
    EXPECT_EQ(Worksheet(5, {3, 7, 9}).placeInSubtopic(), std::nullopt);
    EXPECT_EQ(Worksheet().number(), std::nullopt);
}

TEST_F(WorksheetPlay, WhatTheChildDidGoesOnToTheNextScreenAndNothingElse) {
    Worksheet first(7, {7});
    first.countError();
    first.countSecond();
    first.finish();
    first.countError();  // after the end, nothing counts
    const Worksheet next = first.continued();
    EXPECT_EQ(next.number(), 7);
    EXPECT_EQ(next.progress().errors, 1);
    EXPECT_EQ(next.progress().seconds, 1);
    EXPECT_FALSE(next.finished());
}

TEST_F(WorksheetPlay, AGateThatAScreenClosedOpensWhenTheScreenIsGone) {
    open(3);
    nodes<StarCount>().front()->allInput(false);
    navigation::toWorksheetMap();
    wait(0.1);
    EXPECT_EQ(scene(), "LevelScreen_IceLand");
    EXPECT_TRUE(input::enabled());
}

TEST_F(WorksheetPlay, AGateThatTheNextScreenClosedStaysClosed) {
    open(3);
    nodes<StarCount>().front()->allInput(false);
    navigation::toDispatcher(3);
    input::setEnabled(false);  // the splash's, as the next screen may close it before the last one is gone
    wait(frame::interval);
    EXPECT_FALSE(input::enabled());
}

}  // namespace
}  // namespace zuvo
