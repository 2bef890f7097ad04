/*
 * Turns a request for a screen into a scene change: screens() finds the installed navigator, which
 * builds the scene, and show() hands it to the director. use() must come first, since screens()
 * throws without a navigator. toActivity takes its scene from the caller's builder instead, and
 * needs the navigator for the way back when that builder fails.
 */
#include "app/navigation.h"

#include "app/shared_state/shared_state.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/ui/message_box.h"

namespace zuvo::navigation {
namespace {

Navigator* navigator = nullptr;

Navigator& screens() {
    if (!navigator) throw std::logic_error("no navigator is installed: the launcher installs one");
    return *navigator;
}

void show(ScenePtr scene) {
    director::replaceScene(std::move(scene));
}

}  // namespace

// Keeps only the address and takes no ownership; a later call replaces the navigator for the
// hand-overs that follow.
void use(Navigator& installed) {
    navigator = &installed;
}

// ---- The account

void toLogin() {
    show(screens().login());
}

void toCharacterSelection() {
    show(screens().characterSelection());
}

void toOutOfDate() {
    show(screens().outOfDate());
}

void toSyllabusCheck(AfterSyllabusCheck target) {
    show(screens().syllabusCheck(target));
}

// ---- The menus

void toSubjectMap() {
    show(screens().subjectMap());
}

void toTopicChooser() {
    show(screens().topicChooser());
}

void toWorksheetMap() {
    show(screens().worksheetMap());
}

void toReportSubjectChooser() {
    show(screens().reportSubjectChooser());
}

void toReportTopicChooser() {
    show(screens().reportTopicChooser());
}

void toCertificate() {
    show(screens().certificateScreen());
}

std::unique_ptr<Layer> certificate() {
    return screens().certificate();
}

// ---- The worksheets

void toDispatcher(int number) {
    show(screens().dispatcher(number));
}

// The limit is one whole second: with 1 left the dispatcher opens, with 0 or less the subject map.
void toWorksheetIfTimeLeft(int number) {
    playSecondsLeft < 1 ? toSubjectMap() : toDispatcher(number);
}

bool isWorksheet(int number) {
    return screens().isWorksheet(number);
}

void toActivity(const std::function<ScenePtr()>& build, Seconds fade, std::optional<int> worksheet) {
    try {
        // build() runs before the director is called, so when it throws, the current scene is
        // still in place under the message.
        director::replaceScene(build(), fade);
    } catch (const WorksheetUnavailable& fault) {
        if (worksheet) {
            log::warning("Worksheet {} is not available: {}", *worksheet, fault.what());
        } else {
            log::warning("The next screen is not available: {}", fault.what());
        }
        showMessage("This worksheet is not available.", "Note");
        subtopicWorksheets.empty() ? toSubjectMap() : toWorksheetMap();
    }
}

}  // namespace zuvo::navigation
