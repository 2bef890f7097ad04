/*
 * Builds the cricket scene and animates what the bat-and-ball game decides. createScene reads the
 * entry, and the constructor adds scenery, question, batsman and stumps before it creates the
 * BatAndBallGame. The game receives a BatAndBallForm whose callbacks lead back to bowl, hit and
 * miss, so this view supplies the movement for each outcome. The batsman, the near stump and the
 * ball's shadow are single nodes used again for ball after ball, so the callbacks restart or
 * restore them instead of adding new ones.
 */
#include "activities/action/cricket_view.h"

#include <map>

#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr std::size_t longQuestion = 7;  // characters; a longer one is shown at a fixed size
constexpr float longQuestionSize = 40;
constexpr Colour boardEdge{40, 52, 96};

// Counts code points, not bytes: in UTF-8 the bytes after a character's first have the form
// 10xxxxxx and are left out. "é" takes two bytes and counts as one.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// From x 1198 the bird flies 1300 units left to -102, past the left edge, and is put back at its
// start only there, so the jump is not seen.
void addBird(Node& screen, Vec2 start) {
    screen.add<Skeleton>("Birds.json", "Birds.atlas")
        .loop("Fly_EB")
        .at(start)
        .scale(0.1)
        .run(forever(moveBy(12, {-1300, 0}), place(start)));
}

}  // namespace

ScenePtr Cricket_View::createScene(const ActivityKey& key, int hits, Worksheet worksheet) {
    const ActivityData data = ActivityData("Cricket_View.plist")[key];
    return makeScene<Cricket_View>(std::move(worksheet), key, readBatAndBallEntry(data, "Font_Size_3"), hits);
}

// Only an exact colour name gives a result; for other keys the question keeps its black and the
// balls stay untinted. White is the one entry whose two parts differ: grey on the board, true
// white on the ball.
std::optional<Cricket_View::ColourKey> Cricket_View::colourKeyOf(const ActivityKey& key) {
    static const std::map<std::string, ColourKey> keys{
        {"Blue", {colours::blue, colours::blue}},       {"Green", {colours::green, colours::green}},
        {"Orange", {colours::orange, colours::orange}}, {"Purple", {{128, 0, 128}, {128, 0, 128}}},
        {"Black", {colours::black, colours::black}},    {"White", {{166, 166, 166}, colours::white}},
        {"Pink", {{255, 192, 203}, {255, 192, 203}}},   {"Brown", {{165, 42, 42}, {165, 42, 42}}},
    };
    const auto found = keys.find(key);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

Cricket_View::Cricket_View(Worksheet worksheet, const ActivityKey& key, const BatAndBallEntry& entry,
                           int hits)
    : colourKey_(colourKeyOf(key)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "CricketView").slideGuideIn(660).z(500).hideCharacter()),
      background_(addScenery()),
      game_([&]() -> BatAndBallGame& {
          // Running inside game_'s initializer puts these nodes into the layer before the game.
          // game_ is declared after the three pointers, so they already have their nullptr
          // defaults when they are set here; if they were declared after game_, those defaults
          // would wipe them out again.
          addQuestion(entry);
          add<Sprite>("Stump.png").at({536, 338}).scale(0.4);
          batsman_ =
              &add<Skeleton>("Cricket_view_Boy.json", "Cricket_view_Boy.atlas").at({463, -5}).scale(0.6);
          batsman_->loop("Tap_1");
          nearStump_ = &add<Sprite>("Stump.png").at({546, 85}).scale(0.8);
          ballShadow_ = &add<Sprite>("cricket_ball_shadow.png").at({605, 285}).scale(0);
          return add<BatAndBallGame>(*this, hud_, background_, form(), entry, hits);
      }()) {
    if (!entry.hintSound.empty()) {
        add<HintVoice>(worksheet_, entry.hintSound, 10.0);
    } else {
        sayInstruction(*this, "it’s time to find the answer shown in the board,can you help.ogg", 1.5);
    }
}

BatAndBallForm Cricket_View::form() {
    // windowOpens follows bowl's timing: 0.3 s of waiting and 1.0 s of flight bring the ball to
    // the bat at 1.3 s. Change the two together. The callbacks hold this, so they must not be
    // called once the view is gone.
    return {.ballStart = {610, 400},
            .ballScale = 0.15F,
            .ballZ = 0,
            .ballFont = "GROBOLD.ttf",
            .windowOpens = 1.3,
            .windowCloses = 1.8,
            .bowl = [this](Node& ball, int type, int side,
                           const Action& leave) { bowl(ball, type, side, leave); },
            .hit = [this](Node& ball, int side, bool last) { hit(ball, side, last); },
            .miss = [this](int side) { miss(side); }};
}

// Everything is at the layer's z of 0, drawn in the order added.
Sprite& Cricket_View::addScenery() {
    Sprite& background = add<Sprite>("Truck_background_road.jpg").at(frame::centre);
    // Clouds and birds come before the ground and the stadium, which therefore cover them where
    // they overlap.
    addCloud(*this, {-200, 716}, 1300, 17);
    addCloud(*this, {-400, 716}, 1500, 20);
    for (const Vec2 start : {Vec2{1198, 711}, Vec2{1202, 672}, Vec2{1156, 691}}) addBird(*this, start);
    add<Sprite>("Foot_boll_Light.png").at({166, 707});
    add<Sprite>("Foot_boll_Light.png").at({896, 701}).flipX(true);
    add<Sprite>("Cricket_Ground.png").at(frame::centre);
    add<Sprite>("Foot_boll_Stadiyam_Up.png").at({512, 520});
    add<Sprite>("Foot_boll_Display.png").at({911, 556});
    add<Sprite>("Foot_boll_Light_Effect.png").at({184, 650});
    add<Sprite>("Foot_boll_Light_Effect.png").at({875, 641}).flipX(true);
    return background;
}

void Cricket_View::addQuestion(const BatAndBallEntry& entry) {
    // "Orange" has six characters and takes the entry's size; a question of seven or more takes
    // 40.
    const float size = characters(entry.question) >= longQuestion ? longQuestionSize : entry.questionSize;
    Label& question =
        add<Label>(entry.question, "BD_Cartoon_Shout.ttf", size).colour(colours::black).at({903, 510});
    // A colour's own name is shown in that colour; the pale ones (pink, the grey of white) need an edge to
    // read on the pale board.
    if (colourKey_) question.colour(colourKey_->board).outline(boardEdge, 3);
    question.run(forever(scaleTo(0.2, 0.9), scaleTo(0.2, 0.8)));
}

void Cricket_View::bowl(Node& ball, int type, int side, const Action& leave) {
    if (colourKey_) {
        ball.tint(type == BatAndBallGame::answerType ? colourKey_->answerBall
                  : type == 1                        ? colours::red
                                                     : colours::yellow);
    }
    // The ball crosses over after the bat: on side 1 it pitches at x 595 and ends at 445, on the
    // other at 545 and ends at 695. Both end at y -310, below the screen, before leave runs.
    const float x = side == 1 ? 595 : 545;
    const float drift = side == 1 ? -150 : 150;
    ball.run(delay(0.3), together(moveTo(1.0, {x, 190}), scaleTo(1.0, 0.35)), delay(0.1),
             together(scaleTo(1.5, 1.2), jumpBy(1.5, {drift, -500}, 150, 1)), leave);
    Sprite& shadow = *ballShadow_;
    // One shadow serves every ball, so the run of the previous ball is stopped first. Its times
    // keep step with the ball's: 0.4 + 0.9 s also make 1.3 s at the pitch, and both then take 0.1
    // + 1.5 s to leave.
    shadow.stopActions();
    shadow.run(
        delay(0.4), [&shadow] { shadow.scale(0.25, 1); }, moveTo(0.9, {x, 180}), delay(0.1),
        moveBy(1.5, {drift, -500}), place({605, 285}), [&shadow] { shadow.scale(0); });
}

// The batsman swings, looks glad and settles; the ball flies high to one side and lands in the field.
void Cricket_View::hit(Node& ball, int side, bool last) {
    const std::string stroke = side == 1 ? "Tap_3" : "Tap_2";
    batsman_->clearTracks().play(stroke + "_Start");
    StarCount::playAfter(*batsman_, stroke + "_Happy", 1.0, Loop::no);
    StarCount::playAfter(*batsman_, stroke + "_End", 2.0, Loop::no);
    StarCount::playAfter(*batsman_, "Tap_1", 2.6, Loop::yes);

    // A ball from side 1 lands on the left, any other on the right, clear of the batsman at x 463.
    const Vec2 landing{side == 1 ? randomInt(175, 450) : randomInt(680, 900), randomInt(435, 535)};
    ball.run(together(scaleTo(0.8, 0.15), jumpTo(0.8, landing, 220, 1)), removeSelf());
    // The praise starts 0.2 s before the ball lands.
    after(0.6, &Cricket_View::praiseAnswer);
    if (!last) return;
    hud_.completeNow();
}

void Cricket_View::miss(int side) {
    const std::string stroke = side == 1 ? "Tap_3" : "Tap_2";
    batsman_->clearTracks().play(stroke + "_Start");
    StarCount::playAfter(*batsman_, stroke + "_Sad", 0.5, Loop::no);
    StarCount::playAfter(*batsman_, stroke + "_End", 1.5, Loop::no);
    StarCount::playAfter(*batsman_, "Tap_1", 2.16, Loop::yes);
    nearStump_->picture("Stump_Out.png");
    after(1.5, &Cricket_View::changeStumpTexture);
}

// On the last hit the praise brings a second shower of stars.
void Cricket_View::praiseAnswer() {
    // The qualified name reaches the free function; without it the call would find this member and
    // recurse without end.
    zuvo::praiseAnswer();
    if (game_.lastHit()) hud_.rainStars();
}

void Cricket_View::changeStumpTexture() {
    nearStump_->picture("Stump.png");
}

}  // namespace zuvo
