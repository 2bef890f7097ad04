/*
 * Lays out twelve portholes and a board under a moving sea and lends their looks to a
 * TapAllMatchesGame, which judges the touches and counts the finds. createScene reads the entry
 * with the plain data of form(); the constructor takes form() again, fills in the hooks that need
 * a live screen and hands it to the game. From then on the game calls back through those hooks to
 * place the toys and the board, to show a find and to celebrate.
 */
#include "activities/action/submarine_view.h"

#include "app/hud/activity_feedback.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

constexpr int toyCount = 12;
constexpr float wordSize = 85;  // in a porthole and on the board

// Four in a row; the lower rows draw over the upper ones.
Vec2 slotPosition(int slot) {
    // Slots count from left to right and from the top row down: slot 6 is column 6 % 4 = 2 in row
    // 6 / 4 = 1, so it lies at {643, 190}.
    constexpr float columns[] = {128, 385, 643, 900};
    return {columns[slot % 4], 350 - 160 * (slot / 4)};
}
int rowOrder(int slot) {
    // The three rows get 20, 30 and 40, all above the scenery, which stays at 3 or lower.
    return 20 + 10 * (slot / 4);
}

const Colour labelColours[] = {colours::red,     {0, 0, 255},     {41, 94, 1},     {100, 100, 200},
                               colours::magenta, colours::orange, colours::yellow, {113, 47, 8}};
// The pale ones, from the lilac on, are weak on the pale glass alone: they get a dark edge.
constexpr int firstPale = 3;
constexpr int lastPale = 6;
constexpr Colour portholeEdge{25, 35, 80};

// A full turn, shrinking to nothing and growing back on the way.
Action spin(const PickObject& record) {
    // The toy grows back to its record's scale, which need not be 1. The two halves of 0.2 seconds
    // last as long as the turn of 0.4, so both end together.
    const Vec2 scale = record.scale;
    return together(rotateBy(0.4, 360), sequence(scaleTo(0.2, 0), scaleTo(0.2, scale.x, scale.y)));
}

}  // namespace

ScenePtr SubMarine_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<SubMarine_View>(
        std::move(worksheet), readTapAllMatchesEntry(ActivityData("subMarine_view.plist")[key], key, form()));
}

TapAllMatchesForm SubMarine_View::form() {
    // The hooks left empty need the screen itself. The constructor must set them before it builds
    // the game, whose own constructor already calls addToy and addBoard.
    return {.toyCount = toyCount,
            .toyFallback = {115, 140},
            .boardFallback = {835, 625},
            .toyWordSize = wordSize,
            .boardWordSize = wordSize,
            .phonicsPrefixes = {"phonics_", "PHONICS"},
            .addToy = {},
            .addBoard = {},
            .showFound = {},
            .showWrong =
                [](MatchToy& toy) {
                    // The game marks the toy as turning before it calls this; settle, run after
                    // the spin, clears the mark and restores full opacity.
                    toy.answer->run(spin(toy.record), [&toy] { TapAllMatchesGame::settle(toy); });
                },
            .spinBoard =
                [](MatchBoard& board) {
                    // While the board is marked as spinning, tapBoard ignores it. Without settle
                    // at the end it would answer one tap and no more.
                    board.answer->run(spin(board.record), [&board] { TapAllMatchesGame::settle(board); });
                },
            .celebrate = {},
            .boardTapSound = {},
            .praiseSpeaksTarget = true};
}

SubMarine_View::SubMarine_View(Worksheet worksheet, const TapAllMatchesEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "SubMarine_View").z(100).slideGuideIn(670).hideCharacter()),
      starParticle_(add<Particles>("fallingstar.plist").at(frame::centre).duration(1.5).z(1000).stop()),
      game_([&]() -> TapAllMatchesGame& {
          // This runs while game_ is still being initialised, and the game calls addToy and
          // addBoard before it is done. Those two must therefore not touch game_, and whatever
          // they use has to be declared ahead of it in the class.
          addScenery();
          TapAllMatchesForm described = form();
          described.addToy = member(&SubMarine_View::addToy);
          described.addBoard = member(&SubMarine_View::addBoard);
          described.showFound = member(&SubMarine_View::showFound);
          described.celebrate = [this] { starParticle_.restart(); };
          return add<TapAllMatchesGame>(*this, hud_, std::move(described), entry);
      }()) {
    // Started in the body, when game_ is bound, because idleEffect picks from its toys.
    every(1.0, &SubMarine_View::idleEffect, {.firstDelay = 2.0});
    sayInstruction(*this, "select the right answer.ogg");
}

void SubMarine_View::addScenery() {
    add<Sprite>("Submarine_bg.png").at({512, 631}).z(3);
    add<Sprite>("Submarine_BoardFind.png").at({831, 592}).z(3);
    const auto waves = numbered("Water_", 1, 10, ".jpg");
    // The sea is one layer. A second one at opacity 150, showing the same wave at the same place right
    // above it, would give the very same pixels (the wave over itself is the wave) at the cost of a whole
    // frame of blending each time it is drawn.
    add<Sprite>("Water_1.jpg").at(frame::centre).z(0).run(forever(animate(waves, 0.2)));
}

void SubMarine_View::addToy(MatchToy& toy, int index, int slot) {
    const PickObject& record = toy.record;
    Sprite& porthole =
        add<Sprite>("Submarine_toy.png").anchor({0.5, 0}).at(slotPosition(slot)).z(rowOrder(slot));
    // Down 6 and up 6, two seconds each way, so a porthole never wanders from its slot. The delay
    // puts them out of step: toy 0 starts at once, toy 11 after 2.2 seconds.
    porthole.drawOnWholeUnits().run(delay(index * 0.2), forever(moveBy(2, {0, -6}), moveBy(2, {0, 6})));
    toy.holder = &porthole;
    toy.picture = &porthole.add<Sprite>(record.word ? "Apple.png" : record.name);
    const int colour = randomInt(0, 7);
    toy.word = &porthole.add<Label>(record.word.value_or(""), "GROBOLD.ttf", wordSize)
                    .dimensions({330, 0})
                    .align(Align::centre)
                    .colour(labelColours[colour])
                    .outline(portholeEdge, colour >= firstPale && colour <= lastPale ? 6 : 0);
    // Both forms get the same place, scale and tag, so the rest of the code need not care which
    // one is shown. A toy with a word still gets a picture, and one without a word gets an empty
    // label.
    for (Node* form : {static_cast<Node*>(toy.picture), static_cast<Node*>(toy.word)}) {
        form->at(record.position).scale(record.scale.x, record.scale.y).tag(record.tag);
    }
    // Nothing else here sets the toy's answer, so this call has to come before any use of it.
    showOneForm(toy);
}

void SubMarine_View::addBoard(MatchBoard& board) {
    const PickTarget& record = board.record;
    board.picture = &add<Sprite>(record.word ? "Apple.png" : record.name);
    board.word = &add<Label>(record.word.value_or(""), "GROBOLD.ttf", wordSize)
                      .dimensions({300, 0})
                      .align(Align::centre)
                      .colour(colours::yellow);
    for (Node* form : {static_cast<Node*>(board.picture), static_cast<Node*>(board.word)}) {
        form->at(record.position).scale(record.scale.x, record.scale.y).tag(record.tag).z(3);
    }
    showOneForm(board);
    const Vec2 scale = record.scale;
    board.answer->run(
        forever(scaleTo(0.2, scale.x * 0.95F, scale.y * 0.95F), scaleTo(0.2, scale.x, scale.y)));
}

void SubMarine_View::showFound(MatchToy& toy, int /*index*/) {
    const Vec2 scale = toy.record.scale;
    // The toy swells, returns and vanishes within 0.4 seconds, just before its porthole starts to
    // close at 0.5.
    toy.answer->run(scaleTo(0.2, scale.x + 0.07F, scale.y + 0.07F), scaleTo(0.2, scale.x, scale.y),
                    fadeTo(0, 0));
    // The cast holds because addToy stored a Sprite as the holder.
    auto& porthole = static_cast<Sprite&>(*toy.holder);
    // At z 3 the closed porthole drops behind the open ones, which start at 20, so it passes
    // beneath them as it drifts left.
    porthole.run(
        delay(0.5), [&porthole] { porthole.picture("Submarine_toy_Close.png").z(3); },
        together(scaleTo(0.8, 1, 0.85), moveBy(0.8, {0, -25}), fadeTo(0.8, 120)), moveBy(3, {-1024, 0}));
}

// Now and then a toy nods, winks or hops, to draw the eye.
void SubMarine_View::idleEffect() {
    const int gesture = randomInt(1, 4);
    // Found toys can be drawn too, but no gesture changes the opacity, so they stay invisible.
    // Each gesture ends at the record's scale or, for the hop, where it began.
    const MatchToy& toy = game_.toys().at(static_cast<std::size_t>(randomInt(0, toyCount - 1)));
    const Vec2 scale = toy.record.scale;
    switch (gesture) {
        case 1:
            toy.answer->run(scaleTo(0.2, scale.x + 0.07F, scale.y + 0.07F), scaleTo(0.2, scale.x, scale.y));
            break;
        case 2: toy.answer->run(scaleTo(0.2, 0, scale.y), scaleTo(0.2, scale.x, scale.y)); break;
        case 3: toy.answer->run(jumpBy(0.2, {0, 0}, 10, 1), jumpBy(0.2, {0, 0}, 5, 1)); break;
        default: toy.answer->run(scaleTo(0.2, scale.x, 0), scaleTo(0.2, scale.x, scale.y)); break;
    }
}

}  // namespace zuvo
