/*
 * Dresses a child in the complete costume of whichever of six helpers is pressed. One index from 0
 * to 5 ties together a button, its icon, its resting place, its costume and its flag in resting_.
 * Buttons slide in one after another and ignore touches until restStep() sets their flag; a press
 * clears the flag, swaps the costume at once and sets two timers, one to raise the button and one
 * to make it pressable again. What the child wears is not recorded, since each change first hides
 * every costume.
 */
#include "activities/creative/community_helper_dress_up.h"

#include <fmt/core.h>

#include "app/hud/activity_character.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/sound.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"

namespace zuvo {
namespace {

// Indices 0 to 2 run down the left side and 3 to 5 down the right. addButtons() relies on this
// split when it picks the side a button enters from.
constexpr std::array<Vec2, Community_Helper_DressUp::helpers> restingPlaces{
    {{95, 446}, {95, 320}, {95, 193}, {936, 446}, {936, 320}, {935, 193}}};

// The rows follow the order of restingPlaces and of the numbers in the icon file names, so
// reordering them would put the wrong costume behind a picture.
const std::array<std::vector<std::string>, Community_Helper_DressUp::helpers> costumes{{
    {"Dress/Carpenter/Dress", "Dress/Carpenter/Pant", "Dress/Carpenter/Left", "Dress/Carpenter/Right",
     "Dress/Carpenter/Shose_L", "Dress/Carpenter/Shose_R", "Dress/Carpenter/Cap", "Dress/Carpenter"},
    {"Dress/Police/Dress", "Dress/Police/Pant", "Dress/Police/Left", "Dress/Police/Right",
     "Dress/Police/Shose_L", "Dress/Police/Shose_R", "Dress/Police/Cap"},
    {"Dress/chef/Dress", "Dress/chef/Pant", "Dress/chef/Left", "Dress/chef/Right", "Dress/chef/Shose_L",
     "Dress/chef/Shose_R", "Dress/chef/Cap", "Dress/chef"},
    {"Dress/doctor/Dress", "Dress/doctor/Pant", "Dress/doctor/Left", "Dress/doctor/Right",
     "Dress/doctor/Shose_L", "Dress/doctor/Shose_R", "Dress/doctor/Cap"},
    {"Dress/fireman/Dress", "Dress/fireman/Pant", "Dress/fireman/Left", "Dress/fireman/Right",
     "Dress/fireman/Shose_L", "Dress/fireman/Shose_R", "Dress/fireman/Hand_Left", "Dress/fireman/Hand_Right",
     "Dress/fireman/Cap", "Dress/Fireman"},
    {"Dress/teacher/Dress", "Dress/teacher/Left", "Dress/teacher/Pant", "Dress/teacher/Right",
     "Dress/teacher/Glass", "Dress/teacher/Shose_L", "Dress/teacher/Shose_R"},
}};
constexpr int doctor = 3;

const std::vector<std::string> defaultOutfit{"Dress/01/T_shirt",
                                             "Pant/Pant",
                                             "Pant/Pant_L",
                                             "Pant/Pant_R",
                                             "Dress/01/Hand_L",
                                             "Dress/01/Hand_R",
                                             "Shose/Shose_L/Shose_L_1",
                                             "Shose/Shose_R/Shose_R_1"};

}  // namespace

ScenePtr Community_Helper_DressUp::createScene(Worksheet worksheet) {
    // Any value other than "Boy", including an unset preference, gives the girl's skeleton and
    // pictures.
    return makeScene<Community_Helper_DressUp>(std::move(worksheet),
                                               preferences::getText(pref::Selected_Character) == "Boy");
}

Community_Helper_DressUp::Community_Helper_DressUp(Worksheet worksheet, bool boy)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "DressUp").slideGuideIn(660).z(50).freePlay().hideCharacter()),
      background_(add<Sprite>("Dressup_BG.jpg").at(frame::centre).z(0)),
      child_(add<Skeleton>(boy ? "Boy_Com_Helper.json" : "Girl_Com_Helper.json",
                           boy ? "Boy_Com_Helper.atlas" : "Girl_Com_Helper.atlas")),
      outfit_(child_),
      boy_(boy) {
    addButtons();
    child_.setupPose().clearTracks().loop("Idle").at({528, 94}).scale(0.7F).z(0);
    // hideCostumes() hides the default outfit too, so the default has to be shown after it or the
    // child would start undressed.
    hideCostumes();
    outfit_.show(defaultOutfit);
    sparkle_ = &add<Particles>("sparkles.plist").at({529, 338}).z(5000).stop();
    every(3.0, &Community_Helper_DressUp::idleAnimation);
    listen({.began = member(&Community_Helper_DressUp::press)});
}

std::vector<std::string> Community_Helper_DressUp::costume(int index) const {
    std::vector<std::string> slots = costumes.at(static_cast<std::size_t>(index));
    // The girl's doctor costume goes without this slot. The erase works on a copy, so the shared
    // table stays whole, and because hideCostumes() also asks costume(), hiding and showing use
    // the same list.
    if (index == doctor && !boy_) std::erase(slots, "Dress/doctor/Pant");
    return slots;
}

Action Community_Helper_DressUp::restStep(int index) {
    return [this, index] { resting_[static_cast<std::size_t>(index)] = true; };
}

void Community_Helper_DressUp::addButtons() {
    for (int index = 0; index < helpers; ++index) {
        const Vec2 rest = restingPlaces[static_cast<std::size_t>(index)];
        Sprite& button = add<Sprite>("Level_Btn.png").at({index < 3 ? -300.F : 1400.F, rest.y}).z(1);
        // Only indices 3 and 5, the doctor and the teacher, have a separate picture for the girl;
        // the others share one, such as CM_Helper_0.png.
        const bool girlsOwn = !boy_ && (index == 3 || index == 5);
        const std::string picture =
            girlsOwn ? fmt::format("CM_Helper_Girl_{}.png", index) : fmt::format("CM_Helper_{}.png", index);
        icons_[static_cast<std::size_t>(index)] = &button.add<Sprite>(picture).at(button.size().centre());
        // The delays stagger the entrance: button 0 starts after 0.2 s and button 5 after 1.2 s,
        // which lands at 1.7 s and only then takes a press.
        button.run(delay(0.2 * (index + 1)), moveTo(0.5, rest).eased(ease::backIn), restStep(index));
        buttons_[static_cast<std::size_t>(index)] = &button;
    }
}

// The costume changes as the finger comes down.
void Community_Helper_DressUp::press(const Touch& touch) {
    for (int index = 0; index < helpers; ++index) {
        Sprite& button = *buttons_[static_cast<std::size_t>(index)];
        if (!button.covers(touch.point) || !resting_[static_cast<std::size_t>(index)]) continue;
        resting_[static_cast<std::size_t>(index)] = false;
        // No costume in the table lists these two slots, and nothing in this class shows them
        // again after the first press.
        if (boy_) outfit_.hide({"Lag_L", "Lag_R"});
        playTapSound();
        button.picture("Level_BtnPush.png");
        Sprite& pressed = icon(index);
        pressed.at(pressed.position() - Vec2{0, 3});
        button.run(delay(0.3), restStep(index));
        // The release at 0.2 s comes before the button rests again at 0.3 s, so the icon is back
        // at the centre before another press can lower it by 3.
        after(0.2, &Community_Helper_DressUp::releaseButtons);
        // The order matters: the hide covers the chosen costume as well, so showing it must come
        // last. Pressing the same helper twice simply puts the same costume back.
        hideCostumes();
        sparkle_->restart();
        outfit_.show(costume(index));
    }
}

void Community_Helper_DressUp::hideCostumes() {
    for (int index = 0; index < helpers; ++index) outfit_.hide(costume(index));
    outfit_.hide(defaultOutfit);
}

// Resets all six instead of tracking which was pressed. The icon goes to a fixed place, not up by
// an offset, so calling this on buttons that are already up changes nothing.
void Community_Helper_DressUp::releaseButtons() {
    for (int index = 0; index < helpers; ++index) {
        button(index).picture("Level_Btn.png");
        icon(index).at(button(index).size().centre());
    }
}

void Community_Helper_DressUp::idleAnimation() {
    playIdleGesture(child_, GestureSet::helperDressUp);
}

}  // namespace zuvo
