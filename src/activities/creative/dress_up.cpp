/*
 * Lets the child try on the garments of one season, each button stepping through the variants of
 * its garment. seasonButtons() turns the season into a list, and garments_, worn_, buttons_,
 * icons_ and arrived_ all follow the order of that list, so one index serves them all. Input is
 * shut in the constructor and opens again when slideButtonsIn() has brought the buttons in. A
 * touch then takes two steps: press() lowers a button and remembers it in pushed_, and release()
 * raises it and may call changeGarment().
 */
#include "activities/creative/dress_up.h"

#include <array>

#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"

namespace zuvo {
namespace {

using Replaces = DressUp::Replaces;
using Button = DressUp::GarmentButton;

// Used for the girl as well as the boy. The %d in a garment's paths stands for the variant number,
// which counts from 1.
const Garment summerShoesBoy{"Dress/Sumer/Shose/Right/%d", "Dress/Sumer/Shose/Left/%d"};

// The order of each list is the order of the buttons from the top down, and the last value of an
// entry is where the sparkle bursts on the child. An entry marked Replaces::nothing, such as
// glasses or a cap, is worn in addition to the default clothes.
std::vector<Button> seasonButtons(const std::string& season, bool girl) {
    if (season == "Summer") {
        Button shirt{"icon_shirt.png", {"Dress/Sumer/T_Shirt/%d"}, Replaces::top, {499, 380}};
        Button trousers{"icon_pent.png", {"Dress/Sumer/Pant/%d"}, Replaces::trousers, {497, 285}};
        Button glasses{"icon_glass.png", {"Dress/Sumer/Glass/%d"}, Replaces::nothing, {505, 550}};
        Button shoes{"icon_shoes.png", summerShoesBoy, Replaces::shoes, {500, 155}};
        // The girl's list differs in two ways: shoes come before glasses, and their sparkle sits
        // at x 509, not 500.
        if (girl)
            return {shirt,
                    trousers,
                    {"icon_shoes.png", summerShoesBoy, Replaces::shoes, {509, 155}},
                    glasses,
                    {"icon_girl_cap.png", {"Dress/Sumer/Cap/%d"}, Replaces::nothing, {500, 625}}};
        return {shirt,
                trousers,
                glasses,
                shoes,
                {"icon_boy_cap.png", {"Dress/Sumer/Cap/%d"}, Replaces::nothing, {500, 625}}};
    }
    if (season == "Monsoon") {
        // The two skeletons name their parts differently: the girl's variant number ends the path,
        // the boy's is a folder in the middle. Her coat also brings its own trousers part, while
        // both coats take the place of the default top and trousers.
        const Garment coat = girl ? Garment{"Dress/Moon Soon/Dress/C/%d", "Dress/Moon Soon/Dress/Left/%d",
                                            "Dress/Moon Soon/Dress/Right/%d", "Dress/Moon Soon/Cap/%d",
                                            "Dress/Moon Soon/Pant/%d"}
                                  : Garment{"Dress/Moon Soon/Dress/%d/Dress", "Dress/Moon Soon/Dress/%d/Left",
                                            "Dress/Moon Soon/Dress/%d/Right", "Dress/Moon Soon/Dress/%d/Cap"};
        const Garment boots =
            girl ? Garment{"Dress/Moon Soon/Shose/Right/%d", "Dress/Moon Soon/Shose/Left/%d"}
                 : Garment{"Dress/Moon Soon/Shose/Left/%d", "Dress/Moon Soon/Shose/Right/%d"};
        return {{"icon_rain_coat.png", coat, Replaces::topAndTrousers, {499, 380}},
                {"icon_shoes.png", boots, Replaces::shoes, {505, 155}}};
    }
    if (season == "Winter") {
        const Garment jumper =
            girl ? Garment{"Dress/Winter/T_Shirt/C/%d", "Dress/Winter/T_Shirt/Left/%d",
                           "Dress/Winter/T_Shirt/Right/%d"}
                 : Garment{"Dress/Winter/Dress/%d/C", "Dress/Winter/Dress/%d/L", "Dress/Winter/Dress/%d/R"};
        const Garment boots = girl ? Garment{"Dress/Winter/Shose/Right/%d", "Dress/Winter/Shose/Left/%d"}
                                   : Garment{"Dress/Winter/Shose/Left/%d", "Dress/Winter/Shose/Right/%d"};
        return {{"icon_shirt.png", jumper, Replaces::top, {499, 380}},
                {"icon_pent.png", {"Dress/Winter/Pant/%d"}, Replaces::trousers, {497, 285}},
                {"icon_scarf.png", {"Dress/Winter/Skaf/%d"}, Replaces::nothing, {499, 455}},
                {"icon_shoes.png", boots, Replaces::shoes, {girl ? 509.F : 500.F, 155}},
                {"icon_cap.png", {"Dress/Winter/Cap/%d"}, Replaces::nothing, {500, 625}}};
    }
    // An unknown season is not an error here; it yields a scene without garment buttons.
    return {};
}

// Every garment of every season, which the child starts without.
std::vector<Garment> wardrobe(bool girl) {
    // The names below must match those tested in seasonButtons() exactly, because a misspelt one
    // would add nothing and leave that season's garments out of the hiding.
    std::vector<Garment> all;
    for (const char* season : {"Monsoon", "Summer", "Winter"}) {
        for (const Button& button : seasonButtons(season, girl)) all.push_back(button.garment);
    }
    return all;
}

// Five buttons, the longest list, reach from y 560 down to 560 - 4 * 110 = 120.
constexpr float buttonStep = 110;
constexpr float iconDrop = 10;

}  // namespace

ScenePtr DressUp::createScene(const ActivityKey& season, Worksheet worksheet) {
    // Anything but "Boy" means the girl, also when no preference is stored.
    const bool girl = preferences::getText(pref::Selected_Character) != "Boy";
    return makeScene<DressUp>(std::move(worksheet), seasonButtons(season, girl), girl);
}

// The length of worn_ comes from garments_, as the parameter has been moved from by then;
// garments_ must therefore stay declared ahead of worn_. In the same way child_ has to exist
// before outfit_ is built on it.
DressUp::DressUp(Worksheet worksheet, std::vector<GarmentButton> buttons, bool girl)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "DressUp").z(100).hideCharacter().freePlay()),
      background_(add<Sprite>("Dressup_BG.jpg").at(frame::centre).z(0)),
      child_(add<Skeleton>(girl ? "Girl_Dresup.json" : "Boy_Dresup.json",
                           girl ? "Girl_Dresup.atlas" : "Boy_Dresup.atlas")),
      outfit_(child_),
      sparkle_(add<Particles>("sparkles (1).plist").at({265, 420}).z(50).stop()),
      garments_(std::move(buttons)),
      worn_(garments_.size(), 0),
      girl_(girl) {
    child_.setupPose().clearTracks().loop("Idle").at(girl ? Vec2{508, 61} : Vec2{505, 80}).scale(0.8F).z(0);
    every(5.0, &DressUp::idleGesture);
    addButtons();
    after(1.0, &DressUp::slideButtonsIn);
    outfit_.hideAllVariants(wardrobe(girl));
    listen({.began = member(&DressUp::press), .ended = member(&DressUp::release)});
    hud_.allInput(false);  // until the buttons have arrived
}

void DressUp::addButtons() {
    for (std::size_t index = 0; index < garments_.size(); ++index) {
        // Buttons wait at x 1130 and slideButtonsIn() moves them by -185, to 945. The two numbers
        // have to be changed together.
        Sprite& button = add<Sprite>("Level_Btn.png").at({1130, 560 - buttonStep * index}).z(10);
        icons_.push_back(&button.add<Sprite>(garments_[index].icon)
                              .at({button.size().width * 0.5F, button.size().height / 1.95F}));
        buttons_.push_back(&button);
        arrived_.push_back(false);
    }
}

void DressUp::slideButtonsIn() {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->run(delay(0.2 * (index + 1)), moveBy(0.2, {-185, 0}).eased(ease::backOut),
                             [this, index] { arrived_[index] = true; });
    }
    // Opens input just as the last button lands: with five buttons the last one starts after 1.0 s
    // and slides for 0.2 s, and 0.2 * (5 + 1) is 1.2 s.
    hud_.after(0.2 * (buttons_.size() + 1), &StarCount::openAllInput);
}

void DressUp::press(const Touch& touch) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        Sprite& button = *buttons_[index];
        if (!button.covers(touch.point) || !arrived_[index]) continue;
        button.picture("Level_BtnPush.png");
        icons_[index]->at(icons_[index]->position() - Vec2{0, iconDrop});
        // Only remembers the button. The outfit is left alone until release(), so the child can
        // still slide off to cancel.
        pushed_ = static_cast<int>(index);
        return;
    }
}

// The pushed button comes back up wherever the finger leaves; the garment changes only when the finger
// leaves on it.
void DressUp::release(const Touch& touch) {
    // A negative value means that no button is down, as when the touch began beside the buttons.
    // It is cleared before anything else, so one press is answered by one release.
    if (pushed_ < 0) return;
    const auto index = static_cast<std::size_t>(pushed_);
    pushed_ = -1;
    Sprite& button = *buttons_[index];
    button.picture("Level_Btn.png");
    // Adds exactly what press() took away. The shift is relative, so each press needs its matching
    // release, or the icon would creep down its button.
    icons_[index]->at(icons_[index]->position() + Vec2{0, iconDrop});
    if (!button.covers(touch.point) || !arrived_[index]) return;
    playTapSound();
    // Praise comes for about half of the changes, at random.
    if (rng::arc4random() % 2 == 0) praiseAnswer();
    changeGarment(index);
}

// worn_ holds how far the button has stepped, from 0 to variants - 1, and the variant put on is
// one more. The first tap finds 0, wears variant 1 and stores 1; the second wears variant 2. After
// the last variant the count returns to 0 and the next tap wears variant 1 again, so no tap takes
// the garment off.
void DressUp::changeGarment(std::size_t index) {
    const GarmentButton& garment = garments_[index];
    outfit_.wear(garment.garment, worn_[index] + 1);
    // The default piece has to go once a garment covers the same part of the body. Later taps hide
    // it again, which changes nothing, and nothing here brings it back.
    switch (garment.replaces) {
        case Replaces::top: outfit_.hide(OutfitSlots::defaultTop); break;
        case Replaces::trousers: outfit_.hide(OutfitSlots::defaultTrousers); break;
        case Replaces::shoes: outfit_.hide(OutfitSlots::defaultShoes); break;
        case Replaces::topAndTrousers:
            outfit_.hide(OutfitSlots::defaultTop);
            outfit_.hide(OutfitSlots::defaultTrousers);
            break;
        case Replaces::nothing: break;
    }
    // The sparkle is one shared emitter, so it is moved to this garment before it is restarted.
    sparkle_.at(garment.sparkle);
    worn_[index] = (worn_[index] + 1) % OutfitSlots::variants;
    sparkle_.restart();
}

void DressUp::idleGesture() {
    playIdleGesture(child_, girl_ ? GestureSet::dressUpGirl : GestureSet::dressUpBoy);
}

}  // namespace zuvo
