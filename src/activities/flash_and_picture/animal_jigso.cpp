/*
 * Shows a wide landscape, then lets the child push it and tap pictures in it. judge sorts a tap
 * into collect or refuse; both shut the input, and resumeSearch opens it again while something is
 * left to find. Two gates hold touches back: panning_ during the opening pan and the HUD's input
 * switch during an answer. stillToFind_ decides both whether the search goes on and when
 * finishWhenAllFound ends it.
 */
#include "activities/flash_and_picture/animal_jigso.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "activities/flash_and_picture/riverside.h"
#include "app/shared_state/sound.h"

namespace zuvo {
namespace {

constexpr float farEnd =
    frame::width - riverside::size.width;  // the landscape's x while its right half shows

bool canBeFound(const animal_jigso::Animal& animal) {
    return animal.tag == animal_jigso::rightTag && animal.picture.canBeTouchedIn({{}, riverside::size});
}

animal_jigso::Entry readEntry(const ActivityData& data) {
    animal_jigso::Entry entry{.title = data["Text"].text()};
    const ActivityData list = data["Animal_List"];
    // The members are looked up as "name_1", "name_2" and so on up to the size of the list, so
    // their numbers must start at 1 and have no gap.
    for (std::size_t number = 1; number <= list.size(); ++number) {
        const ActivityData animal = list[fmt::format("name_{}", number)];
        const Vec2 position{animal["PosX"].integer(), animal["PosY"].integer()};
        const std::string picture = animal["Image"].text();
        const int tag = animal["Tag"].integer();
        // The child finds the right animals by touch; the others are only seen.
        const float scale =
            tag == animal_jigso::rightTag ? touchableScale(animal["Scale"], picture) : animal["Scale"].real();
        entry.animals.push_back({{picture, position, scale}, tag, animal["ZOrder"].integer()});
    }
    const auto right = std::ranges::count_if(entry.animals, canBeFound);
    // The goal may be lower than the number of right pictures but not higher than those that can
    // be touched inside the landscape. With three right ones, one of them out of reach, the
    // highest goal is 2; a goal of 3 could never be met.
    entry.goal = data["Right_Ans"].integerWithin(1, static_cast<int>(right));
    return entry;
}

bool isAmong(const ActivityKey& key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

float titleSize(const ActivityKey& key) {
    if (isAmong(key, {"Game_3", "BOTTLE_GOURD", "Game_12", "Game_29", "Game_30"})) return 35;
    return isAmong(key, {"Game_36", "Game_40"}) ? 30 : 50;
}

// Where fish or ducks are sought, those of the scenery would mislead.
riverside::Swimmers swimmersOf(const ActivityKey& key) {
    return {.fish = !isAmong(key, {"Game_6", "Game_7"}), .ducks = !isAmong(key, {"Game_38", "Game_12"})};
}

}  // namespace

ScenePtr animal_jigso::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<animal_jigso>(std::move(worksheet), key,
                                   readEntry(ActivityData("animal_type.plist")[key]));
}

animal_jigso::animal_jigso(Worksheet worksheet, const ActivityKey& key, const Entry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "animal_jigso").z(100).slideGuideIn(670).hideCharacter()),
      landscape_(add<Layer>()),
      burst_(landscape_.add<Particles>("toolComplete.plist").at({265, 420}).z(200).stop()),
      stillToFind_(entry.goal) {
    // The pan takes nine seconds: four out, one of rest, four back. Only then is panning_ cleared
    // and the input opened, so both gates lift together.
    landscape_.run(
        moveTo(4, {farEnd, 0}), delay(1), moveTo(4, {0, 0}), [this] { panning_ = false; },
        hud_.member(&StarCount::openAllInput));
    riverside::addBack(landscape_);
    for (const Animal& animal : entry.animals) {
        hidden_.push_back(
            {.node = &animal.picture.addTo(landscape_).z(animal.z), .right = animal.tag == rightTag});
    }
    riverside::addFront(landscape_, swimmersOf(key));

    add<Sprite>("MainSubTitle_animal.png").at({594, 59}).z(7);
    add<Label>(entry.title, "GROBOLD.ttf", titleSize(key))
        .dimensions({500, 0})
        .align(Align::left)
        .at({588, 52})
        .z(10);

    listen({.moved = member(&animal_jigso::scroll), .ended = member(&animal_jigso::judge)});
    hud_.allInput(false);
    sayInstruction(*this, "can you find right answer.ogg");
}

void animal_jigso::scroll(const Touch& touch) {
    if (panning_) return;
    // The landscape's x stays between farEnd, which shows its right end, and 0, which shows its
    // left. From -10, a push of 30 to the right stops at 0.
    landscape_.at({std::clamp(landscape_.position().x + touch.delta().x, farEnd, 0.0f), 0});
}

void animal_jigso::judge(const Touch& touch) {
    // A touch that ends at another x than it started was a push, not a tap. Movement up or down
    // does not count.
    if (panning_ || touch.point.x != touch.start.x || stillToFind_ == 0) return;
    for (const Hidden& animal : hidden_) {
        if (!animal.node->covers(touch.point)) continue;
        hud_.allInput(false);
        // collect erases from hidden_, the list this loop walks, so the loop must be left at once.
        // It is given the node, not the list entry, which the erasure would invalidate.
        if (animal.right) return collect(*animal.node);
        refuse(*animal.node);
    }
}

void animal_jigso::collect(Node& animal) {
    // Taken off the list before it starts to move, so that the same picture cannot be found twice.
    std::erase_if(hidden_, [&animal](const Hidden& it) { return it.node == &animal; });
    --stillToFind_;
    burst_.at(animal.position()).restart();
    playTapSound();
    // These steps last 1.4 seconds, but the check for the end comes after 1.0. After the last
    // find, resumeSearch thus runs once the activity is complete, sees 0 left and keeps the input
    // shut.
    animal.run(jumpBy(1.0, {0, 10}, 10, 2), scaleTo(0.2, animal.scale() - 0.05f),
               scaleTo(0.2, animal.scale()), disappear(), member(&animal_jigso::resumeSearch));
    praiseAnswer();
    after(1.0, &animal_jigso::finishWhenAllFound);
}

// The decoy stays in hidden_ and can be tapped again; the only cost is 1.5 seconds without input.
void animal_jigso::refuse(Node& decoy) {
    regret();
    playTapSound();
    decoy.run(wobble(5));
    after(1.5, &animal_jigso::resumeSearch);
}

void animal_jigso::resumeSearch() {
    if (stillToFind_ > 0) hud_.allInput(true);
}

void animal_jigso::finishWhenAllFound() {
    if (stillToFind_ == 0) hud_.completeNow();
}

}  // namespace zuvo
