/*
 * Implements the app's Navigator interface on top of the concrete screens. Callers reach it
 * through screenNavigator() and get back a newly created scene, which they must put on the stage
 * themselves, since nothing here touches the director.
 */
#include "navigation/screen_navigator.h"

#include "app/account/character_selection.h"
#include "app/account/login_page.h"
#include "app/account/out_of_date.h"
#include "app/account/topic_loading_screen.h"
#include "dispatch/replace_level_screen.h"
#include "dispatch/worksheet_table.h"
#include "menus/achivement_screen.h"
#include "menus/achivement_subject_screen.h"
#include "menus/level_screen_ice_land.h"
#include "menus/main_level_screen.h"
#include "menus/topic_choosers.h"

namespace zuvo {
namespace {

// Holds no state of its own, so one instance can serve the whole app and calls may come in any
// order.
class ScreenNavigator final : public Navigator {
public:
    ScenePtr login() override { return Login_Page::createScene(); }
    ScenePtr characterSelection() override { return Character_Selection::createScene(); }
    ScenePtr outOfDate() override { return Out_Of_Date::createScene(); }
    ScenePtr syllabusCheck(AfterSyllabusCheck target) override {
        return TopicLoadingScreen::createScene(target);
    }
    ScenePtr subjectMap() override { return MainLevelScreen::createScene(); }
    ScenePtr topicChooser() override { return TopicLevelScreen::createScene(); }
    ScenePtr worksheetMap() override { return LevelScreen_IceLand::createScene(); }
    ScenePtr reportSubjectChooser() override { return AchivementSubjectScreen::createScene(); }
    ScenePtr reportTopicChooser() override { return AchivementLevelScreen::createScene(); }
    ScenePtr certificateScreen() override { return AchivementScreen::createScene(); }
    ScenePtr dispatcher(int number) override { return ReplaceLevelScreen::createScene(number); }
    // Gives the bare layer for use inside another scene, whereas certificateScreen() wraps the
    // certificate in a scene of its own.
    std::unique_ptr<Layer> certificate() override { return std::make_unique<AchivementScreen>(); }
    bool isWorksheet(int number) override { return WorksheetTable::find(number) != nullptr; }
};

}  // namespace

// The navigator is created on the first call and lives until the program ends, so the reference
// may be kept.
Navigator& screenNavigator() {
    static ScreenNavigator navigator;
    return navigator;
}

}  // namespace zuvo
