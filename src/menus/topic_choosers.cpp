/*
 * Two screens share one layout: build makes the panel, title, back button and topic list, and a
 * Chooser holds what differs between them. Each constructor first gets the chosen subject's topics
 * from the stored syllabus. In revision mode the first screen cuts them down to what is due before
 * it builds.
 */
#include "menus/topic_choosers.h"

#include "app/hud/guide_box.h"
#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "engine/input/input.h"
#include "engine/ui/message_box.h"
#include "menus/furniture.h"
#include "menus/grade.h"
#include "menus/topic_list.h"

namespace zuvo {
namespace {

struct Chooser {
    float panelY;
    TopicList::Style style;
    void (*onward)();
    void (*back)();
};

// Without a syllabus the screen opens empty, and the login follows.
std::vector<Topic> storedTopics(Layer& screen) {
    // The caller goes on building with the empty list, so it must cope with having no topics
    // during the 0.2 seconds before the login.
    if (const std::optional<Syllabus> syllabus = Syllabus::stored()) return syllabus->topicsOf(chosenSubject);
    screen.after(0.2, navigation::toLogin);
    return {};
}

void keepWhatIsDue(std::vector<Topic>& topics) {
    // The progress is read once, and serves for every subtopic.
    const ProgressFile progress = ProgressFile::read();
    for (Topic& topic : topics) {
        std::erase_if(topic.subtopics, [&](const Subtopic& subtopic) {
            return !Grade::of(subtopic.worksheets, progress).revisionDue();
        });
    }
    // This comes second, since a topic may have lost its last subtopic just above. Those that stay
    // keep the `index` from the full list: if the first of three goes, the others are still 1 and
    // 2.
    std::erase_if(topics, [](const Topic& topic) { return topic.subtopics.empty(); });
}

void gotoMainLevelScreen() {
    navigation::toSyllabusCheck(AfterSyllabusCheck::subjectMap);
}

void backAction(Layer& screen, void (*back)()) {
    // Input goes off at once, so that no other tap is taken in the second before the screen
    // changes.
    input::setEnabled(false);
    playTapSound();
    screen.after(1.0, back);
}

void build(Layer& screen, std::vector<Topic> topics, const Chooser& chooser) {
    setUpChooser(screen, chooser.panelY);
    addTitleBoard(screen, preferences::getText(pref::SelectdedSubject), "GROBOLD.ttf", 30);
    // `back` is copied into the handler, because the Chooser is a temporary of the constructor's
    // call and is gone by the time of a tap.
    addBackButton(screen, {33, 739}, [&screen, back = chooser.back] { backAction(screen, back); });
    screen.add<TopicList>(std::move(topics), chooser.style, chooser.onward).at(frame::centre);
    for (const int x : {336, 367, 860}) screen.add<Sprite>("Topic_Line.png").at({x, 384});

    auto& guideBox = screen.add<GuideBox>(Vec2{-270, 120}, Vec2{19, 120});
    guideBox.seatGuide(guideBox.size().width / 1.65F);
}

}  // namespace

ScenePtr TopicLevelScreen::createScene() {
    return makeScene<TopicLevelScreen>();
}

TopicLevelScreen::TopicLevelScreen() {
    std::vector<Topic> topics = storedTopics(*this);
    if (isRevision) {
        keepWhatIsDue(topics);
        // Judged after the filter: with nothing due, the message appears over a list that is built
        // empty.
        const bool revisionAvailable = !topics.empty();
        if (!revisionAvailable) {
            showMessage("Please play every worksheet once first.", "Nothing to revise yet");
        }
    }
    build(*this, std::move(topics),
          {.panelY = 415.5,
           .style = {.names = colours::white, .standInWidth = 105, .greysEmptySubtopics = false},
           .onward = navigation::toWorksheetMap,
           .back = gotoMainLevelScreen});
}

ScenePtr AchivementLevelScreen::createScene() {
    return makeScene<AchivementLevelScreen>();
}

AchivementLevelScreen::AchivementLevelScreen() {
    build(*this, storedTopics(*this),
          {.panelY = 419,
           .style = {.names = colours::black, .standInWidth = 0, .greysEmptySubtopics = true},
           .onward = navigation::toCertificate,
           .back = navigation::toReportSubjectChooser});
}

}  // namespace zuvo
