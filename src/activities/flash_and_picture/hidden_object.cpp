/*
 * Reads a background and three groups of pictures from a data list, lays them out and waits for
 * taps. A target and its card share an index, from readEntry through addTargets, where the target
 * receives a reference to its card. When a touch ends, judge looks for an unfound target under it
 * and has that target play its own exit; once none is left, the activity is completed. The clock
 * ticks beside this and has no say in the result.
 */
#include "activities/flash_and_picture/hidden_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/common/activity_data.h"
#include "app/shared_state/sound.h"

namespace zuvo {
namespace {

constexpr int targetCount = 5;
constexpr int decoyCount = 10;

// The child finds the targets by touch; the cards and the decoys are only seen.
std::vector<PlacedPicture> readPictures(const ActivityData& entry, const std::string& kind, int count,
                                        bool touched = false) {
    const ActivityData group = entry[kind + "_image"];
    std::vector<PlacedPicture> pictures;
    for (int number = 1; number <= count; ++number) {
        // A key is kind, name and number run together: for kind "use" and number 3 these are
        // "useimage3", "_posx" gives "use_posx3", and the scale is under "use_image_scale3". They
        // are looked up in the group "use_image".
        const auto field = [&](std::string_view name) {
            return group[fmt::format("{}{}{}", kind, name, number)];
        };
        const std::string file = field("image").text();
        const ActivityData scale = field("_image_scale");
        pictures.push_back({file,
                            {field("_posx").real(), field("_posy").real()},
                            touched ? touchableScale(scale, file) : scale.real()});
    }
    return pictures;
}

// Cards and targets are both read with targetCount, so the two lists have equal length. addTargets
// relies on that when it uses one index for both.
hidden_object::Entry readEntry(const ActivityData& data) {
    hidden_object::Entry entry{.background = data["Bg_image"].text(),
                               .cards = readPictures(data, "panel", targetCount),
                               .targets = readPictures(data, "use", targetCount, true),
                               .decoys = readPictures(data, "other", decoyCount)};
    // The activity ends only when all targets are found, so a single one out of reach would keep
    // it from ending. Decoys need no such check, as they are not touched.
    for (const PlacedPicture& target : entry.targets) {
        data["use_image"].require(target.canBeTouchedIn(frame::box), "has a target out of reach");
    }
    return entry;
}

}  // namespace

SearchTarget::SearchTarget(const PlacedPicture& picture, Node& card) : Sprite(picture.file), card_(card) {
    at(picture.position).scale(picture.scale);
}

void SearchTarget::takeAway() {
    // Set at once, not after the fade, so that judge passes over a target that is still on its way
    // out.
    found_ = true;
    // Four steps of 0.3 seconds, 1.2 in all. Both scales are worked out before the steps run: a
    // target at 0.5 grows to 0.6 and returns to 0.5.
    opacity(254).run(scaleTo(0.3, 1.2f * scale()).eased(ease::backOut),
                     scaleTo(0.3, scale()).eased(ease::backOut), jumpBy(0.3, {0, 10}, 10, 2), fadeTo(0.3, 0));
    card_.run(delay(0.6), fadeTo(0.3, 100));
}

ScenePtr hidden_object::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<hidden_object>(std::move(worksheet), readEntry(ActivityData("hiddenobject.plist")[key]));
}

// addCounter already runs in the initialiser list, before targets_ and secondsLeft_ are set up, so
// it must not use them.
hidden_object::hidden_object(Worksheet worksheet, const Entry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "hidden_object").z(500).slideGuideIn(670).hideCharacter()),
      findBurst_(add<Particles>("toolComplete.plist").at({903, 164}).z(100).stop()),
      completionBurst_(add<Particles>("fallingstar.plist").at(frame::centre).duration(1.5).z(1000).stop()),
      clock_(addCounter("01:00", 30, {931, 28})) {
    hud_.doneButton.at({950, 50});
    addCounter("1", 40, {755, 27});
    add<Sprite>(entry.background).at(frame::centre).z(1);
    add<Sprite>("hidden_object_panel.png").at({512, 62}).z(2);
    addTargets(entry);
    for (const PlacedPicture& decoy : entry.decoys) decoy.addTo(*this).z(2);

    listen({.ended = member(&hidden_object::judge)});
    every(1.0, &hidden_object::tickClock, {.firstDelay = 2.0});
    worksheet_.endsWithPlay(*this, &hidden_object::tickClock);
    sayInstruction(*this, "identify the object and select the right answer.ogg");
}

void hidden_object::addTargets(const Entry& entry) {
    Seconds wait = 0;
    for (std::size_t index = 0; index < entry.targets.size(); ++index) {
        const PlacedPicture& wanted = entry.cards[index];
        Sprite& card = wanted.addTo(*this).at(wanted.position - Vec2{0, 200}).z(2);
        // The cards rise one after another from 200 below their places. The fifth waits 1.0
        // second, moves for 1.0 and arrives after 2.0.
        wait += 0.2;
        card.run(delay(wait), moveTo(1.0, wanted.position).eased(ease::exponentialInOut));
        targets_.push_back(&add<SearchTarget>(entry.targets[index], card));
        targets_.back()->z(2);
    }
}

// It lies behind the background, and shows only where that is transparent.
Label& hidden_object::addCounter(const std::string& text, float fontSize, Vec2 position) {
    return add<Label>(text, "cars.ttf", fontSize).colour({143, 65, 0}).at(position).z(-305);
}

void hidden_object::tickClock() {
    // At 0 the tick cancels itself, so the count does not go below zero; the text is still written
    // once more, as 00:00.
    if (--secondsLeft_ == 0) cancel(&hidden_object::tickClock);
    clock_.text(fmt::format("{:02}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60));
}

void hidden_object::judge(const Touch& touch) {
    // Where unfound targets overlap, the earlier one in the list is taken. Decoys are not looked
    // at, so one lying over a target does not block the tap.
    const auto hit = std::ranges::find_if(
        targets_, [&](const SearchTarget* it) { return !it->found() && it->covers(touch.point); });
    if (hit == targets_.end()) return;
    SearchTarget& target = **hit;
    playTapSound();
    praise(Praise::alone);
    findBurst_.at(target.position()).restart();
    target.takeAway();
    hud_.ownListener(false);
    // 1.2 seconds is how long takeAway animates the target.
    hud_.after(1.2, &StarCount::openOwnListener);

    // Relies on takeAway having marked the target just tapped.
    if (!std::ranges::all_of(targets_, &SearchTarget::found)) return;
    completionBurst_.restart();
    hud_.completeNow();
}

}  // namespace zuvo
