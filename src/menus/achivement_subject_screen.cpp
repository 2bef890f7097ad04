/*
 * Builds a scrolling list of subject boxes from the stored syllabus reply. A press on a box stores
 * the subject's id and name for the screens that follow, plays the pulse and then opens the topic
 * chooser. Input is switched off as soon as a box or the back button is pressed, so that no second
 * choice can be made while the screen waits to leave.
 */
#include "menus/achivement_subject_screen.h"

#include <algorithm>
#include <array>

#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "menus/furniture.h"
#include "menus/island.h"

namespace zuvo {
namespace {

constexpr const char* font = "BD_Cartoon_Shout.ttf";
constexpr int firstBoxTag = 2001;
constexpr std::array islandScales{0.45F, 0.5F, 0.3F};  // from the top; later boxes show no island

std::vector<Subject> storedSubjects() {
    std::vector<Subject> subjects = readSubjects(Syllabus(syllabusReply).subjectList());
    // Stable, so subjects with equal ids keep the order of the reply.
    std::ranges::stable_sort(subjects, {}, &Subject::id);
    return subjects;
}

void openReportTopics() {
    navigation::toDispatcher(menuNumber::reportTopicChooser);
}

void onButtonClick(Button& box, const Subject& subject) {
    input::setEnabled(false);
    // The pulse takes 0.1 + 0.2 + 0.7 = 1 second before the chooser opens; the choice below is
    // stored well before that.
    box.run(chosenPulse(), openReportTopics);
    chosenSubject = subject.id;
    preferences::setText(pref::SelectdedSubject, subject.name);
}

Button& addSubjectBox(Node& list, const Subject& subject, std::size_t place) {
    auto& box = list.add<Button>("Subject_Box.png").tag(firstBoxTag + static_cast<int>(place));
    // The subject is captured by value because the vector it comes from is gone once the
    // constructor ends. The box may be captured by reference, as it holds the handler itself.
    box.onPress([&box, subject] { onButtonClick(box, subject); });
    auto& name =
        box.add<Label>(subject.name, font, 23).colour(colours::black).at({500, box.size().height / 2});
    shrinkToWidth(name, 170);  // inside the name plate of the box
    // Has to be asked first: the Island constructor looks its skeleton up without checking.
    // Without one, the box shows just the name.
    if (Island::existsFor(subject.id)) {
        auto& island = box.add<Island>(subject.id, "Animation_f2").at({150, 50});
        island.scale(place < islandScales.size() ? islandScales.at(place) : 0);
        // With blank, capitals light no letter: "Maths" leaves the first place empty and shows
        // "aths" after it.
        island.spell(subject.name, Island::Capitals::blank);
    }
    return box;
}

}  // namespace

ScenePtr AchivementSubjectScreen::createScene() {
    return makeScene<AchivementSubjectScreen>();
}

AchivementSubjectScreen::AchivementSubjectScreen() {
    setUpChooser(*this, 419);
    auto& title = addTitleBoard(*this, "Achievement", font, 40).z(5);
    title.add<Sprite>("Achivement_Symbol.png").at({80, title.size().height / 2});
    addBackButton(*this, {33, 739}, member(&AchivementSubjectScreen::backAction));
    addSubjectList(storedSubjects());
}

void AchivementSubjectScreen::addSubjectList(const std::vector<Subject>& subjects) {
    auto& subjectList = add<ScrollView>(Axis::vertical, Size{755, 525}).at(frame::centre);
    subjectList.innerSize({755, subjects.size() * 210 + 210});
    for (std::size_t place = 0; place < subjects.size(); ++place) {
        // The y axis points up, so the first subject gets the greatest height. Three subjects make
        // a content 840 high with boxes at 660, 440 and 220.
        addSubjectBox(subjectList.content(), subjects[place], place)
            .at({375, (subjects.size() - place) * 220});
    }
    subjectList.scrollToEnd(3.0);
}

void AchivementSubjectScreen::backAction() {
    input::setEnabled(false);
    after(1.0, navigation::toSubjectMap);
}

}  // namespace zuvo
