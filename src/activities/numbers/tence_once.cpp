/*
 * Runs a stacking game in which a number is right when its tens and its ones match the heights of
 * two columns. The constructor sets up the columns and starts a scripted demonstration, with input
 * off until hintComplete turns it on. From then on tapEnded passes a tap to stack, removeTop or
 * check, and check leads to celebrate and burstColumn or to scatter. tens_ and ones_ carry what
 * differs between the columns, so one set of methods serves both. A column's items are the
 * standing ones only: an item that leaves is taken out of the vector and then removes itself from
 * the scene.
 */
#include "activities/numbers/tence_once.h"

#include <array>
#include <tuple>
#include <utility>

#include "activities/common/hint_hand.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr const char* font = "GROBOLD.ttf";
constexpr int overlap = 8;  // of two items of a column, one above the other
constexpr float fallDepth = 1100;
constexpr Vec2 buttonScale{1, 0.95f};
constexpr Vec2 checkAt{420, 75};
constexpr int demonstrated = 23;
constexpr float buttonLetterSize = 52;  // the T and O under the buttons' numbers

Action press() {
    return sequence(scaleTo(0.2, 1.1), scaleTo(0.2, 1));
}

Action pressAndRest() {
    return sequence(press(), delay(0.2));
}

// The way a removed or refused item leaves: a little slide aside, and a tumbling fall out of the picture.
Action tumble(float slide, Vec2 drift, float turn, Seconds wait = 0) {
    // One whole-number draw per call, made when the action is built. drift.x must be the smaller
    // bound, so a drift to the left is written {-120, -50}.
    const float sideways =
        static_cast<float>(randomInt(static_cast<int>(drift.x), static_cast<int>(drift.y)));
    return sequence(delay(wait), moveBy(0.2, {slide, 0}),
                    together(moveBy(1.5, {sideways, -fallDepth}), rotateBy(1.5, turn)));
}

Action fallAway(Seconds wait, Seconds fall) {
    return sequence(delay(wait), moveBy(fall, {0, -fallDepth}), removeSelf());
}

}  // namespace

ScenePtr Tence_Once::createScene(int number, Worksheet worksheet) {
    return makeScene<Tence_Once>(std::move(worksheet), number);
}

Tence_Once::Tence_Once(Worksheet worksheet, int target)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tens_Ones_Units").z(500).slideGuideIn(660)),
      targetNumber_(target),
      tens_{"Tens_and_Onec_buton_1.png",
            "10",
            {595, 124},
            10,
            {530, 139},
            1,
            55,
            {50, 120},
            300,
            {25, 85, 190}},
      ones_{"Tens_and_Onec_button_2.png",
            "1",
            {800, 124},
            9,
            {860, 139},
            -1,
            -60,
            {-120, -50},
            -360,
            {215, 95, 10}} {
    hud_.character.scale(0.5).at({135, -20});
    addScenery();
    target_ = &Node::add<Label>(std::to_string(target), font, 60).colour({187, 127, 43}).at({103, 419}).z(2);
    addButtons();
    // The markers have to exist before hint() runs, because the demonstration takes its marker
    // pictures from them.
    addMarker(tens_, "Tens_and_Onec_buton_1_M.png", tens_.markerHome, "T");
    addMarker(ones_, "Tens_and_Onec_buton_4_M.png", ones_.markerHome, "O");
    for (Column* column : {&tens_, &ones_}) {
        column->sparkle = &Node::add<Particles>("sparkles (1).plist").at({265, 420}).z(120).stop();
    }
    hint();
    after(1.5, &Tence_Once::sayInstruction);
    listen({.began = [](const Touch&) {}, .ended = member(&Tence_Once::tapEnded)});
    hud_.allInput(false);
}

void Tence_Once::addScenery() {
    Node::add<Sprite>("Tens_and_Onec_background.jpg").at(frame::centre);
    for (const auto& [start, distance, time] :
         {std::tuple{Vec2{-200, 650}, 1300.f, 17.f}, std::tuple{Vec2{-400, 650}, 2000.f, 25.f}}) {
        // Each round ends by jumping back to the start: the first cloud drifts from x -200 to 1100
        // in 17 s, then begins again.
        Node::add<Sprite>("cloud_Heel.png")
            .scale(0.5)
            .at(start)
            .run(forever(moveBy(time, {distance, 0}), place(start)));
    }
    for (const Vec2 start : {Vec2{-100, 700}, Vec2{-156, 724}, Vec2{-156, 670}}) {
        Sprite& bird = Node::add<Sprite>("Bird_Ani_1.png").at(start);
        // Three endless actions run side by side on each bird: the wing frames, a bob on the spot
        // and the flight across. The bob has no sideways part, so the flight alone sets the
        // course.
        bird.run(forever(animate(numbered("Bird_Ani_", 1, 9, ".png"), 0.1)));
        bird.run(forever(jumpBy(1, {0, 0}, 10, 1)));
        bird.run(forever(moveBy(12, {1400, 0}), place(start)));
    }
}

void Tence_Once::addButtons() {
    const auto labelled = [&](const char* picture, Vec2 at) -> Sprite& {
        return Node::add<Sprite>(picture).at(at).scale(buttonScale.x, buttonScale.y).z(110);
    };
    const auto letter = [](Sprite& button, const char* text, float size, Vec2 at) -> Label& {
        return button.add<Label>(text, font, size).at(at);
    };
    tens_.button = &labelled("Tens_and_Onec_buton_3.png", {595, 88});
    const Size tensSize = tens_.button->size();
    letter(*tens_.button, "10", 60, {tensSize.width / 2.1f, tensSize.height / 1.7f});
    letter(*tens_.button, "T", buttonLetterSize, {tensSize.width / 2.1f, tensSize.height / 4})
        .glow(colours::black);

    ones_.button = &labelled("Tens_and_Onec_buton_4.png", {800, 88});
    const Size onesSize = ones_.button->size();
    letter(*ones_.button, "1", 70, {onesSize.width / 2.15f, onesSize.height / 1.7f});
    letter(*ones_.button, "O", buttonLetterSize, {onesSize.width / 2.1f, onesSize.height / 4})
        .glow(colours::black);

    check_ = &Node::add<Sprite>("Tens_and_Onec_buton_4.png").at(checkAt).scale(0.75).opacity(inactive);
    // The ones button's size serves here too, because both buttons use the same picture.
    letter(*check_, "OK", 60, {onesSize.width / 2.1f, onesSize.height / 2}).glow(colours::black);
}

void Tence_Once::addMarker(Column& column, const char* picture, Vec2 at, const char* letter) {
    // Marker and letter start at scale 0, thus unseen, until the first item is stacked.
    column.marker = &Node::add<Sprite>(picture).at(at).scale(0);
    column.letter = &Node::add<Label>(letter, font, 56)
                         .colour(column.letterColour)  // white would fade into the pale column
                         .outline(colours::white, 3)
                         .shadow(colours::black, {2, -2})
                         .scale(0);
    placeMarker(column, at);
}

// The marker, and its letter beside its upper corner.
void Tence_Once::placeMarker(Column& column, Vec2 at) {
    const Size size = column.marker->size();
    column.marker->at(at);
    column.letter->at({at.x + column.labelSide * size.width, at.y + size.height});
}

Sprite& Tence_Once::addItem(Node& parent, const char* picture, const char* text) {
    Sprite& item = parent.add<Sprite>(picture);
    const Size size = item.size();
    item.add<Label>(text, font, 44).at({size.width / 2, size.height / 2.5f});
    return item;
}

void Tence_Once::sayInstruction() {
    audio::play("Let\u2019s learn the concept of tens and ones.ogg");
}

// The demonstration: the hand builds 23, takes a bar away and puts it back, and presses Ok.
void Tence_Once::hint() {
    target_->text(std::to_string(demonstrated));
    Node& layer = Node::add<Node>().z(111);
    hintLayer_ = &layer;
    std::vector<Sprite*> bars;
    std::vector<Sprite*> units;
    float rise = 0;
    for (int row = 0; row < 3; ++row) {
        bars.push_back(&addItem(layer, tens_.itemPicture, tens_.itemText).at({595, 195 + rise}).scale(0));
        units.push_back(&addItem(layer, ones_.itemPicture, ones_.itemText).at({800, 195 + rise}).scale(0));
        rise += static_cast<float>(static_cast<int>(bars.front()->size().height - 10));
    }
    const float barHeight = bars.front()->size().height;
    const float unitHeight = units.front()->size().height;
    Sprite& tensMarker = layer.add<Sprite>(tens_.marker->name()).at({530, 2 * barHeight + 170}).scale(0).z(1);
    Sprite& onesMarker =
        layer.add<Sprite>(ones_.marker->name()).at({860, 2 * unitHeight + 170}).scale(0).z(1);
    layer.add<Sprite>("Right_Text.png").at({512, 600}).scale(0).z(1).run(delay(8.5), scaleTo(0.8, 1));

    const Vec2 tensTap = tensMarker.position() - Vec2{50, 30};
    // Scaling to 0 hides the hand while it changes places, and the next press, which scales it to
    // 1.1, brings it back. The script ends after 9.8 s, one second before hintComplete clears the
    // layer.
    layer.add<HintHand>().at({560, 40}).rotation(45).opacity(0).z(10).run(
        delay(1.0), fadeIn(0.2), repeat(3, pressAndRest()), rotateTo(0, 45), place(tensTap), delay(0.6),
        press(), delay(1.0), scaleTo(0, 0), rotateTo(0, 45), place({760, 40}), delay(1.0),
        repeat(3, pressAndRest()), delay(0.6), place(checkAt - Vec2{25, 25}), press(), fadeOut(1.0));
    for (int row = 0; row < 3; ++row) {
        bars[row]->run(delay(std::array{1.4f, 2.2f, 2.8f}[row]), scaleTo(0, 1));
        units[row]->run(delay(std::array{6.2f, 7.0f, 7.4f}[row]), scaleTo(0, 1));
    }
    bars[2]->run(delay(5.2), tumble(tens_.slide, tens_.fling, tens_.turn), removeSelf());
    tensMarker.run(delay(2.8), scaleTo(0, 1), delay(2.6), moveBy(0, {0, -(barHeight - 15)}));
    onesMarker.run(delay(7.6), scaleTo(0, 1));
    after(10.8, &Tence_Once::hintComplete);
}

void Tence_Once::hintComplete() {
    target_->text(std::to_string(targetNumber_));
    hintLayer_->removeChildren();
    hintLayer_->at({10000, 10000});
    hud_.allInput(true);
}

void Tence_Once::tapEnded(const Touch& touch) {
    const Vec2 point = touch.point;
    const auto free = [&](const Sprite& node, int moves) { return node.covers(point) && moves == 0; };
    // Buttons come before Ok and Ok before the markers, and each branch returns, so one tap does
    // one thing at most. A full column's button lets the tap through to the later tests.
    for (Column* column : {&tens_, &ones_}) {
        if (free(*column->button, column->buttonMoves) &&
            static_cast<int>(column->items.size()) < column->most)
            return stack(*column);
    }
    if (check_->covers(point) && checkActive_) return check();
    for (Column* column : {&tens_, &ones_}) {
        if (free(*column->marker, column->markerMoves) && !column->items.empty()) return removeTop(*column);
    }
}

void Tence_Once::stack(Column& column) {
    playTapSound();
    // The button refuses taps for 0.35 s, longer than the 0.3 s an item takes to rise. The item
    // below has therefore landed when the next one takes its start from it; a shorter press would
    // stack on a position in mid-move.
    ++column.buttonMoves;
    column.button->run(scaleTo(0.2, 0.9f, 0.85f), scaleTo(0.15, buttonScale.x, buttonScale.y),
                       [&column] { --column.buttonMoves; });
    Sprite& item = addItem(*this, column.itemPicture, column.itemText);
    if (column.items.empty()) {
        item.z(column.nextZ).at(column.base);
    } else {
        const Sprite& below = *column.items.back();
        // Each item is drawn over the one below, at z 111, 222, 333 and so on. It starts 8 under
        // its neighbour's position and rises by its full height, so items 58 high would rest 50
        // apart.
        item.z(below.z() + 111).at({below.position().x, below.position().y - overlap});
    }
    const float height = item.size().height;
    item.run(moveTo(0.3, {column.base.x, item.position().y + height}).eased(ease::backOut));
    column.items.push_back(&item);
    // A count and not a flag, because a new item may be stacked while the marker is still busy
    // with a removal. The marker takes taps again when both moves are over.
    ++column.markerMoves;
    column.marker->run(moveBy(0.3, {0, height - overlap}), scaleTo(0, 1),
                       [&column] { --column.markerMoves; });
    column.letter->run(moveBy(0.3, {0, height - overlap}), scaleTo(0, 1));
    activateCheck();
}

void Tence_Once::removeTop(Column& column) {
    playTapSound();
    Sprite& top = *column.items.back();
    column.items.pop_back();
    // Lower than the buttons' 110, so the item falls behind them.
    top.z(100);
    // The exact reverse of the marker's climb in stack. If the two differed, the marker would
    // drift away from the top of the column with each removal.
    const Vec2 down{0, -(top.size().height - overlap)};
    const bool emptied = column.items.empty();
    ++column.markerMoves;
    column.marker->run(scaleTo(0.2, 0.9), scaleTo(0.2, 1), scaleTo(0, emptied ? 0 : 1), moveBy(0, down),
                       [&column] { --column.markerMoves; });
    // The 0.4 s wait matches the marker's two scalings, so that letter and marker step down
    // together.
    column.letter->run(scaleTo(0, emptied ? 0 : column.letter->scale()), delay(0.4), moveBy(0, down));
    top.run(tumble(column.slide, column.fling, column.turn), removeSelf());
}

void Tence_Once::check() {
    playTapSound();
    checkActive_ = false;
    check_->opacity(inactive).run(scaleTo(0.2, 0.65), scaleTo(0.2, 0.75));
    for (Column* column : {&tens_, &ones_}) {
        column->marker->stopActions();
        // Stopping the actions also drops the callbacks that would have lowered this count. Left
        // above zero, it would keep the marker from ever taking a tap again.
        column->markerMoves = 0;
        column->letter->stopActions();
        column->marker->scale(0);
        column->letter->scale(0);
    }
    // For 23 this asks for two bars and three units. One bar and 13 units cannot occur, as the
    // ones column stops at nine; ten bars are allowed, so 100 can be built.
    const bool right = static_cast<int>(tens_.items.size()) == targetNumber_ / 10 &&
                       static_cast<int>(ones_.items.size()) == targetNumber_ % 10;
    if (right) {
        hud_.clapAfter(0);
        celebrate(tens_);
        celebrate(ones_);
        praiseAnswer();
        hud_.finish(2.0);
        return;
    }
    hud_.sadAfter(0);
    hud_.countError();
    // Ok returns after 2 s, or sooner if the child stacks an item, since stack activates it as
    // well.
    after(2.0, &Tence_Once::activateCheck);
    scatter(tens_);
    scatter(ones_);
    regret();
    // The stopped markers may stand at any height, while the columns are empty again, so both go
    // back to the bottom.
    placeMarker(tens_, tens_.markerHome);
    placeMarker(ones_, ones_.markerHome + Vec2{5, 0});
}

void Tence_Once::celebrate(Column& column) {
    for (std::size_t k = 0; k < column.items.size(); ++k) {
        Sprite& item = *column.items[k];
        // The items swell in a wave from the bottom, each 0.15 s after the one below; the fourth
        // begins at 0.45 s.
        item.run(delay(k * 0.15f), scaleTo(0.2, 1.15), scaleTo(0.2, 1));
    }
    // A column may rightly be empty, as the ones are for 20, and front() on an empty vector is
    // undefined.
    if (!column.items.empty()) {
        column.items.front()->run(delay(0.4), [this, &column] { burstColumn(column); });
    }
}

void Tence_Once::burstColumn(Column& column) {
    const Vec2 bottom = column.items.front()->position();
    const Vec2 top = column.items.back()->position();
    column.sparkle->at({top.x, bottom.y + (top.y - bottom.y) / 2}).restart();
    // Emptying the vector first means that it holds no pointers to sprites that remove themselves
    // 2 s later.
    for (Sprite* item : std::exchange(column.items, {})) item->run(fallAway(1, 1));
}

// A wrong build falls out of the picture, its bottom item tumbling aside first.
void Tence_Once::scatter(Column& column) {
    if (column.items.empty()) return;
    // The bottom item runs this tumble and the common fall below at once. Both start downwards
    // after 0.4 s, and the common fall removes the item at 1.4 s, before the tumble would have
    // ended.
    column.items.front()->run(tumble(100, {50, 100}, 300, 0.2));
    for (Sprite* item : std::exchange(column.items, {})) item->run(fallAway(0.4, 1));
}

}  // namespace zuvo
