/*
 * Builds the map from the stored syllabus, or sends the child to the login when there is none or
 * it can't be shown. Touches on islands are listened for only once the islands stand. A tap on one
 * stores the subject in `chosenSubject` and the preferences, and a second later opens its topics,
 * or this same map in revision mode. `isRevision` decides between the top bar and a header with a
 * back button. Islands, report and logout all ask the time gate before they act.
 */
#include "menus/main_level_screen.h"

#include <algorithm>
#include <array>
#include <map>

#include "app/account/parent_password.h"
#include "app/navigation.h"
#include "app/pulse.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "app/sky.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/ui/message_box.h"
#include "menus/furniture.h"
#include "menus/island.h"
#include "menus/logout_popup.h"
#include "menus/top_bar.h"

namespace zuvo {
namespace {

constexpr int revisionId = 4;
constexpr std::size_t mostSubjects = 5;

struct Berth {
    Vec2 position;
    float scale = 0;
};

using Berths = std::array<Berth, mostSubjects + 1>;

// A fifth and a sixth island have the scale 0.
Berths berthsFor(std::size_t totalLevel) {
    // The array's remaining berths are zeroed, which gives the scale 0. Totals other than three
    // use the second layout from its start, so two islands take {315, 280} and {50, 113}.
    if (totalLevel == 3) return {{{{50, 200}, 0.6}, {{666, 220}, 0.6}, {{312, 17}, 0.7}}};
    return {{{{315, 280}, 0.6}, {{50, 113}, 0.75}, {{666, 220}, 0.5}, {{453, 17}, 0.7}}};
}

// The subjects that have an island, and then revision. Those with one id share the last name given to it.
std::vector<Subject> islandSubjects(const Array& list) {
    std::vector<Subject> subjects = readSubjects(list);
    std::erase_if(subjects, [](const Subject& subject) {
        if (Island::existsFor(subject.id)) return false;
        log::warning("Syllabus: subject {} has no island, and is left out", subject.id);
        return true;
    });
    // Revision must come last: addIslands knows it by its place at the end, and leaves it
    // unspelled.
    if (!isRevision) subjects.push_back({revisionId, "revision"});

    // The first loop lets later names overwrite earlier ones, and the second hands the result to
    // all: with id 1 as "Maths" and then as "Science", both islands read "Science". Hence two
    // loops, and not one.
    std::map<int, std::string> subjectNames;
    for (const Subject& subject : subjects) subjectNames[subject.id] = subject.name;
    for (Subject& subject : subjects) subject.name = subjectNames[subject.id];
    return subjects;
}

void backAction() {
    // The subject map reads this flag while it is built, so it has to change before the way there.
    isRevision = false;
    navigation::toSubjectMap();
}

void replaceSceneToTopic() {
    if (chosenSubject != revisionId) return navigation::toDispatcher(menuNumber::topicChooser);
    isRevision = true;
    navigation::toSubjectMap();
}

}  // namespace

ScenePtr MainLevelScreen::createScene() {
    return makeScene<MainLevelScreen>();
}

MainLevelScreen::MainLevelScreen() {
    onReportPath = false;
    input::setEnabled(true);
    // Again once it runs: a touch on the screen that it replaces may switch input off in between, and that
    // screen's timer that would switch it on again goes with it.
    after(0, [] { input::setEnabled(true); });
    grass_ = &add<Sky>().grass().z(5000).hide();
    adopt(*grass_);
    loadSyllabus();
}

void MainLevelScreen::loadSyllabus() {
    log::debug("load data");
    const std::optional<Syllabus> syllabus = Syllabus::stored();
    if (!syllabus) return after(0.2, navigation::toLogin);
    syllabus->opens() ? extractData(*syllabus) : refuseSyllabus();
}

void MainLevelScreen::refuseSyllabus() {
    preferences::setText(pref::mydata, "");
    preferences::save();
    showMessage("The syllabus is not open yet.", "Note");
    after(2.0, navigation::toLogin);
}

void MainLevelScreen::extractData(const Syllabus& syllabus) {
    const Array& list = syllabus.firstList();
    // This limit keeps addIslands within its berths: five subjects and revision fill all six. An
    // empty list passes, and outside revision mode leaves the revision island alone on the map.
    if (list.size() > mostSubjects || (!list.empty() && list.front() == Value{Dictionary{}})) {
        log::warning("Syllabus: it begins with an empty subject, or has more than {}", mostSubjects);
        return after(0, navigation::toLogin);
    }

    if (isRevision) {
        addRevisionHeader();
    } else {
        // `topBar_` stays null in revision mode. The two handlers that use it are handed to the
        // bar alone, so they can't run without one.
        topBar_ =
            &add<TopBar>(member(&MainLevelScreen::achievementAction), member(&MainLevelScreen::logoutAction));
    }
    addIslands(islandSubjects(list));
    logoutPopup_ = &add<LogoutPopup>();
    logoutPopup_->z(1000);
    grass_->show();
    listen({.ended = member(&MainLevelScreen::tapIsland)});
    onBackKey([] { host().askWhetherToQuit(); });
}

void MainLevelScreen::addIslands(const std::vector<Subject>& subjects) {
    // The count includes revision: two subjects and revision make the layout for three.
    const Berths berths = berthsFor(subjects.size());
    for (std::size_t index = 0; index < subjects.size(); ++index) {
        const Subject& subject = subjects[index];
        auto& island = add<Island>(subject.id, "Animation_2");
        island.at(berths[index].position).scale(berths[index].scale).z(2);
        island.drawOnWholeUnits();  // it bobs by a unit in some ten frames
        // The wait is drawn once for each island, as the action is built, and repeats in every
        // round. The two moves cancel out, so the island doesn't creep away from its berth.
        island.run(forever(delay(randomInt(4, 5)), moveBy(7.0, {0, 40}), moveBy(7.0, {0, -40})));

        const bool bearsItsOwnName = !isRevision && index + 1 == subjects.size();
        if (!bearsItsOwnName) island.spell(subject.name, Island::Capitals::folded);
        islands_.push_back({subject, &island});
    }
}

void MainLevelScreen::addRevisionHeader() {
    auto& header = add<Sprite>("Setting_Panal_panel.png").at({512, 950});
    header.add<Label>("Subject Revision", "mainFont.fnt", 40).at(header.size().centre());
    header.run(moveTo(0.5, {512, 683}).eased(ease::backOut));
    addBackButton(*this, {-200, 683}, backAction).run(moveTo(0.5, {90, 683}).eased(ease::backOut));
}

bool MainLevelScreen::stoppedByTimeGate() {
    if (playSecondsLeft >= 1) return false;
    add(Parent_Password::create()).z(100).scale(0).run(scaleTo(0.3, 1).eased(ease::backOut));
    playTapSound();
    return true;
}

void MainLevelScreen::tapIsland(const Touch& touch) {
    const auto tapped = std::ranges::find_if(
        islands_, [&](const SubjectIsland& island) { return island.node->covers(touch.point); });
    // The order matters: stoppedByTimeGate opens the password popup itself, so it is asked only
    // when an island was hit. A tap beside them does nothing.
    if (tapped == islands_.end() || stoppedByTimeGate()) return;

    playTapSound();
    input::setEnabled(false);
    // Islands rest at different scales, and scaleTo takes an absolute one: an island at 0.6 dips
    // to 0.55 and returns to 0.6. With input already off, no second tap can read the scale halfway
    // through.
    const float restingScale = tapped->node->scale();
    tapped->node->run(scaleTo(0.1, restingScale - 0.05F), scaleTo(0.3, restingScale));
    chosenSubject = tapped->subject.id;
    preferences::setText(pref::SelectdedSubject, tapped->subject.name);
    after(1.0, replaceSceneToTopic);
}

void MainLevelScreen::achievementAction() {
    playTapSound();
    if (stoppedByTimeGate()) return;
    // Set only past the gate, so a refused tap leaves it alone; the constructor clears it when the
    // child comes back to the map.
    onReportPath = true;
    topBar_->reportItem().run(pulse(), delay(0.5), navigation::toReportSubjectChooser);
}

void MainLevelScreen::logoutAction() {
    playTapSound();
    if (stoppedByTimeGate()) return;
    topBar_->logoutItem().run(pulse());
    logoutPopup_->comeDown();
}

}  // namespace zuvo
