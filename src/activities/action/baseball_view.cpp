/*
 * Dresses the shared bat and ball game as baseball: it builds the ground, the players and the
 * labels, and gives BatAndBallGame a form with timings and three callbacks. The game decides when
 * a ball comes and whether a swing counts; bowl, hit and miss then move the ball, its shadow, the
 * batsman and the result label. The answer's ball also has a hidden streak, which followTheBall
 * moves along and hit shows. streak_ and trailed_ are shared by these steps and have to be cleared
 * when their nodes go.
 */
#include "activities/action/baseball_view.h"

#include <array>

#include "app/hud/activity_feedback.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int streakTag = 999;

}  // namespace

ScenePtr Baseball_View::createScene(const ActivityKey& key, int hits, Worksheet worksheet) {
    const ActivityData data = ActivityData("baseBall_view.plist")[key];
    return makeScene<Baseball_View>(std::move(worksheet), readBatAndBallEntry(data, "Target_Font_Size"),
                                    hits);
}

Baseball_View::Baseball_View(Worksheet worksheet, const BatAndBallEntry& entry, int hits)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "CricketView").slideGuideIn(670).z(100).hideCharacter()),
      background_(addScenery()),
      game_([&]() -> BatAndBallGame& {
          // The players come first, so that the form's callbacks find batsman_, ballShadow_ and
          // resultLabel_ set. This works because game_ is declared last: the null initialisers of
          // those pointers have already run and cannot wipe what addPlayers stores.
          addPlayers(entry);
          return add<BatAndBallGame>(*this, hud_, background_, form(), entry, hits);
      }()) {
    sayInstruction(*this, "let’s play baseball and hit the correct answer.ogg", 1.5);
    everyFrame(&Baseball_View::followTheBall);
}

BatAndBallForm Baseball_View::form() {
    // By the times in bowl, a ball sets off at 0.3 s and is gone at 2.55 s for side 1 or 2.3 s for
    // the other. The window from 1.0 to 1.5 s lies within both flights.
    return {.ballStart = {535, 320},
            .ballScale = 0.1F,
            .ballZ = 1,
            .ballFont = "arial.ttf",
            .windowOpens = 1.0,
            .windowCloses = 1.5,
            .bowl = [this](Node& ball, int type, int side,
                           const Action& leave) { bowl(ball, type, side, leave); },
            .hit = [this](Node& ball, int side, bool last) { hit(ball, side, last); },
            .miss = [this](int side) { miss(side); }};
}

// Everything is at the layer's z of 0, drawn in the order added.
Sprite& Baseball_View::addScenery() {
    Sprite& background = add<Sprite>("Bamboo_jump_bg.jpg").at(frame::centre);
    // Both clouds start again from the same x: -200 + 1300 and -400 + 1500 are both 1100.
    addCloud(*this, {-200, 716}, 1300, 17);
    addCloud(*this, {-400, 716}, 1500, 20);
    addBirds();
    add<Sprite>("Foot_boll_Light.png").at({166, 707});
    add<Sprite>("Foot_boll_Light.png").at({896, 701}).flipX(true);
    add<Sprite>("Base_Ball_Ground.png").at({512, 181});
    add<Sprite>("Foot_boll_Stadiyam_Up.png").at({512, 520});
    add<Sprite>("Foot_boll_Display.png").at({911, 556});
    add<Sprite>("Foot_boll_Light_Effect.png").at({184, 650});
    add<Sprite>("Foot_boll_Light_Effect.png").at({875, 641}).flipX(true);
    return background;
}

// Each bird draws its size, its pause, its speed, its way and where it starts again once, when it is made.
void Baseball_View::addBirds() {
    constexpr std::array<Vec2, 3> starts{Vec2{1174, 665}, Vec2{1224, 685}, Vec2{1274, 710}};
    std::array<Skeleton*, 3> birds{};
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const double drawn = rng::arc4random();
        Skeleton& bird = add<Skeleton>("Birds.json", "Birds.atlas").at(starts[index]);
        // The draw divided by its largest value lies between 0 and 1, which gives a scale from
        // 0.05 to 0.1.
        bird.scale(static_cast<float>(0.05 + 0.05 * drawn / 4294967295.0));
        const int wait = randomInt(0, 2);
        const int time = randomInt(8, 14);
        // Even the shortest way takes a bird from the rightmost start past the left edge: 1274 -
        // 1350 = -76.
        const int distance = randomInt(-1500, -1350);
        const Vec2 again = starts[static_cast<std::size_t>(randomInt(0, 2))];
        bird.run(forever(delay(wait), moveBy(time, {distance, 0}), place(again)));
        birds[index] = &bird;
    }
    birds[0]->loop("Fly");
    birds[1]->loop("Fly_EB");
    birds[2]->loop("Fly");
}

void Baseball_View::addPlayers(const BatAndBallEntry& entry) {
    ballShadow_ = &add<Sprite>("cricket_ball_shadow.png").at({535, 220}).scale(0);
    batsman_ = &add<Skeleton>("Cricket_view_Boy.json", "Cricket_view_Boy.atlas").at({445, 2}).scale(0.4);
    batsman_->play("BB_Tap_1", Loop::yes, 2);
    add<Label>(entry.question, "arial.ttf", entry.questionSize)
        .colour({9, 68, 133})
        .at({903, 510})
        .run(forever(scaleTo(0.2, 1.05), scaleTo(0.2, 1.0)));
    resultLabel_ = &add<Label>("", "COOPBL_0.TTF", 100).shadow(colours::black, {2, -2}).at(frame::centre);
}

void Baseball_View::bowl(Node& ball, int type, int side, const Action& leave) {
    // The streak is made at the bowl but hidden, since a visible one would give the answer away
    // before the swing.
    if (type == BatAndBallGame::answerType) {
        removeStreak();
        streak_ = &add<MotionStreak>(MotionStreak::Look{0.15, 15, 7, colours::white, "dummy_dot.png"});
        streak_->tag(streakTag).at(ball.position()).hide();
        trailed_ = &ball;
    }
    // `leave` ends by removing the ball, so the step after it compares the address and reads
    // nothing from the ball. The test keeps a ball without a trail from taking away another's
    // streak.
    const Action gone = sequence(leave, [this, &ball] {
        if (trailed_ != &ball) return;
        trailed_ = nullptr;
        removeStreak();
    });
    // One shadow serves all the balls. It appears 0.1 s after the ball sets off, and at the end
    // goes back to its start at scale 0, ready for the next bowl.
    Sprite& shadow = *ballShadow_;
    shadow.stopActions();
    if (side == 1) {
        ball.run(delay(0.3),
                 together(scaleTo(2.0, 0.75), sequence(moveTo(1.5, {560, 100}), moveTo(0.75, {560, -150}))),
                 gone);
        shadow.run(
            delay(0.4), [&shadow] { shadow.scale(0.25, 1); }, moveTo(2.0, {560, -150}), place({535, 220}),
            [&shadow] { shadow.scale(0); });
    } else {
        ball.run(delay(0.3), together(scaleTo(2.0, 0.75), bezierTo(2.0, {590, 277}, {540, 220}, {545, -150})),
                 gone);
        // The ball's curve with its first two points 100 lower, as the shadow also starts 100
        // below the ball. Both end at {545, -150}.
        shadow.run(
            delay(0.4), [&shadow] { shadow.scale(0.25, 1); },
            bezierTo(2.0, {590, 177}, {540, 120}, {545, -150}), place({535, 220}),
            [&shadow] { shadow.scale(0); });
    }
}

// The trail rides on the answer's ball, seen only once it is hit.
void Baseball_View::followTheBall() {
    if (streak_ && trailed_) streak_->at(trailed_->position());
}

// Does nothing without a streak. Clearing the pointer keeps followTheBall from moving a removed
// node.
void Baseball_View::removeStreak() {
    if (!streak_) return;
    streak_->remove();
    streak_ = nullptr;
}

void Baseball_View::showResult(const std::string& text) {
    resultLabel_->text(text);
    // Steps left over from an earlier result could hide the new text too soon. The new run takes
    // 0.8 + 1.0 + 0.4 = 2.2 s.
    resultLabel_->stopActions();
    resultLabel_->run(delay(0.8), appear(), blink(1.0, 2), delay(0.4), disappear());
}

void Baseball_View::hit(Node& ball, int side, bool /*last*/) {
    showResult("Home Run");
    if (streak_) {
        MotionStreak& streak = *streak_;
        streak.show().run(delay(1.0), [this, &streak] {
            if (streak_ == &streak) removeStreak();
        });
    }
    const bool left = side == 1;
    const std::string stroke = left ? "BB_Tap_4" : "BB_Tap_3";
    batsman_->clearTracks()
        .play(stroke + "_Start")
        .then(stroke + "_Happy")
        .then(stroke + "_End")
        .then("BB_Tap_1");

    const Vec2 landing = left ? Vec2{randomInt(260, 360), randomInt(455, 510)}
                              : Vec2{randomInt(200, 385), randomInt(380, 425)};
    // The game has stopped the ball's actions, and with them the cleanup given in bowl, so the
    // ball is let go and removed here. trailed_ is cleared before removeSelf because followTheBall
    // reads the ball's position every frame.
    ball.run(
        together(scaleTo(1.0, 0), jumpTo(0.8, landing, 220, 1)),
        [this, &ball] {
            if (trailed_ == &ball) trailed_ = nullptr;
        },
        removeSelf());
    after(0.6, &Baseball_View::praiseAnswer);
}

// The ball is left alone here: it flies on and leaves by the actions from bowl.
void Baseball_View::miss(int side) {
    showResult("Strike");
    const std::string stroke = side == 1 ? "BB_Tap_2" : "BB_Tap_3";
    batsman_->clearTracks()
        .play(stroke + "_Start")
        .then(stroke + "_Sad")
        .then(stroke + "_End")
        .then("BB_Tap_1");
}

// After the last hit he turns about for joy, and a second later the play ends.
void Baseball_View::praiseAnswer() {
    // The qualified name calls the shared function; the plain one would call this method again.
    zuvo::praiseAnswer();
    if (!game_.lastHit()) return;
    batsman_->play("BB_All_Around");
    // A swing counts until 1.5 s after the bowl, so the play ends at 1.5 + 0.6 + 1.0 = 3.1 s at
    // the latest, before another ball is due at 4 s.
    after(1.0, &Baseball_View::endPlay);
}

void Baseball_View::endPlay() {
    hud_.completeNow();
}

}  // namespace zuvo
