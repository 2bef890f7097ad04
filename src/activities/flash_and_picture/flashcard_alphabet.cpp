/*
 * Shows a presenter first and then a tablet with two cards, one that hops and one that turns over.
 * showTablet builds both at once but hides them behind timed actions, and springIn marks a card as
 * out when it appears. react answers only cards that are out and passes the one touched to speak,
 * which shuts the input for a moment.
 */
#include "activities/flash_and_picture/flashcard_alphabet.h"

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/item.h"
#include "app/hud/star_count.h"
#include "app/shared_state/preference_keys.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/text/label.h"

namespace zuvo {
namespace {

using Card = flashcard_alphabet::Card;

constexpr std::array<Colour, 6> labelColours{
    {{52, 93, 23}, {126, 6, 6}, colours::orange, colours::blue, {210, 82, 225}, colours::red}};

Card readCard(const ActivityData& data) {
    // The type is cast without a check of its range; addCard returns null for a value that is
    // neither picture nor label.
    return {static_cast<Card::Type>(data["whichtype"].integer()), data["ImageName"].text(),
            data["scale"].real(), data["Imagesound"].text()};
}

SkeletonDataPtr chosenPresenter() {
    // Any stored text other than "Boy" selects the girl.
    const bool boy = preferences::getText(pref::Selected_Character) == "Boy";
    const std::string name = boy ? "Boy_Flash_Card_View" : "Girl_Flash_Card_View";
    return loadSkeleton(name + ".json", name + ".atlas");
}

Action turningOver() {
    // The random wait is drawn once, when the action is built, so the rounds that follow repeat
    // the same wait.
    return forever(delay(randomInt(2, 4)), orbit(2, 0, 180), delay(1), orbit(2, 180, -180));
}

Action hoppingAbout() {
    const auto hopTo = [](int x) { return jumpTo(0.5, {x, 376}, 50, 1); };
    // The hops go from 290 to 220, 290, 360 and back to 290, where springIn left the card. The
    // tilt also returns to 0, so a round starts as the last one did.
    return forever(delay(randomInt(2, 4)), hopTo(220), hopTo(290), hopTo(360), hopTo(290), rotateTo(0.5, 5),
                   rotateTo(0.5, -5), rotateTo(0.5, 0));
}

}  // namespace

ScenePtr flashcard_alphabet::createScene(const ActivityKey& key, Worksheet worksheet) {
    const ActivityData data = ActivityData("flashcard.plist")[key];
    return makeScene<flashcard_alphabet>(std::move(worksheet), readCard(data["Image1"]),
                                         readCard(data["Image2"]));
}

flashcard_alphabet::flashcard_alphabet(Worksheet worksheet, Card hopping, Card turning)
    : hopping_(std::move(hopping)),
      turning_(std::move(turning)),
      presenter_(add<Skeleton>(chosenPresenter()).at({544, -10}).z(2).play("Speech_3")),
      tablet_(add<Layer>().z(5).scale(0)),
      burst_(add<Particles>("toolComplete.plist").at({217, 361}).z(20).stop()),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "flashcard_alphabet")
               .z(1000)
               .slideGuideIn(670)
               .hideCharacter()
               .freePlay()) {
    add<Sprite>("Flash_Card_3_background.jpg").at(frame::centre).z(1);
    showTablet();

    listen({.began = member(&flashcard_alphabet::react)});
    hud_.allInput(true);
    after(0.1, &flashcard_alphabet::sayInstruction);
    after(2.0, &flashcard_alphabet::presenterTaps);
}

void flashcard_alphabet::showTablet() {
    // The tablet grows from second 13 to 14, just when the first card sets off; the other follows
    // at 15.
    tablet_.run(delay(13), scaleTo(1, 1).eased(ease::backOut));
    tablet_.add<Sprite>("black_screen.png").at(frame::centre).z(1);
    tablet_.add<Sprite>("Flash_Card_3_Ipad.png").at({508, 343}).z(2);

    // A card of unknown type has no node. Its springIn never runs, so it is never marked as out.
    if (Node* card = addCard(hopping_)) {
        hoppingCard_.node = card;
        card->at({-290, 369}).run(springIn(14, {290, 369}, hoppingCard_), hoppingAbout());
        if (auto* label = dynamic_cast<Label*>(card)) label->outline(anyOutlineColour(), 5);
    }
    if (Node* card = addCard(turning_)) {
        turningCard_.node = card;
        card->at({1500, 396}).run(springIn(15, {736, 389}, turningCard_), turningOver());
    }
}

Action flashcard_alphabet::springIn(Seconds wait, Vec2 position, Shown& shown) {
    // The action keeps a reference to shown, which must therefore outlive it; both callers pass a
    // member. The mark is set before the move, so a card can be tapped while it still flies in.
    return sequence(
        delay(wait), appear(), [&shown] { shown.out = true; },
        moveTo(1, position).eased(ease::elasticOut(5)));
}

Node* flashcard_alphabet::addCard(const Card& card) {
    if (card.type == Card::Type::picture) {
        return &tablet_.add<Sprite>(card.name).scale(card.scale).z(3).hide();
    }
    if (card.type != Card::Type::label) return nullptr;
    // The draw gives 1 to 6, and taking 1 away makes it an index from 0 to 5.
    const Colour colour = labelColours.at(randomInt(1, labelColours.size()) - 1);
    // For a label, the card's scale serves as the font size.
    return &tablet_.add<Label>(card.name, "cars.ttf", card.scale).colour(colour).z(3).hide();
}

void flashcard_alphabet::presenterTaps() {
    presenter_.clearTracks().play("Tap");
}

void flashcard_alphabet::sayInstruction() {
    audio::play("Lets learn from flash card.ogg");
}

void flashcard_alphabet::react(const Touch& touch) {
    for (const auto& [shown, card] :
         {std::pair{&hoppingCard_, &hopping_}, std::pair{&turningCard_, &turning_}}) {
        // out is tested first because node is only sure to be set for a card that has come out.
        // Where the two overlap, the hopping card wins.
        if (shown->out && shown->node->box().contains(touch.point)) return speak(*shown->node, *card);
    }
}

void flashcard_alphabet::speak(const Node& node, const Card& card) {
    burst_.at(node.position()).restart();
    // This has to come before play, or it would silence the new sound as well.
    audio::stopAllEffects();
    audio::play(card.sound);
    hud_.ownListener(false);
    hud_.after(2.0, &StarCount::openOwnListener);
}

}  // namespace zuvo
