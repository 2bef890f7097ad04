/*
 * Checks how syllabus text from the server is turned into topics, subtopics and worksheet numbers,
 * and what the menus do with text that is empty, broken or too large. The parsing tests build a
 * reply, read it through Syllabus and compare a one-line outline. The screen tests enter the menus
 * with the reply and look for a message or a way out. The last test covers the letters and the
 * revision mark that a grade gives.
 */
#include "menus/syllabus.h"

#include "menus/grade.h"
#include "menus/menu_test.h"

namespace zuvo {
namespace {

using namespace reply;
using Syllabuses = MenuTest;

// Such as "Fruit: Apple 3 4, Pear 5; Birds:".
std::string outline(const Parts& subjects) {
    // Looks at subject id 1 alone, so a test can add other subjects to show that they stay out.
    Parts topics;
    for (const Topic& each : Syllabus(syllabus(subjects)).topicsOf(1)) {
        Parts subtopics;
        for (const Subtopic& lesson : each.subtopics) {
            // The space in front follows the colon or comma, so one subtopic gives "A: x 3" and a
            // topic without any gives just "A:".
            subtopics.push_back(fmt::format(" {} {}", lesson.name, fmt::join(lesson.worksheets, " ")));
        }
        topics.push_back(fmt::format("{}:{}", each.name, fmt::join(subtopics, ",")));
    }
    return fmt::format("{}", fmt::join(topics, "; "));
}

TEST_F(Syllabuses, EverySubjectWithTheIdGivesItsTopicsInDisplayOrder) {
    // "A" comes from the later of the two subjects with id 1 but has the lower display order, so
    // it leads. Subtopics are sorted likewise, while worksheets 9 and 8 keep the order of the
    // reply.
    EXPECT_EQ(outline({subject(1, "", {topic("B", 2, {subtopic("y", 2, {7}), subtopic("x", 1, {9, 8})})}),
                       subject(2, "", {topic("Other", 1, {})}), subject(1, "", {topic("A", 1, {})})}),
              "A:; B: x 9 8, y 7");
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(Syllabuses, WhatIsUnsoundIsLeftOutAndLogged) {
    const std::string sound = subtopic("x", 1, {3});
    // Reads as "y 5 0 0": 5 for worksheet1, 0 for the absent worksheet2, and 0 for worksheet3,
    // which is given twice and once below zero. The huge total must not set the length of the
    // list.
    const std::string overstated =
        R"({"SubtopicName":"y","SubtopicDisplayOrder":1,"Total Worksheet":2000000000,
        "Worksheet":[{"worksheet1":5},{"worksheet3":6},{"worksheet3":-3}]})";
    // Topic orders 0 and 301 fall out while 7 stays. Two topics with the same order are both kept,
    // though logged. Negative subtopic orders and the icon numbers 1000 and -1 cost the subtopic
    // its place. A topic that is no object is dropped, and a name that is no text reads as empty.
    const std::vector<std::pair<Parts, std::string>> cases{
        {{topic("A", 0, {sound}), topic("B", 7, {sound}), topic("C", 301, {sound})}, "B: x 3"},
        {{topic("A", 1, {}), topic("B", 1, {})}, "A:; B:"},
        {{topic("A", 1, {subtopic("y", -1, {4}), sound})}, "A: x 3"},
        {{topic("A", 1, {subtopic("y", 2, {4}, 1000), subtopic("z", 3, {4}, -1), sound})}, "A: x 3"},
        {{topic("A", 1, {overstated})}, "A: y 5 0 0"},
        {{"7", R"({"TopicName":5,"TopicDisplayOrder":1,"SubTopic":"none"})"}, ":"},
    };
    for (const auto& [topics, expected] : cases) {
        // Without this, a complaint from an earlier case would satisfy the check for a later one.
        complaints.clear();
        EXPECT_EQ(outline({subject(1, "", topics)}), expected);
        EXPECT_FALSE(complaints.empty()) << expected;
    }
}

TEST_F(Syllabuses, AnOverlargeOneIsCutToItsLimits) {
    // 60 topics of 30 subtopics exceed both limits: 50 topics alone would still hold 1500
    // subtopics, so the second limit has to cut as well.
    const Parts topics(60, topic("A", 1, Parts(30, subtopic("x", 1, {3}))));
    std::size_t subtopics = 0;
    const std::vector<Topic> read = Syllabus(syllabus({subject(1, "", topics)})).topicsOf(1);
    for (const Topic& each : read) subtopics += each.subtopics.size();
    EXPECT_EQ(read.size(), 50U);
    EXPECT_EQ(subtopics, 999U);
}

TEST_F(Syllabuses, OneThatTheMapCannotShowLeadsToTheLogin) {
    // Text that holds no list of subjects is told to the pupil. No text at all, a subject without
    // an id, or six subjects lead to the login without a message.
    const std::vector<std::pair<std::string, bool>> repliesAndWhetherTold{
        {"", false},
        {"<html>", true},
        {R"({"syllabus":{}})", true},
        {R"({"syllabus":[1]})", true},
        {syllabus({"{}"}), false},
        {syllabus(Parts(6, subject(1, "maths"))), false},
    };
    for (const auto& [text, told] : repliesAndWhetherTold) {
        enter(navigation::toSubjectMap, text);
        EXPECT_EQ(shownMessage() == (Message{"The syllabus is not open yet.", "Note"}), told) << text;
        // A reply that was complained about is wiped from the preferences; the others stay stored
        // as they came.
        EXPECT_EQ(preferences::getText(pref::mydata), told ? "" : text);
        // The way to the login takes longer when there is a message to read first.
        EXPECT_TRUE(waitForScene("Login_Page", told ? 2.1 : 0.3)) << text;
        dismissMessage();
    }
}

// Pairs each chooser with the scene that its Next button must lead to, whatever the syllabus
// holds.
TEST_F(Syllabuses, AnOddOneLeavesAWayOutOfEveryScreen) {
    const std::vector<std::tuple<void (*)(), std::string>> choosers{
        {navigation::toReportSubjectChooser, "MainLevelScreen"},
        {navigation::toReportTopicChooser, "AchivementSubjectScreen"},
        {navigation::toTopicChooser, "TopicLoadingScreen"},
    };
    for (const std::string& text :
         {syllabus({}), syllabus({subject(-7, "x"), subject(9, "y"), "null"}),
          syllabus(Parts(5, subject(1, "é"))), std::string(R"({"syllabus":{"Other":3}})"),
          syllabus({R"({"SubjectId":1,"Topic":{"a":[]}})"})}) {
        enter(navigation::toSubjectMap, text);
        wait(3);
        tap("Panel_Logout.png");
        wait(0.2);
        // On the map the way out is the logout popup, which has to arrive in the middle of the
        // frame.
        EXPECT_EQ(placeOf("Logout_Popup.png"), frame::centre) << text;
        for (const auto& [chooser, before] : choosers) {
            enter(chooser);
            tap("Button_Next.png");
            EXPECT_TRUE(waitForScene(before, 1.1)) << text;
        }
    }
}

TEST(Grades, FollowTheShareOfStars) {
    // The average has to exceed a bound to earn the better letter: 91 / 20 = 4.55 is an A+, while
    // 90 / 20 = 4.5 is an A. Revision is due below an average of 3, so 9 over 3 and 8 over 3 share
    // the B+ but differ in the mark. No plays give a C that is due, whatever the stars.
    const std::vector<std::tuple<int, int, std::string, bool>> starsPlaysLetterDue{
        {91, 20, "A+", false}, {90, 20, "A", false}, {71, 20, "A", false}, {14, 4, "B+", false},
        {9, 3, "B+", false},   {8, 3, "B+", true},   {50, 20, "B", true},  {31, 20, "B", true},
        {30, 20, "C", true},   {0, 0, "C", true},    {5, 0, "C", true},
    };
    for (const auto& [stars, plays, letter, due] : starsPlaysLetterDue) {
        const Grade grade{.starSum = stars, .playSum = plays};
        EXPECT_EQ(grade.letter(), letter) << stars << " over " << plays;
        EXPECT_EQ(grade.revisionDue(), due) << stars << " over " << plays;
    }
}

}  // namespace
}  // namespace zuvo
