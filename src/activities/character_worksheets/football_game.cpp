/*
 * Runs the play between a stream of balls and the companion. Once he has landed, `PassingItems`
 * calls `sendBall` for new balls, and touches on the screen go to it to be judged. It answers
 * through `shoot` or `kickAway`, which move the ball, animate the companion and return how long to
 * hold before play reopens. The form supplies the layout, the colours, the number of goals and
 * what winning leads to.
 */
#include "activities/character_worksheets/football_game.h"

#include "activities/common/entrance.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {

// `balls_` is built from the member `form_`, not from the parameter, which has been moved from by
// then; `form_` must therefore stay declared before `balls_`.
FootballGame::FootballGame(Layer& screen, StarCount& hud, Worksheet& worksheet, FootballForm form,
                           KeyPrefixVariant variant, ItemEntry entry)
    : screen_(screen),
      hud_(hud),
      form_(std::move(form)),
      balls_(add<PassingItems>(hud_, worksheet,
                               PassingItems::Description{
                                   .goal = form_.goals,
                                   .judgesEveryCarrierUnderTheFinger = true,
                                   .send = member(&FootballGame::sendBall),
                                   .right = [this](Node& ball, Vec2) { return shoot(ball); },
                                   .wrong = [this](Node& ball, Vec2) { return kickAway(ball); },
                                   .atGoal = form_.won,
                               })),
      variant_(variant),
      entry_(std::move(entry)),
      net_(addStadium(*this, form_.stadium)),
      character_(add<ActivityCharacter>().at({-50, 665}).scale(0.25).z(7)) {
    if (!variant_.phonics) addBoard();
    after(1.83, &FootballGame::landOnThePitch);
    screen_.listen({.began = [this](const Touch& touch) { balls_.touched(touch); }});
}

void FootballGame::addBoard() {
    add<Sprite>("Foot_boll_Display.png").at(form_.stadium.board).z(5);
    const ItemLook look{form_.stadium.boardPicture, form_.stadium.boardWord, [this](Label& word) {
                            word.colour(form_.boardWordColour).outline(anyOutlineColour(), 6);
                        }};
    for (const ItemKind kind : kindsOf(entry_.target)) {
        Node& target = addTarget(*this, kind, entry_.target, look).z(6);
        // The tints below are for pictures; a word keeps the colour that `look` gave it.
        if (kind == ItemKind::word) continue;
        if (variant_.hindi) target.tint(colours::red);
        if (variant_.colour) target.tint(footballColour(*variant_.colour));
    }
}

// An entry of neither type shows its words, and its pictures where it names any.
std::vector<ItemKind> FootballGame::kindsOf(const Item& item) const {
    // `kind()` answers picture for every type but 1, so other types must not reach it: an entry of
    // type 2 would lose its words.
    if (entry_.whichType == 0 || entry_.whichType == 1) return {entry_.kind()};
    if (item.namesAPicture()) return {ItemKind::picture, ItemKind::word};
    return {ItemKind::word};
}

// Sending starts from here and not from the constructor, so that no ball sets out before the
// companion has come.
void FootballGame::landOnThePitch() {
    land(character_, {544, 226}, {0.25, 0.25}).then("Idle");
    character_.idleEvery(randomInt(3, 5));
    balls_.startSending(3.0);
}

void FootballGame::sendBall() {
    const Item& item = ItemPickRule(entry_);
    auto& ball = add<Football>(item, variant_);
    balls_.carry(ball.tag(++ballsMade_), ball.right());
    // These balls are told apart by the tint or scale that their constructor set, so they carry
    // neither picture nor word.
    if (variant_.byColour || variant_.bySize) return;

    const Vec2 middle = ball.size().centre();
    const ItemLook look{middle, middle - Vec2{0, 10}, [this](Label& word) {
                            word.align(Align::centre, VerticalAlign::bottom).colour(form_.ballWordColour());
                            if (variant_.numberName) word.dimensions({130, 0});
                        }};
    // The kinds are asked of this ball's own item: in an entry of neither type, one ball may show
    // a picture and a word, and the next a word alone.
    for (const ItemKind kind : kindsOf(item)) {
        Node& shown = addItem(ball, kind, item, look);
        if (variant_.hindi && kind == ItemKind::picture) shown.tint(colours::red);
    }
}

// The delays follow the ball's path in `shootAt`: 0.5 seconds to the spot, 0.1 of rest and 0.4 to
// the net make 1.0. The net starts to shake just before that, at 0.9, and the praise comes at 1.0.
// Change the one and the other must follow. The cast holds because `sendBall` hands over nothing
// but footballs.
PassingItems::Reply FootballGame::shoot(Node& ball) {
    audio::play(entry_.rightSound);
    const int corner = randomInt(1, 3);
    static_cast<Football&>(ball).shootAt(corner);
    after(0.3, &FootballGame::kickWithJoy);
    after(0.9, [this, corner] { shakeNet(corner); });
    after(1.0, praiseAnswer);
    return {.reopenAfter = form_.holdAfterGoal};
}

void FootballGame::kickWithJoy() {
    rng::odd() ? kick("Tap_12_Foot_Ball_Left2", "Tap_1_jump")
               : kick("Tap_13_Foot_Ball_Right2", "Tap_11_Clap");
}

PassingItems::Reply FootballGame::kickAway(Node& ball) {
    // Half of the 1024 numbers count as left, an even chance. The same draw picks the gesture and
    // the ball's path, so that the two agree.
    const bool left = randomInt(1, 1024) <= 512;
    left ? kick("Tap_15_Foot_Ball_Left", "Tap_3_No") : kick("Tap_15_Foot_Ball_Right", "Sad");
    static_cast<Football&>(ball).kickAway(left);
    return {.reopenAfter = 1.0};
}

// Corners 1 to 3 pick the tracks "Tap1" to "Tap3", so the net moves where `shootAt` aimed.
void FootballGame::shakeNet(int corner) {
    net_.clearTracks().play("Tap" + std::to_string(corner)).thenLoop("Idle");
}

void FootballGame::kick(std::string_view gesture, std::string_view mood) {
    character_.clearTracks().play(gesture).thenLoop(mood);
    character_.idleEvery(randomInt(3, 5));
}

}  // namespace zuvo
