/*
 * Replaces the running scene with the one asked for. Most functions here build a screen's scene
 * and pass it straight to the director; two of them first choose the target from shared state, and
 * toActivity also recovers when a worksheet cannot be built.
 */
#include "app/navigation.h"

#include "app/account/character_selection.h"
#include "app/account/login_page.h"
#include "app/account/out_of_date.h"
#include "app/account/topic_loading_screen.h"
#include "app/shared_state/shared_state.h"
#include "dispatch/replace_level_screen.h"
#include "dispatch/worksheet_table.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/ui/message_box.h"
#include "menus/achivement_screen.h"
#include "menus/achivement_subject_screen.h"
#include "menus/level_screen_ice_land.h"
#include "menus/main_level_screen.h"
#include "menus/topic_choosers.h"

namespace zuvo::navigation {

using director::replaceScene;

// ---- The account

void toLogin() {
    replaceScene(Login_Page::createScene());
}

void toCharacterSelection() {
    replaceScene(Character_Selection::createScene());
}

void toOutOfDate() {
    replaceScene(Out_Of_Date::createScene());
}

void toSyllabusCheck(AfterSyllabusCheck target) {
    replaceScene(TopicLoadingScreen::createScene(target));
}

// ---- The menus

void toSubjectMap() {
    replaceScene(MainLevelScreen::createScene());
}

void toTopicChooser() {
    replaceScene(TopicLevelScreen::createScene());
}

void toWorksheetMap() {
    replaceScene(LevelScreen_IceLand::createScene());
}

void toReportSubjectChooser() {
    replaceScene(AchivementSubjectScreen::createScene());
}

void toReportTopicChooser() {
    replaceScene(AchivementLevelScreen::createScene());
}

void toCertificate() {
    replaceScene(AchivementScreen::createScene());
}

// Unlike toCertificate, this leaves the running scene alone and hands the caller a bare layer to
// own.
std::unique_ptr<Layer> certificate() {
    return std::make_unique<AchivementScreen>();
}

// ---- The worksheets

void toDispatcher(int number) {
    replaceScene(ReplaceLevelScreen::createScene(number));
}

// With parent_Timer at 0 the child lands on the subject map and the number is dropped; from 1
// upwards the dispatcher gets it.
void toWorksheetIfTimeLeft(int number) {
    parent_Timer < 1 ? toSubjectMap() : toDispatcher(number);
}

bool isWorksheet(int number) {
    return WorksheetTable::find(number) != nullptr;
}

// The build runs inside the try, so a WorksheetUnavailable thrown there arrives before any scene
// has been replaced. Other exceptions pass through to the caller. After the message, an empty
// selectedLevel leads to the subject map, any other to the worksheet map.
void toActivity(const std::function<ScenePtr()>& build, Seconds fade) {
    try {
        replaceScene(build(), fade);
    } catch (const WorksheetUnavailable& fault) {
        log::warning("Worksheet {} is not available: {}", worksheetId, fault.what());
        showMessage("This worksheet is not available.", "Note");
        selectedLevel.empty() ? toSubjectMap() : toWorksheetMap();
    }
}

}  // namespace zuvo::navigation
