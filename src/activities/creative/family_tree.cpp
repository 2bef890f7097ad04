/*
 * Each picture is added twice from the same file: once at 0.6 scale in the row, to be dragged, and
 * once hidden on the tree, where its box is the target of the drop. A touch goes through pickUp,
 * the drag and drop, which either sends the picture back with an error or fixes it on the tree and
 * sets its flag in placed_. A delayed check then ends the game once all the flags are set. The
 * table family and the arrays pictures_, places_ and placed_ share one index, the picture's number
 * less one.
 */
#include "activities/creative/family_tree.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/audio.h"

namespace zuvo {
namespace {

struct FamilyPicture {
    Vec2 inTheRow;
    Vec2 onTheTree;
    const char* praise;
};

// The order is tied to the file names: the entry at index 0 belongs to tree_obj1, the one at index
// 8 to tree_obj9. Moving an entry gives its places and praise to another picture.
constexpr std::array<FamilyPicture, family_tree::pictures> family{{{{60, 43}, {228, 362}, "amzing.ogg"},
                                                                   {{180, 43}, {293, 510}, "perfect.ogg"},
                                                                   {{300, 43}, {739, 514}, "wow.ogg"},
                                                                   {{420, 43}, {166, 510}, "Well_Done.ogg"},
                                                                   {{540, 43}, {859, 517}, "Thank_You.ogg"},
                                                                   {{660, 43}, {518, 191}, "So Good.ogg"},
                                                                   {{780, 43}, {801, 361}, "Well_Done.ogg"},
                                                                   {{900, 43}, {374, 176}, "perfect.ogg"},
                                                                   {{985, 43}, {667, 179}, "amzing.ogg"}}};
constexpr float inTheRowScale = 0.6f;
constexpr int heldZ = 7;

}  // namespace

ScenePtr family_tree::createScene(Worksheet worksheet) {
    return makeScene<family_tree>(std::move(worksheet));
}

family_tree::family_tree(Worksheet worksheet)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "").slideGuideIn(660).z(100).hideCharacter()),
      drag_(heldZ, Grip::centred) {
    audio::play("let\u2019s learn about our family.ogg");
    for (const char* picture : {"Make_Family_Tree_Play_Area_BG_mftpa_morvel.png",
                                "Make_Family_Tree_Play_Area_BG_Panle_mftpa_morvel.png",
                                "Make_Family_Tree_Play_Area_Tree_mftpa_morvel.png"}) {
        add<Sprite>(picture).at(frame::centre).z(0);
    }
    for (int number = 1; number <= pictures; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        const std::string file = fmt::format("tree_obj{}_mmftr_morvel.png", number);
        pictures_[index] = &add<Sprite>(file).scale(inTheRowScale).at(family[index].inTheRow).z(0);
    }
    for (int number = 1; number <= pictures; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // It stays hidden for the whole game, since the dragged picture itself ends up on this
        // spot.
        places_[index] = &add<Sprite>(fmt::format("tree_obj{}_mmftr_morvel.png", number))
                              .hide()
                              .at(family[index].onTheTree)
                              .z(0);
    }
    listen({.began = member(&family_tree::pickUp),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&family_tree::drop)});
}

// Of two pictures under the finger, the later in the row is taken.
void family_tree::pickUp(const Touch& touch) {
    // A second finger is ignored while a picture is held.
    if (drag_.held()) return;
    Sprite* taken = nullptr;
    for (int number = 1; number <= pictures; ++number) {
        // A placed picture is skipped, so it cannot be pulled off the tree again.
        if (placed(number) || !picture(number).covers(touch.point)) continue;
        taken = &picture(number);
        audio::play("Tool_Sound.ogg");
    }
    if (taken) drag_.pickUp(*taken, touch);
}

void family_tree::drop(const Touch&) {
    const auto dropped = drag_.release();
    // Nothing was held, as when the touch began beside the row.
    if (!dropped) return;
    // Only sprites from pictures_ are ever given to drag_, so the search always finds one.
    const auto index =
        static_cast<std::size_t>(std::ranges::find(pictures_, &dropped->node) - pictures_.begin());
    Sprite& held = *pictures_[index];
    // It is enough that the boxes meet, and the held one is still at row scale here. Only the
    // picture's own place is tested, so a drop on another's place is wrong unless it also reaches
    // its own.
    if (!held.frameBox().meets(places_[index]->frameBox())) {
        hud_.countError();
        audio::play("ohono.ogg");
        held.at(family[index].inTheRow);
        return;
    }
    placed_[index] = true;
    held.scale(1);
    audio::play(family[index].praise);
    held.at(family[index].onTheTree);
    // Setting the check again would put it off; the one already due keeps its time.
    if (!pending(&family_tree::finishWhenAllPlaced)) after(0.6, &family_tree::finishWhenAllPlaced);
}

void family_tree::finishWhenAllPlaced() {
    // This runs after the early pictures too, and does nothing until the ninth flag is set.
    if (std::ranges::all_of(placed_, [](bool done) { return done; })) hud_.finish(0);
}

}  // namespace zuvo
