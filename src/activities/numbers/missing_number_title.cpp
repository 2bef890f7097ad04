/*
 * Adds the title for a level, worded for letters or numbers by the key, and at level 1 moves it
 * through the frame while the instruction is spoken.
 */
#include "activities/numbers/missing_number_title.h"

#include "engine/audio/audio.h"

namespace zuvo {

void dropTitle(Layer& screen, const MissingNumberRun& run, float stopY) {
    const bool letters = run.key.starts_with("ABCD_1");
    Label& title = screen
                       .add<Label>(letters ? "Select the missing letter" : "Select the missing number",
                                   "Marker Felt.ttf", 60)
                       .glow({255, 0, 255})
                       .shadow(colours::black, {2, -2})
                       .colour(colours::white)
                       .at({512, 1000})
                       .z(10);
    // Later levels still get the label, but hidden and without voice.
    if (run.level != 1) {
        title.hide().scale(0);
        return;
    }
    // It drops from 1 to 2 seconds, rests at `stopY` until 3.25 and is gone by 4.25; the voice
    // starts at 0.8, just before the drop.
    title.run(delay(1), moveTo(1, {512, stopY}).eased(ease::elasticOut(0.5)), delay(1.25),
              moveTo(1, {512, -384}).eased(ease::elasticIn(0.5)));
    screen.run(delay(0.8), [] { audio::play("Fill in blank with right answers.ogg"); });
}

}  // namespace zuvo
