/*
 * Fills a rippling pool with sixteen tubes and their toys, and leaves the judging to a
 * TapAllMatchesGame. As the game is built it calls addToy and addBoard, which hang the tubes on
 * the water and the board on the screen; the constructor then lets the toys grow in one by one and
 * tints the pearls. Later the game calls showFound for a find and the two lambdas in form() for a
 * wrong toy and for a tap on the board.
 */
#include "activities/action/swiming_pool_view.h"

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int toyCount = 16;
constexpr float toyWordSize = 100;
constexpr float boardWordSize = 80;

// In the water's own space, whose origin is its lower left corner.
constexpr Vec2 slotPositions[toyCount] = {
    {305, 129}, {517, 97},  {712, 158}, {206, 231}, {415, 243}, {632, 252}, {843, 246}, {134, 347},
    {350, 362}, {573, 366}, {790, 370}, {806, 491}, {579, 482}, {375, 489}, {180, 484}, {504, 592}};

const Colour labelColours[] = {colours::red,   {126, 6, 6},   colours::orange, colours::yellow,
                               {233, 29, 168}, colours::blue, {40, 40, 40}};

// Only the height changes, between 95 and 100 percent of the record's, and it goes on until the
// node's actions are stopped.
Action pulse(Vec2 scale) {
    return forever(scaleTo(0.2, scale.x, scale.y * 0.95F), scaleTo(0.2, scale.x, scale.y));
}

Action spin(Vec2 scale) {
    return together(rotateBy(0.4, 360), sequence(scaleTo(0.2, 0), scaleTo(0.2, scale.x, scale.y)));
}

// Three stretches, leaning one way, then the other, then upright.
Action wobble(Vec2 scale) {
    std::vector<Action> leans;
    // The angles are absolute, so the last one, 0, leaves the toy upright. Each stretch takes 0.15
    // + 0.15 seconds, as long as its lean, and the whole wobble 0.9.
    for (const float angle : {-15.F, 15.F, 0.F}) {
        leans.push_back(
            together(sequence(scaleTo(0.15, scale.x, scale.y * 1.1F), scaleTo(0.15, scale.x, scale.y)),
                     rotateTo(0.3, angle)));
    }
    return sequence(std::move(leans));
}

}  // namespace

ScenePtr SwimingPoolView::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<SwimingPoolView>(
        std::move(worksheet), key,
        readTapAllMatchesEntry(ActivityData("swimmingPool.plist")[key], key, form()));
}

TapAllMatchesForm SwimingPoolView::form() {
    // The constructor replaces the three empty hooks but not celebrate. That one is a lambda that
    // does nothing, since the game calls it after the last find without checking whether it is
    // set.
    return {.toyCount = toyCount,
            .toyFallback = {138, 50},
            .boardFallback = {50, 560},
            .toyWordSize = toyWordSize,
            .boardWordSize = boardWordSize,
            .phonicsPrefixes = {"PHONICS_"},
            .addToy = {},
            .addBoard = {},
            .showFound = {},
            .showWrong =
                [](MatchToy& toy) {
                    audio::play(toy.record.sound);
                    // settle comes last, so the toy stays marked as turning for the whole wobble.
                    toy.answer->run(wobble(toy.record.scale), [&toy] { TapAllMatchesGame::settle(toy); });
                },
            .spinBoard =
                [](MatchBoard& board) {
                    const Vec2 scale = board.record.scale;
                    // tapBoard has stopped the old pulse, so a new one follows the spin. settle
                    // has to stand before it: the pulse never ends, and a step after it would
                    // never be reached.
                    board.answer->run(
                        spin(scale), [&board] { TapAllMatchesGame::settle(board); }, pulse(scale));
                },
            .celebrate = [] {},
            .boardTapSound = "Tap Button.ogg",
            .praiseSpeaksTarget = false};
}

// The order of the members matters: the water hangs on the pool, and the tubes hang on the water
// as soon as game_ is built, so both must exist before it.
SwimingPoolView::SwimingPoolView(Worksheet worksheet, const ActivityKey& key, const TapAllMatchesEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "SwimingPoolView").z(100).hideCharacter()),
      pool_(addPool()),
      water_(pool_.add<Sprite>("Swimming_Pool_water.png").at(frame::centre)),
      starParticle_(add<Particles>("sparkles (1).plist").stop().z(50)),
      game_([&]() -> TapAllMatchesGame& {
          add<Sprite>("Swimming_Pool_chair_popup.png").at({53, 600}).z(20);
          TapAllMatchesForm described = form();
          described.addToy = member(&SwimingPoolView::addToy);
          described.addBoard = member(&SwimingPoolView::addBoard);
          described.showFound = member(&SwimingPoolView::showFound);
          return add<TapAllMatchesGame>(*this, hud_, std::move(described), entry);
      }()) {
    for (std::size_t index = 0; index < game_.toys().size(); ++index) {
        const MatchToy& toy = game_.toys()[index];
        // addToy left the toys with no height; here each rises to its full scale, 0.2 seconds
        // after the one before. Toy 15 starts at 3 seconds.
        toy.answer->run(delay(static_cast<double>(index) * 0.2),
                        scaleTo(0.4, toy.record.scale.x, toy.record.scale.y).eased(ease::backOut));
    }
    // Needs the finished game, both for its toys and to ask which of them match.
    colourPearls(key);
    sayInstruction(*this, "select the right answer.ogg");
}

// The water and all that floats on it ripple; the deck around it stays still.
WaveGrid& SwimingPoolView::addPool() {
    add<Sprite>("Swimming_Pool_background.jpg").at(frame::centre).z(0);
    // What is to ripple has to be a child of this grid, as water_ is; the background is added to
    // the screen instead.
    return add<WaveGrid>(Rect{{-200, -200}, {1250, 1000}}, 10, 10).waves(10, 1, 7).z(0);
}

void SwimingPoolView::addToy(MatchToy& toy, int /*index*/, int slot) {
    const PickObject& record = toy.record;
    // The tube is a child of the water, so its slot position counts in the water's space and it
    // moves with the waves.
    Sprite& tube = water_.add<Sprite>("Swimming_Pool_tube.png").at(slotPositions[slot]).z(10);
    toy.holder = &tube;
    toy.picture = &tube.add<Sprite>(record.word ? "Apple.png" : record.name);
    toy.word = &tube.add<Label>(record.word.value_or(""), "COOPBL_0.TTF", toyWordSize)
                    .shadow(colours::black, {2, -2})
                    .dimensions({400, 0})
                    .align(Align::centre)
                    .colour(labelColours[randomInt(0, 6)]);
    for (Node* form : {static_cast<Node*>(toy.picture), static_cast<Node*>(toy.word)}) {
        // The anchor at the foot keeps the lower edge in place when the height changes, so a toy
        // rises out of its tube and sinks back into it.
        form->at(record.position).anchor({0.5, 0}).scale(record.scale.x, record.scale.y).tag(record.tag);
    }
    showOneForm(toy);
    // Flat until the constructor's action raises it. This must follow showOneForm, which settles
    // what answer points to.
    toy.answer->scale(record.scale.x, 0);
}

void SwimingPoolView::addBoard(MatchBoard& board) {
    const PickTarget& record = board.record;
    // The picture stands 22 higher than the word would: for a record at {50, 560} the picture is
    // at {50, 582} and the word at {50, 560}.
    board.picture = &add<Sprite>(record.word ? "Apple.png" : record.name).at(record.position + Vec2{0, 22});
    board.word = &add<Label>(record.word.value_or(""), "COOPBL_0.TTF", boardWordSize)
                      .shadow(colours::black, {2, -2})
                      .dimensions({400, 0})
                      .align(Align::centre)
                      .at(record.position);
    for (Node* form : {static_cast<Node*>(board.picture), static_cast<Node*>(board.word)}) {
        form->anchor({0.5, 0}).scale(record.scale.x, record.scale.y).tag(record.tag).z(50);
    }
    showOneForm(board);
    board.answer->run(pulse(record.scale));
}

void SwimingPoolView::showFound(MatchToy& toy, int /*index*/) {
    toy.answer->run(scaleTo(0.2, toy.record.scale.x, 0).eased(ease::backIn));
    // All finds share this one emitter, so a quick second find moves it on to the new tube.
    starParticle_.at(toy.holder->position()).restart();
}

// White pearls take a colour: the wanted one that of the key, the others one of three more.
void SwimingPoolView::colourPearls(const ActivityKey& key) {
    const bool red = key == "RED_PEARL";
    // With any other key the toys and the board keep their own colours.
    if (!red && key != "YELLOW_PEARL") return;
    const Colour wanted = red ? colours::red : colours::yellow;
    const Colour other = red ? colours::yellow : colours::red;
    for (std::size_t index = 0; index < game_.toys().size(); ++index) {
        const MatchToy& toy = game_.toys()[index];
        // The index is the toy's place in the entry, not its slot. Among those that do not match,
        // 0 and 6 take the other colour, as even is tested first, 3 and 9 turn blue, and 1 and 5
        // green. None of them can get the wanted colour.
        const Colour colour = game_.matches(toy) ? wanted
                              : index % 2 == 0   ? other
                              : index % 3 == 0   ? colours::blue
                                                 : colours::green;
        toy.answer->tint(colour);
    }
    game_.board().answer->tint(wanted);
}

}  // namespace zuvo
