/*
 * Runs a catching game: bubbles with pictures or words cross from right to left, and the
 * character, moved up and down by touch, catches them by contact. The first item is the target
 * shown on the sign; the others are wrong. releaseBubble, on a timer, records each bubble under
 * its item in inSky_, which catchTouchedBubbles searches every frame, handing contacts to
 * catchBubble. A bubble has to be forgotten before it is removed. The play finishes when the
 * target has been caught `goal` times.
 */
#include "activities/action/bird_view.h"

#include "activities/common/activity_data.h"
#include "app/shared_state/characters.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {
namespace {

constexpr std::string_view wordMark = "LABEL";
// With a release every second and a crossing of 4.5 s, four earlier bubbles can still be in flight
// at a release, so a fifth item leaves one to draw.
constexpr int fewestItems = 5;  // with fewer, the bubbles on screen could leave none to draw
constexpr int mostItems = 20;
constexpr Seconds crossing = 4.5;

BirdEntry readBirdEntry(const ActivityData& data) {
    BirdEntry entry{.hintSound = data["SoundName"].text()};
    const ActivityData info = data["ImageInfo"];
    const auto count = static_cast<int>(info.size());
    info.require(count >= fewestItems && count <= mostItems, "holds fewer than 5 or more than 20 items");
    // The data counts from Image1 and the list from 0, so Image1 becomes item 0, the target.
    for (int index = 1; index <= count; ++index) {
        const ActivityData image = info["Image" + std::to_string(index)];
        const std::string name = image["ImageName"].text();
        // "LABELcat" gives the word "cat"; a name without the mark is taken as a picture.
        BirdItem item{.word = name.starts_with(wordMark)};
        item.name = item.word ? name.substr(wordMark.size()) : image["ImageName"].touchablePicture();
        // A word's bubble letters it at a size of its own; a picture fitted into no room would show nothing.
        const ActivityData size = image["ImageSize"];
        item.size = item.word ? size.integer() : size.integerWithin(visibleAtLeast, visibleAtMost);
        entry.items.push_back(std::move(item));
    }
    return entry;
}

}  // namespace

ScenePtr Bird_View::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Bird_View>(std::move(worksheet), readBirdEntry(ActivityData("Bird_View.plist")[key]));
}

Bird_View::Bird_View(Worksheet worksheet, BirdEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Snail_TrainFill").z(500).panelsAtBottom().hideCharacter()),
      carrier_(add<Sprite>("Bird_view_Star.png").at({300, 620}).scale(0.3F).z(1).opacity(0)) {
    addSky();
    // The star has opacity 0 and serves as the catching area: its box is what bubbles are tested
    // against, and the character moves with it as its child.
    carrier_.add<Skeleton>(chosenCharacter())
        .at({-709, -367})
        .scale(1.3F)
        .setupPose()
        .loop("Side_Fly_Power_1");
    addSign();
    // The 5 is written out here and in catchBubble, while the play ends by `goal`, so these have
    // to change together.
    counter_ = &add<Label>("0/5", "GROBOLD.ttf", 55).outline(colours::black, 3).at({955, 725});
    // One slot for each item, null while it has no bubble. releaseBubble indexes by item, so the
    // size has to be set before it runs.
    inSky_.assign(entry_.items.size(), nullptr);

    every(1.0, &Bird_View::releaseBubble);
    worksheet_.endsWithPlay(*this, &Bird_View::releaseBubble);
    everyFrame(&Bird_View::catchTouchedBubbles);
    add<HintVoice>(worksheet_, entry_.hintSound, 10.0);
    sayInstruction(*this, "come on children.let\u2019s fly and find the right answer From the sky.ogg", 1.5);
    listen({.moved = member(&Bird_View::fly)});
}

void Bird_View::addSky() {
    const auto panel = [this](int number, float x) -> Sprite& {
        return add<Sprite>("Bird_view_background_" + std::to_string(number) + ".jpg").at({x, 384});
    };
    const auto to = [](float x) { return moveTo(3, {x, 384}); };
    const Action back = place({2560, 384});
    // The panels go through the same round of three moves of 3 s, entered at different points,
    // which keeps them 1024 apart. After 3 s they are at -512, 512 and 1536, and panel 1 is then
    // placed at 2560, behind the others.
    panel(1, 512).run(forever(to(-512), back, to(1536), to(512)));
    panel(2, 1536).run(forever(to(512), to(-512), back, to(1536)));
    panel(3, 2560).run(forever(to(1536), to(512), to(-512), back));
}

void Bird_View::addSign() {
    auto& sign = add<Sprite>("Perasoot.png").at({386, 123}).scale(0.8F).anchor({0.5, 0}).z(1);
    sign.run(forever(together(scaleTo(2, 0.9F, 0.8F), moveBy(2, {0, 20}), rotateTo(2, 5)),
                     together(scaleTo(2, 0.8F), moveBy(2, {0, -20}), rotateTo(2, 0))));
    const BirdItem& target = entry_.items.front();
    Node& shown = addContent(sign, target, 100, 100);
    shown.at({101, 181});
    // A picture gives way to the voice; a word stays to be read.
    if (!entry_.hintSound.empty() && !target.word) shown.hide();
}

// A word uses fontSize and a picture uses size, the side of the square it is fitted into; the
// other value is ignored.
Node& Bird_View::addContent(Node& holder, const BirdItem& item, float fontSize, int size) {
    const Vec2 middle = holder.size().centre();
    if (item.word) {
        return holder.add<Label>(item.name, "GROBOLD.ttf", fontSize)
            .outline(colours::black, 3)
            .at(middle)
            .z(1);
    }
    auto& picture = holder.add<Sprite>(item.name).at(middle).z(1);
    return picture.scale(StarCount::scaleToFit(picture, static_cast<float>(size), static_cast<float>(size)));
}

void Bird_View::releaseBubble() {
    static const std::array<const char*, 3> frames{"Bird_view_Ballon.png", "Bird_view_Heart.png",
                                                   "Bird_view_Star.png"};
    // The frame is drawn independently of the item, so its shape gives no clue to the answer.
    const char* frame = frames[rng::arc4random() % 3];
    // One bubble of each item at a time: the draw is among the items that have none on screen.
    std::vector<int> free;
    for (int index = 0; index < static_cast<int>(entry_.items.size()); ++index) {
        if (!inSky_[static_cast<std::size_t>(index)]) free.push_back(index);
    }
    if (free.empty()) return;
    const int item = free[rng::arc4random() % free.size()];

    // The lanes alternate, so a bubble does not follow the one just before it in the same lane.
    const float lane = lanes[nextLane_ == 1 ? 0 : 1];
    nextLane_ = nextLane_ == 1 ? 2 : 1;
    auto& bubble = add<Bubble>(frame, item).at({1200, lane});
    inSky_[static_cast<std::size_t>(item)] = &bubble;
    // The way is 1500 units in 4.5 s, about 333 a second. forget comes before removeSelf because
    // the search in every frame reads the bubbles held in inSky_.
    bubble.run(
        moveTo(crossing, {-300, lane}), [this, &bubble] { forget(bubble); }, removeSelf());
    addContent(bubble, entry_.items[item], 55, entry_.items[item].size);
}

void Bird_View::catchTouchedBubbles() {
    // `goal` is tested at each step, so the catch that reaches it also ends the search within the
    // same frame.
    for (int index = 0; index < static_cast<int>(entry_.items.size()) && catchCount_ < goal; ++index) {
        Bubble* bubble = inSky_[static_cast<std::size_t>(index)];
        if (bubble && !bubble->caught && bubble->box().meets(carrier_.box())) catchBubble(*bubble);
    }
}

void Bird_View::catchBubble(Bubble& bubble) {
    // A wrong bubble flies on after the contact; without this mark it would count as an error
    // again in every frame that it touches.
    bubble.caught = true;
    if (bubble.item != 0) {
        hud_.wrongAnswer();
        bubble.add<Sprite>("Close.png").scale(0.8F).at(bubble.size().centre()).z(20);
        return;
    }
    praiseAnswer();
    forget(bubble);
    // Ends the crossing, whose last steps would forget and remove the bubble a second time.
    bubble.stopActions();
    bubble.remove();
    counter_->text(std::to_string(++catchCount_) + "/5");
    if (catchCount_ < goal) return;
    hud_.finish(0);
}

void Bird_View::fly(const Touch& touch) {
    // A touch outside the bounds is ignored, not clamped, so the character keeps its last height.
    // Its x stays at 300.
    if (touch.point.y > lowest && touch.point.y < highest) carrier_.at({300, touch.point.y});
}

}  // namespace zuvo
