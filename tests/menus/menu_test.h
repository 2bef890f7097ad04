// The fixture for the menus: a signed-in child, and small syllabuses written in a line or two.
#pragma once

#include <fmt/format.h>

#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "support/app_test.h"

namespace zuvo::reply {

using Parts = std::vector<std::string>;

// The four builders nest: subtopics go into a topic, topics into a subject, and subjects into a
// syllabus. A doubled brace prints as one. Names go in as they are, so they must not hold quotes
// or backslashes.
inline std::string subtopic(std::string_view name, int order, const std::vector<int>& worksheets,
                            int id = 1) {
    Parts listed;
    for (const int number : worksheets) {
        // The size is read before the new entry is added, so the keys count from 1: the numbers 8
        // and 9 give "worksheet1":8 and "worksheet2":9.
        listed.push_back(fmt::format(R"({{"worksheet{}":{}}})", listed.size() + 1, number));
    }
    return fmt::format(R"({{"subtopicId":{},"SubtopicName":"{}","SubtopicDisplayOrder":{},)"
                       R"("Total Worksheet":{},"Worksheet":[{}]}})",
                       id, name, order, worksheets.size(), fmt::join(listed, ","));
}

// The id is fixed at 1, so several topics in one subject differ by name and order alone.
inline std::string topic(std::string_view name, int order, const Parts& subtopics) {
    return fmt::format(R"({{"topicId":1,"TopicName":"{}","TopicDisplayOrder":{},"SubTopic":[{}]}})", name,
                       order, fmt::join(subtopics, ","));
}

// Without topics the list is written as an empty array and not left out.
inline std::string subject(int id, std::string_view name, const Parts& topics = {}) {
    return fmt::format(R"({{"SubjectId":{},"SubjectName":"{}","Topic":[{}]}})", id, name,
                       fmt::join(topics, ","));
}

inline std::string syllabus(const Parts& subjects) {
    return fmt::format(R"({{"syllabus":{{"Subject":[{}]}}}})", fmt::join(subjects, ","));
}

}  // namespace zuvo::reply

namespace zuvo {

class MenuTest : public AppTest {
protected:
    MenuTest() {
        preferences::setText(pref::classname_data, "Sunflower Class");
        preferences::setText(pref::UserId, "1");
        setTimeLeft(425);
        chosenSubject = 1;
    }

    // The screen function runs first and changeScene() after it, so that the test goes on in the
    // new scene without a wait.
    static void enter(void (*screen)()) {
        input::setEnabled(false);  // as the screen before may have left it
        screen();
        director::changeScene();
    }

    static void enter(void (*screen)(), const std::string& syllabus) {
        // The reply is emptied and the syllabus stored in the preferences before the screen is
        // entered, so the stored one is what it finds.
        syllabusReply.clear();
        preferences::setText(pref::mydata, syllabus);
        enter(screen);
    }

    // One play of the worksheet for each figure; 0 is free play.
    static void record(int worksheet, const std::vector<int>& starsOfPlays) {
        // The file is read once, gets all the plays in order, and is written once at the end. For
        // example, {3, 0} adds a play with 3 stars and then one without a figure.
        ProgressFile progress = ProgressFile::read();
        for (const int earned : starsOfPlays) {
            progress.addPlay(worksheet, earned > 0 ? std::optional{earned} : std::nullopt, 10);
        }
        progress.write();
    }

    bool shows(std::string_view name) const { return !shown(name).empty(); }
    // Gives the middle of the node's box in the frame, the point where a finger would press it.
    Vec2 placeOf(std::string_view name) const { return node(name).frameBox().centre(); }
};

}  // namespace zuvo
