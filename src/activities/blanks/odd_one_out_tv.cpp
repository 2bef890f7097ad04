/*
 * Sets up one key of the odd-one-out game on four screens: background, a title that grows in and a
 * watching figure. OddOneOutGame runs the play and calls back through look() for the figure's
 * gesture on a right tap and for the next key's scene.
 */
#include "activities/blanks/odd_one_out_tv.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {

ScenePtr odd_one_out_tv::createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet) {
    return makeKeyListScene<odd_one_out_tv>(keys, index, std::move(worksheet), "odd_one_tv.plist",
                                            readOddOneOutEntry);
}

// The game is given its own copy of the entry, so entry.title can still be read for the label
// below.
odd_one_out_tv::odd_one_out_tv(Worksheet worksheet, KeyListWalker keys, const OddOneOutEntry& entry)
    : keys_(std::move(keys)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "odd_one_out_tv").z(1000).slideGuideIn(670).hideCharacter()),
      watcher_(add<Skeleton>("Back_Remote_Charcter.json", "Back_Remote_Charcter.atlas").at({886, -50}).z(2)),
      game_(add<OddOneOutGame>(*this, hud_, look(), keys_, entry)) {
    add<Sprite>("Odd_One_Out_1_background.jpg").at(frame::centre).z(1);
    // The title alone: an asterisk before it read as a stray mark.
    add<Label>(entry.title, "cars.ttf", entry.titleSize)
        .anchor({0, 0})
        .at({15, 560})
        .colour({77, 16, 9})
        .z(1)
        .scale(0)
        .run(scaleTo(1.0, 1));
    watcher_.loop("Idle");
}

OddOneOutLook odd_one_out_tv::look() {
    // With onBoards left false the game reads covers, one for each column. No finale and no answer
    // to a wrong tap are set, and the game tests for both before it calls them.
    return {.columns = {{{142, 478}, {384, 478}, {619, 478}, {864, 478}}},
            .covers = {{{136, 479}, {381, 479}, {621, 479}, {863, 479}}},
            .hintAt = 2.0,
            .voiceAtDemonstration = 0.2,
            .nextKeyAfter = 2.5,
            .right = [this] { watcher_.clearTracks().play("Tap").thenLoop("Idle"); },
            .nextKey = [this] { return keys_.next<odd_one_out_tv>(worksheet_); }};
}

}  // namespace zuvo
