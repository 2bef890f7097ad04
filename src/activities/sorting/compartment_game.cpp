/*
 * Runs the sorting play on a train that drives in, with one shared drag sprite standing in for
 * whichever thing is held. A touch hides the thing's own picture and shows the drag sprite over
 * it; letting go tests the drop boxes and either flies a copy into the compartment or brings the
 * picture back. held_ and carriesWord_ carry the state from the pick to the drop, and the
 * activity's reactions are told the result. wheels_, pictures_ and boxes_ are filled in index
 * order, which the later lookups rely on.
 */
#include "activities/sorting/compartment_game.h"

#include <string>
#include <utility>

#include "activities/common/item.h"
#include "activities/common/written_word.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

// One x for each compartment, so a record may have at most four.
constexpr std::array<float, 4> compartmentXs{328, 519, 704, 880};
// A train has a wagon for each compartment, and no more: each wagon's front and back wall are pictures of
// their own, below the engine's middle and the middle of the wagons' backs.
constexpr float wagonDrop = 52;
constexpr float wallDrop = 40;
constexpr const char* platePicture = "train_plate.png";
// The wagon that each wheel runs under; the first is the engine's.
constexpr std::array<int, 8> wagonOfWheel{-1, 0, 1, 1, 2, 2, 3, 3};
constexpr Vec2 outOfSight{10000, 10000};
// One leg of a placed copy's flight: it rises, comes back turning, then shrinks, 0.9 seconds in
// all.
constexpr Seconds flight = 0.3;

Label& writing(Label& word, Colour colour, float outline) {
    return word.colour(colour).outline(colours::black, outline);
}

}  // namespace

CompartmentGame::CompartmentGame(Layer& screen, CompartmentRecord record, const Look& look,
                                 Reactions reactions)
    : screen_(screen),
      record_(std::move(record)),
      reactions_(std::move(reactions)),
      dragPicture_(look.dragPicture),
      train_(screen.add<Layer>().at({1024, 0}).z(look.trainZ)),
      dragSprite_(screen.add<Sprite>(look.dragPicture).at({17800, 444}).z(look.dragZ).hide()),
      dragLabel_(writing(dragSprite_.add<Label>("", "cars.png", 80).at(dragSprite_.size().centre()),
                         anyColour(), 3)),
      sparkles_(screen.add<Particles>("sparkles.plist").at({153, 505}).z(5000).stop()),
      drag_(look.dragZ, Grip::centred) {
    addTrain(look);
    for (int index = 0; index < std::ssize(record_.compartments); ++index) addCompartment(look, index);
    // Touches are listened to only after this is filled: held_ points into things_, so the vector
    // must not grow during play.
    things_.reserve(record_.things.size());
    for (int index = 0; index < std::ssize(record_.things); ++index) addThing(look, index);
    screen.listen({.began = [this](const Touch& touch) { pick(touch); },
                   .moved = [this](const Touch& touch) { drag_.follow(touch); },
                   .ended = [this](const Touch& touch) { release(touch); }});
}

void CompartmentGame::addTrain(const Look& look) {
    train_.add<Sprite>("01_Soating_2_Truck_Shadow.png").at(look.shadow);
    train_.add<Sprite>("01_Soating_2_Bonet_Behind.png").at(look.bonnetBehind);
    train_.add<Sprite>("01_Soating_2_Bonet.png").at(look.bonnet).z(2);
    for (const Vec2 place : look.wheels) {
        wheels_.push_back(&train_.add<Sprite>("01_Soating_2_Wheel.png").at(place).z(2));
    }
    for (std::size_t wheel = 1; wheel < wheels_.size(); ++wheel) wheels_[wheel]->scale(0.7);
    for (std::size_t wheel = 0; wheel < wheels_.size(); ++wheel) {
        // With two compartments the wheels with values -1, 0, 1 and 1 are shown, the first four.
        // The signed std::ssize matters: against an unsigned size, -1 would become huge and hide
        // the engine's wheel.
        wheels_[wheel]->visible(wagonOfWheel[wheel] < std::ssize(record_.compartments));
    }
    // A two-wagon train stops further right and drives 712 in 4 seconds, about as fast as the
    // others with their 1024 in 6.
    const Vec2 stop = record_.compartments.size() == 2 ? Vec2{312, 0} : Vec2{0, 0};
    train_.run(moveTo(record_.compartments.size() == 2 ? 4 : 6, stop), [this] { trainStopped(); });
    turnWheels();
}

void CompartmentGame::addCompartment(const Look& look, int index) {
    const CompartmentRecord::Compartment& compartment = record_.compartments[index];
    const Vec2 place{compartmentXs[index], look.compartmentY};
    const std::string wagon = std::to_string(index + 1) + ".png";
    // The back wall keeps the default z and the front wall has 2, which leaves z 1 between them
    // for a thing sinking into the wagon.
    train_.add<Sprite>("train_wagon_back_" + wagon).at({place.x, look.bonnetBehind.y - wallDrop});
    train_.add<Sprite>("train_wagon_" + wagon).at({place.x, look.bonnet.y - wagonDrop}).z(2);
    // A name such as "LABELFruit" gives the word "Fruit"; any other name is taken as a picture
    // file.
    const std::optional<std::string> word =
        compartment.name.starts_with("LABEL") ? std::optional(compartment.name.substr(5)) : std::nullopt;
    if (!word) train_.add<Sprite>(platePicture).at(place).z(2);  // a picture of the wagon's colour stays seen
    // A word still gets a picture, made invisible, because pictures_ needs an entry for every
    // compartment: placeIn() looks up the sparkles' place there.
    Sprite& picture = train_.add<Sprite>(word ? "Apple.png" : compartment.name).at(place).z(2);
    if (word) {
        picture.opacity(0);
    } else {
        picture.scale(StarCount::scaleToFit(picture, compartment.size, compartment.size));
    }
    pictures_.push_back(&picture);
    Label& text = train_.add<Label>(word.value_or(""), "cars.png", compartment.size).at(place).z(2);
    writing(text, look.wordsInAnyColour ? anyColour() : colours::yellow, 5).visible(word.has_value());
    // Never shown: it only marks the area in which a drop counts, 30 above the middle of the
    // compartment's picture.
    boxes_.push_back(&train_.add<Sprite>("CompartmentHIdden.png").at(place + Vec2{0, 30}).z(2).hide());
    Label& caption =
        train_.add<Label>(compartment.caption, "cars.png", 40).at(place + Vec2{30, look.captionRise});
    writing(caption, colours::white, 3).z(2).visible(look.captionsShown);
}

void CompartmentGame::addThing(const Look& look, int index) {
    const CompartmentRecord::Thing& entry = record_.things[index];
    Sprite& holder = screen_.add<Sprite>(look.holderPicture)
                         .at(look.holderPlace(index, static_cast<int>(record_.things.size())))
                         .scale(look.holderScale)
                         .z(look.holderZ);
    if (!look.holderPlate.empty() && !writtenWord(entry.name)) {
        holder.add<Sprite>(look.holderPlate).at(holder.size().centre());
    }
    PictureOrWord& picture = holder.add<PictureOrWord>(entry.name, "cars.png", 80).at(holder.size().centre());
    writing(picture.word, anyColour(), 3);
    if (!picture.showsWord()) picture.scale(StarCount::scaleToFit(picture, entry.size, entry.size));
    // The entry refers into record_, which is const and lives as long as the game, so the
    // reference stays good.
    things_.push_back({entry, holder, picture});
}

void CompartmentGame::turnWheels() {
    trainMoving_ = true;
    // 240 degrees a second anticlockwise, as wheels roll when driving left. It repeats until
    // trainStopped() stops it.
    for (Sprite* wheel : wheels_) wheel->run(forever(rotateBy(3, -720)));
}

void CompartmentGame::trainStopped() {
    trainMoving_ = false;
    for (Sprite* wheel : wheels_) wheel->stopActions();
}

Vec2 CompartmentGame::compartmentCentre(int compartment) const {
    return train_.toFrame(boxes_.at(compartment)->position());
}

// One thing at a time: a second touch is ignored while held_ is set. Where holders overlap, the
// first in record order that may be picked is taken.
void CompartmentGame::pick(const Touch& touch) {
    if (held_) return;
    for (CompartmentThing& thing : things_) {
        if (thing.placed || !thing.holder.covers(touch.point)) continue;
        if (reactions_.mayPick && !reactions_.mayPick(thing)) continue;
        audio::play("Tap Button.ogg");
        held_ = &thing;
        carriesWord_ = thing.picture.showsWord();
        if (carriesWord_) {
            // A word is carried at its own size, whatever picture was carried before it.
            dragSprite_.picture(dragPicture_).opacity(0).scale(1);
            dragLabel_.text(thing.picture.word.text()).colour(thing.picture.word.colour()).show();
        } else {
            dragLabel_.hide();
            // Full opacity has to be set again, since a word carried earlier left the sprite at 0.
            dragSprite_.picture(thing.entry.name).opacity(255);
            dragSprite_.scale(StarCount::scaleToFit(dragSprite_, thing.entry.size, thing.entry.size));
        }
        // The sprite's size changes with its picture, so the label is centred anew on each pick.
        dragLabel_.at(dragSprite_.size().centre());
        thing.picture.hide();
        dragSprite_.at(thing.holder.position()).show();
        drag_.pickUp(dragSprite_, touch);
        return;
    }
}

void CompartmentGame::release(const Touch& touch) {
    if (!held_) return;
    // Takes in the final touch point first, so the drop is judged where the finger was lifted.
    drag_.follow(touch);
    drag_.release();
    // Empties held_ before any reaction runs, so the next pick is possible whichever way this drop
    // ends.
    CompartmentThing& thing = *std::exchange(held_, nullptr);
    // The boxes are children of the train, so the drop is compared in the train's coordinates; the
    // test therefore holds even while the train is driving.
    const Vec2 drop = train_.toLocal(dragSprite_.position());
    bool hit = false;
    // A wrong box does not end the search: if the drop lies in boxes 0 and 1 and the thing belongs
    // in 1, wrongCompartment is called once and the thing is still placed.
    for (int compartment = 0; compartment < std::ssize(boxes_); ++compartment) {
        if (!boxes_[compartment]->box().contains(drop)) continue;
        hit = true;
        if (thing.entry.compartment == compartment) return placeIn(thing, compartment);
        if (reactions_.wrongCompartment) reactions_.wrongCompartment();
    }
    sendHome(thing, hit);
}

// The drag sprite is parked far away for the next pick, and the thing's own picture, hidden by
// pick(), appears again in its holder.
void CompartmentGame::sendHome(CompartmentThing& thing, bool hitACompartment) {
    dragSprite_.run(place(thing.holder.position()), disappear(), place(outOfSight));
    thing.picture.run(delay(0), appear());
    reactions_.sentHome(hitACompartment);
}

void CompartmentGame::placeIn(CompartmentThing& thing, int compartment) {
    Sprite& box = *boxes_[compartment];
    box.scale(StarCount::scaleToFit(box, 115, 115));

    const Vec2 start = train_.toLocal(dragSprite_.position());
    // The flight needs its own sprite, because the shared drag sprite may be picked up again
    // before it ends. As a child of the train, the copy moves with it.
    Sprite& copy = train_.add<Sprite>(dragSprite_.name())
                       .at(start)
                       .scale(dragSprite_.scaleX(), dragSprite_.scaleY())
                       .z(2);
    inFlight_.push_back(&copy);
    dragSprite_.hide();
    if (carriesWord_) {  // only its letters fly
        copy.opacity(0);
        writing(copy.add<Label>(dragLabel_.text(), "cars.png", 80).at(copy.size().centre()),
                dragLabel_.colour(), 3);
    }
    // The copy is taken out of inFlight_ before it removes itself, so the list keeps no pointer to
    // a removed sprite.
    copy.run(
        together(moveBy(flight, {0, 120}), rotateBy(flight, 0)), [this] { putBehindTrain(); },
        together(moveTo(flight, start), rotateBy(flight, 360)), scaleTo(flight, 0),
        [this, &copy] { std::erase(inFlight_, &copy); }, removeSelf());

    // The emitter belongs to the screen and the picture to the train, so the train's position is
    // added.
    sparkles_.at(train_.position() + pictures_[compartment]->position()).restart();
    screen_.after(0.1, praiseAnswer);
    // Marked before the reaction is called, so the thing can't be picked or counted twice. The
    // count is raised first: the first placement reports 1, the last the number of things.
    thing.placed = true;
    reactions_.placed(thing, ++placedCount_);
}

void CompartmentGame::putBehindTrain() {
    inFlight_.back()->z(1);  // the copy placed last
}

void CompartmentGame::trainLeaves(std::function<void()> gone) {
    turnWheels();
    // The callback keeps its own copy of gone, since this method returns long before the six
    // seconds are over.
    train_.run(moveTo(6, {-1024, 0}), [this, gone] {
        trainStopped();
        if (gone) gone();
    });
}

}  // namespace zuvo
