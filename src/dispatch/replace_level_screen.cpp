#include "dispatch/replace_level_screen.h"

#include "app/navigation.h"
#include "app/shared_state/shared_state.h"
#include "dispatch/activities.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace zuvo {

ScenePtr ReplaceLevelScreen::createScene(int number) {
    return makeScene<ReplaceLevelScreen>(number);
}

ReplaceLevelScreen::ReplaceLevelScreen(int number) : worksheetNumber_(number) {
    Texture::purgeCache();
    add<Sprite>("splashScreen.png").at(frame::centre);
    log::debug("Which Level You Selected == {}", number);
    input::setEnabled(true);
    after(0.5, &ReplaceLevelScreen::openWorksheet);
}

void ReplaceLevelScreen::openWorksheet() {
    // An activity's gate opens when it is gone, but a menu that we left had the rest of its last frame to
    // switch input off.
    input::setEnabled(true);
    Texture::purgeCache();  // the splash goes with this scene
    switch (worksheetNumber_) {
        case menuNumber::subjectMap: return navigation::toSubjectMap();
        case menuNumber::topicChooser: return navigation::toTopicChooser();
        case menuNumber::reportTopicChooser: return navigation::toReportTopicChooser();
    }
    const WorksheetEntry* entry = WorksheetTable::find(worksheetNumber_);
    navigation::toActivity(
        [this, entry] {
            if (!entry) throw WorksheetUnavailable("worksheets.tsv has no row for it");
            return createActivity(entry->activity, drawArguments(*entry),
                                  Worksheet(worksheetNumber_, subtopicWorksheets));
        },
        entry && entry->fade ? 0.1 : 0, worksheetNumber_);
}

}  // namespace zuvo
