/*
 * Runs a free colouring scene in which a drag paints with the colour of the pencil last tapped.
 * The constructor stacks the picture by z: white area at 0, paint at 1, background mask at 100,
 * outline at 200, then sky, pencils and character above. From there touches take over: a finger
 * coming down may change the selected pencil and the canvas colour, and its moves go to the
 * canvas, which now and then earns praise. The character needs no touch, as the end of its flight
 * calls jumpIn().
 */
#include "activities/creative/color_fill.h"

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"

namespace zuvo {
namespace {

constexpr float pencilX = 917;
// Listed from the top down and matched by index with pencilColour and pencils_, so pencil number 3
// stands at y 552 and paints {251, 60, 153}.
constexpr std::array<float, 9> pencilY{722, 637, 552, 467, 381, 297, 212, 128, 43};
constexpr std::array<Colour, 9> pencilColour{{{255, 255, 0},
                                              {0, 255, 0},
                                              {251, 60, 153},
                                              {255, 0, 0},
                                              {211, 84, 0},
                                              {129, 40, 240},
                                              {96, 53, 15},
                                              {51, 255, 249},
                                              {0, 0, 255}}};
constexpr float pencilScale = 0.7f;
constexpr Seconds praiseRest = 5;

Color_Fill::Entry readEntry(const ActivityData& data) {
    return {.white = data["Image_white"].touchablePicture(),  // its alpha is all there is to colour
            .outline = data["Image_outline"].text(),
            .position = {data["Posx"].real(), data["Posy"].real()}};
}

// Only the exact text "Girl" counts; a missing or different preference is treated as a boy.
bool girlChosen() {
    return preferences::getText(pref::Selected_Character) == "Girl";
}

}  // namespace

ScenePtr Color_Fill::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Color_Fill>(std::move(worksheet), readEntry(ActivityData("ColorZone.plist")[key]));
}

Color_Fill::Color_Fill(Worksheet worksheet, const Entry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "ColorFill")
               .z(10000)
               .slideGuideIn(670)
               .hideCharacter()
               .freePlay()),
      white_(add<Sprite>(entry.white).at(entry.position).z(0)),
      canvas_(add<PaintCanvas>(PencilSound::overPicture).z(1)),
      character_(add<ActivityCharacter>(IdleGestures::withClapAndJump)) {
    hud_.doneButton.at({80, 590});
    add<Sprite>(entry.outline).at(entry.position).z(200);
    addSky();
    addPencils();
    // Matches the starting value of selected_, which is 1, so the pencil that pulses is the one
    // that paints before any tap.
    canvas_.colour(pencilColour[0]);
    canvas_.soundArea(white_.frameBox());
    flyInCharacter();

    listen({.began = member(&Color_Fill::choosePencil),
            .moved = member(&Color_Fill::paint),
            .ended = [this](const Touch&) { canvas_.strokeEnded(); }});
    canvas_.maskBackground(*this, "Colore_1_Zoom_backgrouns.jpg", 100)
        .add<Sprite>(entry.white)
        .at(entry.position);
    sayInstruction(*this, "can you help me to colour this picture.ogg");
}

// Each round ends with a move of zero seconds back to the start, so the jump must happen out of
// sight. Both clouds therefore finish at x 1100 (-200 + 1300 and -400 + 1500), and the birds
// finish about 100 or more left of zero, for example 1198 - 1300 = -102.
void Color_Fill::addSky() {
    for (const auto& [start, distance, time] :
         {std::tuple{Vec2{-200, 716}, 1300.F, 17.0}, std::tuple{Vec2{-400, 716}, 1500.F, 20.0}}) {
        add<Sprite>("car_rep_step1_cloud1.png")
            .at(start)
            .scale(0.5)
            .z(800)
            .run(forever(moveBy(time, {distance, 0}), moveTo(0, start)));
    }
    for (const Vec2 start : {Vec2{1198, 711}, Vec2{1202, 672}, Vec2{1156, 691}}) {
        add<Skeleton>("Birds.json", "Birds.atlas")
            .loop("Fly_EB")
            .at(start)
            .scale(0.1)
            .z(750)
            .run(forever(scaleTo(0, 0.1), moveBy(12, {-1300, 0}), moveTo(0, start)));
    }
}

void Color_Fill::addPencils() {
    for (std::size_t index = 0; index < pencils_.size(); ++index) {
        const Vec2 place{pencilX, pencilY[index]};
        add<Sprite>("Pencile_Box.png").flipX(true).at(place).z(999);
        Sprite& body = add<Sprite>("Pencil_part_1.png").at(place).scale(pencilScale).rotation(90).z(1001);
        body.add<Sprite>("Pencil_part_2.png").at(body.size().centre()).z(-2).tint(pencilColour[index]);
        pencils_[index] = &body;
    }
    // Has to follow the loop, because pencil() dereferences pointers that are null until the loop
    // fills them.
    pulse(pencil(selected_));
}

void Color_Fill::pulse(Sprite& body) {
    body.run(forever(scaleTo(0.5, 0.8), scaleTo(0.5, pencilScale)));
}

void Color_Fill::flyInCharacter() {
    character_.loop("Side_Fly").at({1012, 554}).scale(-0.35F, 0.35F).z(1000);
    character_.run(moveTo(3, {-10, 554}), [this] { jumpIn(); });
}

void Color_Fill::choosePencil(const Touch& touch) {
    for (int number = 1; number <= static_cast<int>(pencils_.size()); ++number) {
        if (!pencil(number).covers(touch.point)) continue;
        // A pulse can be stopped at any size between 0.7 and 0.8, so the scale is put back by
        // hand; otherwise the old pencil would stay slightly enlarged.
        for (Sprite* body : pencils_) body->stopActions(), body->scale(pencilScale);
        playTapSound();
        selected_ = number;
        canvas_.colour(pencilColour[number - 1]);
        pulse(pencil(number));
        return;
    }
}

void Color_Fill::paint(const Touch& touch) {
    // stroke() must stand first in the condition: it lays the paint, and behind the praise flag it
    // would be skipped for the five seconds after each praise.
    if (canvas_.stroke(touch) && !praiseResting_) {
        praiseResting_ = true;
        after(praiseRest, &Color_Fill::allowPraise);
        praiseAnswer();
    }
}

void Color_Fill::jumpIn() {
    // The flight leaves the x scale at -0.35. A girl goes to +0.55 and so turns round during the
    // jump, while a boy goes to -0.55 and keeps facing the same way.
    const float facing = girlChosen() ? 1 : -1;
    character_.run(together(moveTo(1, {78, -20}), scaleTo(1, 0.55F * facing, 0.55F)));
    character_.clearTracks().play("Idle_Land").then("All_Around").then("Idle");
    character_.idleEvery(randomInt(3, 5));
}

}  // namespace zuvo
