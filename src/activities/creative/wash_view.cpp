/*
 * Runs a wash as three turns over one set of sprites: soap, then shower, then towel. Touches
 * arrive at pickUp, drag and release, and drag hands the held tool to lather, rinse or dry. Those
 * rub the sprites in bubbles_ or drops_ and call endTurn once the whole set is done, and endTurn
 * offers the next tool through offerTool. The turns feed one another: the soap shows the bubbles
 * that the shower hides, and the end of the rinse shows the drops that the towel hides.
 */
#include "activities/creative/wash_view.h"

#include <algorithm>

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr int toolZ = 4;
constexpr int heldZ = 110;
constexpr float soapAndShowerSide = 20;
constexpr float towelSide = 30;
constexpr int dirtFade = 5;  // a move of the soap over a spot
constexpr std::size_t dirtSpots = 4;

std::vector<Vec2> readSpots(const ActivityData& entry, const std::string& xs, const std::string& ys,
                            std::size_t fewest, std::size_t most) {
    // The loop below runs over x, so spare y values are ignored, while too few would make y[index]
    // run past the end. That is why the two checks treat the lists differently.
    const std::vector<ActivityData> x = entry[xs].items();
    const std::vector<ActivityData> y = entry[ys].items();
    entry[xs].require(x.size() >= fewest && x.size() <= most, "has too few or too many places");
    entry[ys].require(y.size() >= x.size(), "is shorter than its x");
    std::vector<Vec2> spots;
    for (std::size_t index = 0; index < x.size(); ++index)
        spots.push_back({x[index].real(), y[index].real()});
    return spots;
}

wash_view::Entry readEntry(const ActivityData& data) {
    std::vector<Vec2> dirt = readSpots(data, "dirt_positionx", "dirt_positiony", dirtSpots, 1000);
    // At least four places were required above, so this can only cut the list and never pads it
    // with zero positions. Six places in the data leave the first four, one for each picture that
    // addMarks numbers.
    dirt.resize(dirtSpots);
    return {.vehicle = data["Vehical_name"].text(),
            .position = {static_cast<float>(data["Vehical_posx"].integer()),
                         static_cast<float>(data["Vehical_posy"].integer())},
            .bubbles = readSpots(data, "buuble_positionx", "buuble_positiony", 1, 50),
            .drops = readSpots(data, "drop_positionx", "drop_positiony", 1, 49),
            .dirt = dirt};
}

// One swing takes a second, half up and half down. It never ends by itself, so whoever runs it
// must stop the sprite's actions before giving it another pulse.
Action pulseBetween(float high, float low) {
    return forever(scaleTo(0.5, high), scaleTo(0.5, low));
}

}  // namespace

ScenePtr wash_view::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<wash_view>(std::move(worksheet), readEntry(ActivityData("washing_data.plist")[key]));
}

// The looks of the tools stand in the order of the Tool enum, which counts from 1: soap, towel,
// shower. That is not the order of the turns. A look moved here without the enum would give a tool
// number the wrong picture and home.
wash_view::wash_view(Worksheet worksheet, const Entry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "wash_view").z(100)),
      background_(add<Sprite>("car_rep_step2_bg.jpg").at(frame::centre).z(1)),
      vehicle_(add<Sprite>(entry.vehicle).at(entry.position).z(2)),
      tools_(add<ToolSequence>(
          *this,
          std::vector<ToolLook>{{"Soap.png", "Soap.png", {285, 55}},
                                {"bath_towel_use.png", "bath_towel_use.png", {495, 55}},
                                {"tuvina_use_tool_4.png", "tuvina_use_tool_4.png", {720, 55}}},
          toolZ, heldZ)) {
    hud_.character.at({135, 125});
    add<Sprite>("Setting_Panal_panel.png").at({512, 68}).scale(1.3F, 1.56F).z(3);  // a tray 125 high
    addTools();
    addMarks(entry);
    // Makes a particle effect that is stopped at first, so nothing shows until a turn calls
    // restart on it. The pointers kept from it stay null until this part of the constructor has
    // run.
    const auto burst = [this](const std::string& file, Vec2 at, int z) -> Particles& {
        return add<Particles>(file).at(at).z(z).stop();
    };
    lather_ = &burst("bubblesSoap.plist", {735, 600}, 5);
    spray_ = &burst("shower_view1_particle1.plist", {735, 600}, 5);
    doneLittle_ = &burst("donelittle.plist", {735, 600}, 5);
    hand_ = &add<HintHand>().at(tools_.home(soap)).z(500).hide();
    // hint reads currentTool_, which is 0 until offerTool first runs. The soap's arrival causes
    // that after one second, so at two seconds the hand has a real tool to start from.
    after(2.0, &wash_view::hint);
    sparkles_ = &burst("sparkles (1).plist", entry.position, 1000);
    fallingStars_ = &burst("fallingstar.plist", frame::centre, 1000);

    listen({.began = member(&wash_view::pickUp),
            .moved = member(&wash_view::drag),
            .ended = member(&wash_view::release)});
    hud_.ownListener(false);
    // The last tool starts after 1.5 seconds and moves for 0.5, so it is home at 2.0, just when
    // the listener opens.
    hud_.after(2.0, &StarCount::openOwnListener);
}

void wash_view::addTools() {
    for (int number = 1; number <= tools_.toolCount(); ++number) {
        Sprite& tool = tools_.tool(number);
        tool.at(tools_.home(number) - Vec2{0, 200});
        // The soap opens the wash; the other tools stay unusable until offerTool reaches them.
        if (number != soap) tools_.setUsable(number, false);
        // Tool 1 arrives after 1.0 second, tool 2 after 1.5 and tool 3 after 2.0. Each arrival
        // offers the soap again, which is harmless to the pulse because offerTool stops the soap's
        // old actions first.
        tool.run(delay(0.5 * number), moveTo(0.5, tools_.home(number)).eased(ease::backInOut),
                 [this] { offerTool(0, soap); });
    }
    tools_.tool(soap).scale(0.3F);
    tools_.tool(shower).flipX(true);
}

void wash_view::addMarks(const Entry& entry) {
    for (const Vec2 spot : entry.bubbles) {
        Sprite& bubble = add<Sprite>("ShampooBubble.png").at(spot).z(4).hide();
        const float high = randomReal(0.45F, 0.55F);
        bubble.scale(randomReal(0.45F, 0.55F), high);
        bubbles_.push_back(&bubble);
    }
    for (const Vec2 spot : entry.drops) drops_.push_back(&add<Sprite>("bath_drop.png").at(spot).z(3).hide());
    // dirt_ and dirtLeft_ share this index, and lather relies on it. The picture numbers start at
    // 1, so index 0 takes "dirt_1.png".
    for (std::size_t index = 0; index < entry.dirt.size(); ++index) {
        dirt_.push_back(
            &add<Sprite>("dirt_" + std::to_string(index + 1) + ".png").at(entry.dirt[index]).z(3));
        dirtLeft_.push_back(255);
    }
}

// Makes one tool usable after the wait and sets it pulsing, while the tools with lower numbers
// become unusable. Offering the shower, number 3, therefore closes soap and towel, but offering
// the towel, number 2, closes only the soap. That is why rinse has to close the shower itself.
void wash_view::offerTool(Seconds wait, int tool) {
    currentTool_ = tool;
    for (int number = 1; number <= tool; ++number) {
        // Without this, the endless pulse of an earlier offer would go on beside the new actions.
        tools_.tool(number).stopActions();
        if (number < tool) tools_.tool(number).run(delay(wait), tools_.usableStep(number, false));
    }
    const bool soapy = tool == soap;
    // The soap is drawn at 0.3 of its size, so it pulses between 0.3 and 0.35, where the other
    // tools pulse between 1.0 and 1.1.
    tools_.tool(tool).run(delay(wait), tools_.usableStep(tool, true),
                          pulseBetween(soapy ? 0.3F : 1.1F, soapy ? 0.35F : 1.0F));
    tools_.newTurn();
}

void wash_view::hint() {
    const Vec2 home = tools_.home(currentTool_);
    hand_->at(home).run(
        forever(appear(), moveTo(2.0, vehicle_.position()), delay(0.5), disappear(), place(home)));
}

void wash_view::pickUp(const Touch& touch) {
    const int tool = tools_.pickUp(touch);
    // A touch that takes no tool leaves the hint hand at work.
    if (tool == 0) return;
    hand_->dismiss();
    // The towel has no effect to start here; its burst waits for the first drop, in dry.
    if (tool == shower) {
        const Vec2 at = tools_.tool(shower).position();
        spray_->z(heldZ).at(at - Vec2{30, 0}).restart();
        tools_.keepSound(audio::loop("shower.ogg", lifetime()));
    } else if (tool == soap) {
        lather_->at(tools_.tool(soap).position()).restart();
    }
}

void wash_view::drag(const Touch& touch) {
    // endTurn lets go of the tool while the finger may still be down, so the rest of that drag
    // must do nothing.
    if (tools_.held() == 0) return;
    tools_.follow(touch);
    switch (tools_.held()) {
        case soap: return lather();
        case shower: return rinse();
        case towel: return dry();
    }
}

// Moves the soap's work on by one step: bubbles within reach appear and dirt within reach fades.
// Only the bubbles decide when the turn is over.
void wash_view::lather() {
    Sprite& soapBar = tools_.tool(soap);
    lather_->at(soapBar.position());
    const Rect reach = hitSquare(soapBar, soapAndShowerSide);
    const auto reached = [&](const Sprite& bubble) {
        return hitSquare(bubble, soapAndShowerSide).meets(reach);
    };
    const bool allShown =
        tools_.rub(bubbles_, Rub::shows, reached, static_cast<int>(bubbles_.size()), [this](Sprite& bubble) {
            // The two ranges meet at 0.55 but do not cross, so the second size is never smaller
            // than the first.
            const float low = randomReal(0.45F, 0.55F);
            const float high = randomReal(0.55F, 0.65F);
            bubble.run(delay(0.2), forever(scaleTo(low, low), scaleTo(high, high)));
            tools_.rubSound("shampoo rub.ogg");
        });
    for (std::size_t index = 0; index < dirt_.size(); ++index) {
        Sprite& spot = *dirt_[index];
        int& left = dirtLeft_[index];
        // A spot goes from 255 to 5 in 50 moves and then stays there, faintly visible, until the
        // last bubble shows.
        if (!spot.frameBox().meets(reach) || left <= dirtFade) continue;
        left -= dirtFade;
        spot.opacity(left);
    }
    if (!allShown) return;
    // Spots that the soap hardly touched vanish here too, since the turn does not wait for them.
    for (Sprite* spot : dirt_) spot->opacity(0);
    std::ranges::fill(dirtLeft_, 0);
    // This must happen here: endTurn lets go of the tool, so the later release finds none held and
    // returns before it stops any effect.
    lather_->stop();
    endTurn(soap, shower);
}

void wash_view::rinse() {
    Sprite& showerHead = tools_.tool(shower);
    spray_->at(showerHead.position() - Vec2{30, 0});
    const Rect reach = hitSquare(showerHead, soapAndShowerSide);
    const auto reached = [&](const Sprite& bubble) {
        return hitSquare(bubble, soapAndShowerSide).meets(reach);
    };
    if (!tools_.rub(bubbles_, Rub::hides, reached, static_cast<int>(bubbles_.size()))) return;
    // endTurn praises only for the soap, so rinse and dry give their own praise.
    praise(Praise::firstThree);
    showFaceDrops();
    spray_->stop();
    endTurn(shower, towel);
    // offerTool(1.0, towel) reaches only tools 1 and 2, so the shower's pulse and its use are
    // ended here.
    showerHead.stopActions();
    tools_.setUsable(shower, false);
}

void wash_view::dry() {
    Sprite& towelCloth = tools_.tool(towel);
    const Rect reach = hitSquare(towelCloth, towelSide);
    const auto reached = [&](const Sprite& drop) { return drop.frameBox().meets(reach); };
    const bool allDry =
        tools_.rub(drops_, Rub::hides, reached, static_cast<int>(drops_.size()), [&](Sprite&) {
            // The burst starts at the first drop wiped in a drag and then follows the towel.
            // Restarting it at later drops would begin it anew; release clears the flag for the
            // next drag.
            if (!dryingBurstOn_) {
                dryingBurstOn_ = true;
                doneLittle_->at(towelCloth.position()).restart();
            }
            tools_.rubSound("shampoo rub.ogg");
        });
    if (allDry) {
        praise(Praise::firstThree);
        doneLittle_->stop();
        endTurn(towel, 0);
        tools_.setUsable(towel, false);
        fallingStars_->restart();
        hud_.finish(0);
        return;
    }
    doneLittle_->at(towelCloth.position());
}

// The turn ends inside the move that finished it: the tool goes home, and the next one comes a second later.
void wash_view::endTurn(Tool tool, int nextTool) {
    if (tool == soap) praise(Praise::firstThree);
    sparkles_->restart();
    tools_.stopSound();
    tools_.tool(tool).at(tools_.home(tool)).z(50);
    tools_.letGo();
    // Input stays shut for one second, the same wait that offerTool gives the next tool before it
    // becomes usable.
    hud_.ownListener(false);
    if (nextTool != 0) offerTool(1.0, nextTool);
    hud_.after(1.0, &StarCount::openOwnListener);
}

void wash_view::release(const Touch&) {
    switch (tools_.held()) {
        case 0: return;
        case shower: spray_->stop(); break;
        case towel:
            doneLittle_->stop();
            dryingBurstOn_ = false;
            break;
        case soap: lather_->stop(); break;
    }
    tools_.stopSound();
    tools_.putBack();
}

// A drop fades in, sinks by 5, fades out and rises by 5 unseen, so it ends where it began. The
// random times, 1.8 to 2.6 seconds a round, keep the drops out of step.
void wash_view::showFaceDrops() {
    for (Sprite* drop : drops_) {
        const float in = randomReal(0.5F, 0.7F);
        const float down = randomReal(0.4F, 0.6F);
        const float out = randomReal(0.5F, 0.7F);
        const float up = randomReal(0.4F, 0.6F);
        tools_.showMark(*drop);
        drop->run(forever(fadeTo(in, 255), moveBy(down, {0, -5}), fadeTo(out, 0), moveBy(up, {0, 5})));
    }
}

}  // namespace zuvo
