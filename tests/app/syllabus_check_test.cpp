/*
 * Runs the check for a changed syllabus that stands between the menus, and measures how long its
 * loading screen stays up. Each test scripts the server's replies, lets the check run until the
 * scene changes, then compares the syllabus in memory and in the preferences with the one kept at
 * sign-in.
 */
#include "app/navigation.h"
#include "support/school_test.h"

namespace zuvo {
namespace {

using demo::Route;

class SyllabusCheck : public SchoolTest {
protected:
    SyllabusCheck() {
        signIn();
        stored = syllabusReply;
        // The extra newline is the only difference from the stored text, so it tells a fetched
        // syllabus from the old one.
        school.answerWith(Route::syllabus, {.body = stored + "\n"});
    }

    void answerChange(const std::string& word) {
        // The word goes in unescaped, so a word with a quote in it makes the whole reply invalid
        // JSON.
        school.answerWith(Route::syllabusChange,
                          {.body = R"({"data": {"syllabuschange": ")" + word + "\"}}"});
    }

    // Gives the time on screen.
    Seconds check(AfterSyllabusCheck target = AfterSyllabusCheck::subjectMap) {
        navigation::toSyllabusCheck(target);
        director::changeScene();
        const Seconds start = now();
        EXPECT_TRUE(waitUntil([this] { return scene() != "TopicLoadingScreen"; }));
        return now() - start;
    }

    std::string stored;
};

TEST_F(SyllabusCheck, AChangedSyllabusIsFetchedWithTheStoredPassword) {
    relaunch();
    answerChange("yes");
    EXPECT_NEAR(check(), 1.5, 0.1);
    EXPECT_THAT(school.requests(Route::syllabusChange).at(0).arguments, testing::ElementsAre(pupil.user));
    EXPECT_THAT(school.requests(Route::syllabus).at(1).arguments,
                testing::ElementsAre(pupil.user, pupil.password));
    EXPECT_EQ(syllabusReply, stored + "\n");
    // Memory is rebuilt here, so the next line reads what the fetch left in the preferences.
    relaunch();
    EXPECT_EQ(preferences::getText(pref::mydata), stored + "\n");
}

TEST_F(SyllabusCheck, AnythingButYesMovesOnInSilence) {
    // The match is exact: a capital letter or a trailing space already counts as no change.
    for (const char* word : {"no", "Yes", "yes ", "\"broken"}) {
        answerChange(word);
        EXPECT_NEAR(check(), 1.0, 0.1) << word;
    }
    school.answerWith(Route::syllabusChange, {.cutShort = true});
    EXPECT_NEAR(check(), 1.0, 0.1);
    EXPECT_EQ(shownMessage(), std::nullopt);
    EXPECT_EQ(syllabusReply, stored);
}

TEST_F(SyllabusCheck, AFailedFetchKeepsTheOldSyllabus) {
    answerChange("yes");
    school.answerWith(Route::syllabus, {.status = 500, .body = "Sorry"});
    EXPECT_NEAR(check(), 1.5, 0.1);
    EXPECT_EQ(takeMessage(), std::nullopt);

    // Unlike the 500 above, a broken connection is reported, and the screen leaves after 0.5
    // seconds, not 1.5.
    school.answerWith(Route::syllabus, {.body = "{", .cutShort = true});
    EXPECT_NEAR(check(), 0.5, 0.1);
    EXPECT_EQ(takeMessage(), (Message{"Please check your internet connection.", "Network error"}));
    EXPECT_EQ(syllabusReply, stored);
    EXPECT_EQ(preferences::getText(pref::mydata), stored);
}

TEST_F(SyllabusCheck, LeadsToTheTopicsOnlyWhileThereIsTimeToPlay) {
    chosenSubject = 1;
    check(AfterSyllabusCheck::topicChooser);
    EXPECT_EQ(scene(), "TopicLevelScreen");
    check(AfterSyllabusCheck::subjectMap);
    EXPECT_EQ(scene(), "MainLevelScreen");
    // With no time left, the same target that led to the topics above ends on the map.
    setTimeLeft(0);
    check(AfterSyllabusCheck::topicChooser);
    EXPECT_EQ(scene(), "MainLevelScreen");
}

}  // namespace
}  // namespace zuvo
