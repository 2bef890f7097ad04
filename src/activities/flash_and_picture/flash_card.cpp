/*
 * Lays out one page of pictures and words and answers taps on them with a sound, a burst and a
 * movement. page_.objects, nodes_ and moving_ share one index, which react finds and passes on to
 * animate or turnStage. animate counts the running animations of an object in moving_, and react
 * skips an object while its count is above 0.
 */
#include "activities/flash_and_picture/flash_card.h"

#include <map>

#include "app/hud/star_count.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

// An action page lists the pictures of its stages first, then their labels in the same order.
constexpr int stages = 3;

// Gives no colour for a key outside the table, and the picture then keeps its own. Five keys have
// fixed colours; the other four take the colour that the page's data gives.
std::optional<Colour> tintOf(const ActivityKey& key, Colour dataColour) {
    const std::map<ActivityKey, Colour> tints{
        {"FC_COLOR_RED", colours::red},       {"FC_COLOR_GREEN", colours::green},
        {"FC_COLOR_BLUE", colours::blue},     {"FC_COLOR_YELLOW", colours::yellow},
        {"FC_COLOR_ORANGE", colours::orange}, {"FC_COLOR_PURPAL", dataColour},
        {"FC_COLOR_BLACK", dataColour},       {"FC_COLOR_PINK", dataColour},
        {"FC_COLOR_BROWN", dataColour},
    };
    if (!tints.contains(key)) return {};
    return tints.at(key);
}

Action pop(float scale, float swell) {
    return sequence(scaleTo(0.2, scale + swell), scaleTo(0.2, scale));
}

Action spinTo(float scale) {
    return together(scaleTo(0.5, scale), rotateBy(0.5, 360));
}

}  // namespace

ScenePtr Flash_Card::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Flash_Card>(std::move(worksheet), key, readFlashCardPage(key));
}

// The parameter is moved into page_ first, so everything after it must read page_. The hand starts
// far off the screen, and only offerFirstStage brings it into view.
Flash_Card::Flash_Card(Worksheet worksheet, const ActivityKey& key, FlashCardPage page)
    : page_(std::move(page)),
      burst_(add<Particles>("sparkles.plist").at({153, 505}).stop()),
      hand_(add<Sprite>("tuvina_Hand.png").at({44444, 55655}).anchor({0, 1}).rotation(-50)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Flash_Card").z(500).slideGuideIn(660).freePlay()) {
    hud_.character.at(page_.characterPosition).scale(page_.characterScale);

    for (const auto& item : page_.background) {
        add<Sprite>(item.picture).at(item.position).anchor(item.anchor).scale(item.scale);
    }
    for (const auto& object : page_.objects) {
        nodes_.push_back(&addObject(object).at(object.position).scale(object.scale).z(object.zOrder));
    }
    moving_.assign(nodes_.size(), 0);
    applyColourKey(key);
    // Only now, so that they lie above an object of the same depth.
    burst_.z(5000);
    hand_.z(50).run(forever(fadeOut(1.5), delay(0.5), fadeIn(1.5)));
    // offerFirstStage reads the first node, so a page without objects must not get there.
    if (page_.isAction && !nodes_.empty()) offerFirstStage();

    listen({.began = member(&Flash_Card::react)});
    after(1.5, &Flash_Card::sayInstruction);
}

Node& Flash_Card::addObject(const FlashCardPage::Object& object) {
    if (!object.isLabel) return add<Sprite>(object.name);
    return add<Label>(object.name, "CooperBlackStd.otf", object.fontSize)
        .colour(object.colour)
        .outline(colours::black, 2);
}

void Flash_Card::applyColourKey(const ActivityKey& key) {
    const std::optional<Colour> tint = tintOf(key, page_.dataColour);
    // Only a picture in first place is tinted; a label there gives a null pointer and is left
    // alone.
    if (Node* first = pictureAt(0); first && tint) first->tint(*tint);
    if (key != "FC_COLOR_MIX_1") return;
    for (const std::size_t index : {1, 2, 3}) {
        if (Node* picture = pictureAt(index)) picture->hide();
    }
}

void Flash_Card::offerFirstStage() {
    hand_.at(nodes_.front()->position());
    // Shrinks the pictures at 1 and 2 to nothing, so that only the first stage's picture shows.
    // turnStage later grows them to the scale in their data.
    for (std::size_t later = 1; later < stages; ++later) {
        if (Node* picture = pictureAt(later)) picture->scale(0);
    }
}

void Flash_Card::sayInstruction() {
    audio::play("Lets learn from flash card.ogg");
}

void Flash_Card::react(const Touch& touch) {
    for (std::size_t index = 0; index < nodes_.size(); ++index) {
        const FlashCardPage::Object& object = page_.objects[index];
        Node& node = *nodes_[index];
        // The first match in the page's order wins, whatever its depth. An object that is still
        // moving is passed over, so the touch can go to a later one that it also hits.
        if (!object.isTouchable || !node.box().contains(touch.point) || moving_[index] > 0) continue;

        playTapSound();
        burst_.at(node.position()).restart();
        audio::play(object.sound);
        if (object.isLabel) {
            animate(index, pop(1, 0.1));
        } else if (page_.isAction) {
            turnStage(index);
        } else {
            animate(index, pop(object.scale, 0.05));
        }
        return;
    }
}

// Replaces the tapped picture and its label with the next pair. A tap on picture 0 shrinks picture
// 0 and label 3, then grows picture 1 and label 4. The third tap has no next stage: it clears the
// errors and only pops the picture.
void Flash_Card::turnStage(std::size_t index) {
    const auto scaleOf = [this](std::size_t object) { return page_.objects[object].scale; };
    hand_.at({4444, 5555});
    if (++stageTaps_ >= stages) {
        hud_.clearErrors();
        animate(index, pop(scaleOf(index), 0.1), delay(0.4));
        return;
    }

    // The pop and the delay take 0.7 seconds and the shrinking another 0.5. The next pair starts
    // at 0.8, so the two changes overlap.
    animate(index, pop(scaleOf(index), 0.1), delay(0.3), spinTo(0));
    if (labelAt(index + stages))
        animate(index + stages, pop(scaleOf(index + stages), 0.1), delay(0.3), scaleTo(0.5, 0));
    // The delay is part of the animation, so the next picture counts as moving from now on and
    // cannot be tapped until it is fully grown, 1.3 seconds later.
    if (pictureAt(index + 1)) animate(index + 1, delay(0.8), spinTo(scaleOf(index + 1)));
    if (labelAt(index + 1 + stages)) animate(index + 1 + stages, delay(0.8), scaleTo(0.5, 1));
}

template <class... Steps>
void Flash_Card::animate(std::size_t index, Steps... steps) {
    // A count, not a flag, because animations of one object can overlap. The callback that lowers
    // it runs as the last step, so actions stopped early would leave the object deaf to taps.
    ++moving_[index];
    nodes_[index]->run(std::move(steps)..., [this, index] { --moving_[index]; });
}

Node* Flash_Card::pictureAt(std::size_t index) const {
    // The range is checked before the object is read, so callers may pass an index beyond the
    // page, such as index + 1, and get null.
    return index < nodes_.size() && !page_.objects[index].isLabel ? nodes_[index] : nullptr;
}

Node* Flash_Card::labelAt(std::size_t index) const {
    return index < nodes_.size() && page_.objects[index].isLabel ? nodes_[index] : nullptr;
}

}  // namespace zuvo
