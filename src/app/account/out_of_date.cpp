/*
 * Empties the stored class name and saves as soon as the screen is built, before any tap. From
 * then on the button is the one way forward: a tap answers with a sound and a press, and the store
 * page follows half a second later.
 */
#include "app/account/out_of_date.h"

#include "app/pulse.h"
#include "app/server/settings.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/host/host.h"
#include "engine/input/input.h"

namespace zuvo {

ScenePtr Out_Of_Date::createScene() {
    return makeScene<Out_Of_Date>();
}

Out_Of_Date::Out_Of_Date() {
    preferences::setText(pref::classname_data, "");
    preferences::save();

    add<Sprite>("main_level_screen_background.png").at(frame::centre);
    add<Sprite>("OutOfDateAndroidBG.png").at(frame::centre);
    downloadButton_ = &add<Button>("OutOfDateDownloadButton.png", member(&Out_Of_Date::downloadAction))
                           .at({512, 29.5})
                           .run(forever(scaleTo(0.3, 1.1), scaleTo(0.3, 1)));
    input::setEnabled(true);
}

void Out_Of_Date::downloadAction() {
    playTapSound();
    // The endless scaling drives the same scale as the press pulse, so it has to end before the
    // pulse starts.
    downloadButton_->stopActions();
    downloadButton_->run(pulse(0.95));
    run(delay(0.5), member(&Out_Of_Date::gotoStore));
}

void Out_Of_Date::gotoStore() {
    host().openUrl(storePage);
}

}  // namespace zuvo
