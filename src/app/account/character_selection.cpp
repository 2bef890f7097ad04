/*
 * Plays the choice of a companion as a chain of timed actions, each step started by the end of the
 * one before. Both figures fly through and land, the whole scene shakes, and the title unfolds;
 * only then does input open. A tap on a figure stores its name and closes input, the chosen one
 * walks to the middle and dances while the other flies off, and the subject map follows.
 */
#include "app/account/character_selection.h"

#include "app/navigation.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/preference_keys.h"
#include "app/sky.h"
#include "engine/input/input.h"

namespace zuvo {
namespace {

// A negative x with this scale mirrors a figure, which is how the girl is made to face the other
// way.
constexpr float figureScale = 0.45f;

// In from the side, through the middle, and up out of sight.
Action flight(float firstStopX, float turn, float topX) {
    // The parts add up to 0.5 + 1 + 1 + 2 = 4.5 seconds for either figure, so the callback on the
    // boy's flight can land them both.
    return sequence(delay(0.5), moveTo(1, {firstStopX, 178}),
                    together(rotateBy(1, turn), moveTo(1, {499, 310})), moveTo(2, {topX, 1500}));
}

void land(Skeleton& character, Vec2 position) {
    // Whatever is left of the flight must stop first, or it would carry the figure away from its
    // landing place. The scale and rotation set next undo the mirroring and the quarter turn of
    // the flight.
    character.stopActions();
    character.at(position).scale(figureScale).rotation(0).hide().play("Idle_Land").then("Tap_2_Hi");
    character.run(delay(0.1), appear());
}

void shake(Node& node, Vec2 distance) {
    // Each move is followed by its opposite, so the node ends where it began, after 5 x 0.2 = 1
    // second.
    node.run(repeat(5, moveBy(0.1, distance), moveBy(0.1, -distance)));
}

void walkToMiddle(Skeleton& character, Vec2 from, Action onArrival) {
    character.at(from).play("Side_Walk_2").run(moveTo(0.6, {519, 154}), std::move(onArrival));
}

void flyAway(Skeleton& character, Sprite& shadow, float turn) {
    character.play("Side_Fly_Start").thenLoop("Side_Fly");
    character.run(together(rotateBy(0.5, turn), moveTo(0.5, {518, 326})), moveBy(0.5, {0, 800}));
    shadow.run(scaleTo(0.6, 0));
}

void storeChoice(std::string_view name) {
    // Closed before anything else, so a second tap cannot choose the other figure while this one
    // walks and dances.
    input::setEnabled(false);
    preferences::setText(pref::Selected_Character, name);
    preferences::save();
}

}  // namespace

ScenePtr Character_Selection::createScene() {
    return makeScene<Character_Selection>();
}

Character_Selection::Character_Selection()
    : panelBack_(add<Sprite>("LC_Popup.png").at({518, 440})),
      rays_(add<Sprite>("LC_Rays.png").at({518, 364}).scale(0.7).run(forever(rotateBy(10, 360)))),
      title_(add<Sprite>("CharacterSelectionPanel.png").at({507, 641}).scale(1, 0)),
      boyShadow_(addShadow({350, 208})),
      girlShadow_(addShadow({680, 208})),
      boy_(addCharacter("Boy", {-720, 178})),
      girl_(addCharacter("Girl", {1550, 178})) {
    add<Sky>().z(-1);
    boy_.run(flight(150, -90, 169), member(&Character_Selection::landCharacters));
    girl_.scale(-figureScale, figureScale).run(flight(880, 90, 499));

    listen({.ended = member(&Character_Selection::choose)});
    input::setEnabled(false);
    // The landing comes at 4.5 seconds, the shake runs from 5 to 6 and the title is open at 6.5,
    // so touches open after the show. Lengthen a step and this delay may have to grow.
    after(8.0, &Character_Selection::enableTouches);
}

Sprite& Character_Selection::addShadow(Vec2 position) {
    // Zero width hides the shadow until its figure lands and it spreads sideways.
    return add<Sprite>("LC_CharacterSedow.png").at(position).scale(0, 1);
}

Skeleton& Character_Selection::addCharacter(const std::string& name, Vec2 position) {
    return add<Skeleton>(characterSkeletons.at(name)).at(position).scale(figureScale).loop("Side_Fly");
}

void Character_Selection::landCharacters() {
    land(boy_, {350, 178});
    land(girl_, {680, 178});
    boyShadow_.run(delay(0.1), scaleTo(0.5, 1));
    girlShadow_.run(scaleTo(0.5, 1), member(&Character_Selection::shakeWholePhase));
}

void Character_Selection::shakeWholePhase() {
    shake(*this, {0, 10});
    shake(panelBack_, {10, 10});
    shake(rays_, {10, -10});
    shake(title_, {-10, 10});
    shake(boy_, {10, 10});
    shake(girl_, {-10, 10});
    // The second of delay lets the title's own shake finish before it jumps and unfolds.
    title_.run(delay(1), together(scaleTo(0.5, 1).eased(ease::bounceOut), jumpBy(0.5, {0, 0}, 80, 1)));
}

void Character_Selection::enableTouches() {
    input::setEnabled(true);
}

void Character_Selection::choose(const Touch& touch) {
    // The boy is tested first and wins where the two overlap; a tap on neither does nothing, and
    // input stays open.
    if (boy_.covers(touch.point)) return chooseBoy();
    if (girl_.covers(touch.point)) chooseGirl();
}

void Character_Selection::chooseBoy() {
    storeChoice("Boy");
    walkToMiddle(boy_, {340, 154}, member(&Character_Selection::boyCharacterDance));
    boyShadow_.run(moveBy(0.6, {179, 0}));
    flyAway(girl_.scale(-figureScale, figureScale), girlShadow_, 90);
}

void Character_Selection::chooseGirl() {
    storeChoice("Girl");
    walkToMiddle(girl_.scale(-figureScale, figureScale), {686, 154},
                 member(&Character_Selection::girlCharacterDance));
    girlShadow_.run(moveTo(0.6, {512, 209}));
    flyAway(boy_, boyShadow_, -90);
}

void Character_Selection::boyCharacterDance() {
    dance(boy_, boyShadow_, {512, 185});
}

void Character_Selection::girlCharacterDance() {
    dance(girl_.scale(figureScale), girlShadow_, {520, 186});
}

void Character_Selection::dance(Skeleton& character, Sprite& shadow, Vec2 shadowPlace) {
    character.play("Tap_9_Dance").thenLoop("Happy_EB");
    // The slide lasts 0.6 seconds, as long as the walk, so it may still be running; it is stopped
    // before the shadow is put in its exact place.
    shadow.stopActions();
    shadow.at(shadowPlace);
    after(3.0, &Character_Selection::navigateToMainScreen);
}

void Character_Selection::navigateToMainScreen() {
    navigation::toSubjectMap();
}

}  // namespace zuvo
