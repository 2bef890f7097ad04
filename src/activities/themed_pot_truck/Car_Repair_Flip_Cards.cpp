/*
 * Plays a memory card game on the board of a TruckFrame. createScene() reads the cards and picks
 * the word size from the same key; the constructor then builds the HUD, the frame and the game in
 * that order, because the frame takes the HUD and the game needs the frame's board. From there the
 * game works through reactions(): found() mends the wheel, vanish() hides the pair, and the last
 * success starts the frame's finale.
 */
#include "activities/themed_pot_truck/Car_Repair_Flip_Cards.h"

#include <fmt/core.h>

#include "app/hud/activity_feedback.h"

namespace zuvo {
namespace {

constexpr float faceFit = 80;  // the record's number plays no part here

// The label callback keeps its own copy of wordSize, as it outlives this call. The four columns
// stand at x 113, 229, 345 and 461, and a row lies 117 below the one before.
MemoryCardGame::Look truckLook(float wordSize) {
    return {.grid = {.columns = 4, .first = {113, 590}, .step = {116, -117}},
            .back = "Flash_Card_Butons.png",
            .backZ = 0,
            .plate = "Flash_Card_Face.png",
            .faceScale = [](const CardEntry&,
                            const Sprite& face) { return StarCount::scaleToFit(face, faceFit, faceFit); },
            .label =
                [wordSize](const CardEntry& entry) {
                    // A card without text still gets a label, an empty one; vanish() dereferences
                    // the label without a check.
                    auto label = std::make_unique<Label>(entry.text.value_or(""), "arial.ttf", wordSize);
                    label->colour(colours::black).shadow(colours::black, {2, -2});
                    return label;
                },
            .labelOffset = {-5, 0}};
}

}  // namespace

float truckCardWords(std::string_view key) {
    if (key == "Game_26" || key == "Game_27") return 80;
    if (key == "Game_5") return 19;
    return 23;
}

ScenePtr Car_Repair_Flip_Cards::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Car_Repair_Flip_Cards>(std::move(worksheet),
                                            readThemedCards(ActivityData("carReparing_FlipCards.plist")[key]),
                                            truckCardWords(key));
}

Car_Repair_Flip_Cards::Car_Repair_Flip_Cards(Worksheet worksheet, MemoryCardRecord record, float wordSize)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Car_Repair_Flip_Cards")
               .z(100)
               .slideGuideIn(670)
               .hideCharacter()),
      frame_(add<TruckFrame>(*this, hud_,
                             TruckFrame::Style{.looseWheel = "Car_Wheel_5.png",
                                               .wirePanelAt = {793, 370},
                                               .panelAt = {286, 353},
                                               .panelScale = {1, 1},
                                               .panelCover = "Panal_UP.png",
                                               .smoke = false,
                                               .voice = "Flip the card and match with correct answer.ogg",
                                               .repair = TruckFrame::Repair::levelAndFit,
                                               .workshopLeaves = 6.5,
                                               .startCar = 9})) {
    // game_ is empty until here, so game() and the putInFrame() call below may dereference it only
    // afterwards.
    game_.emplace(frame_.board(), std::move(record), truckLook(wordSize), reactions());
    frame_.addSparkles();
    putInFrame(*this, frame_, *game_);
}

MemoryCardGame::Reactions Car_Repair_Flip_Cards::reactions() {
    return {.gate = hud_.member(&StarCount::allInput),
            .success = member(&Car_Repair_Flip_Cards::found),
            .lastSuccess = [this] { frame_.showFinale(3.7); },  // however many pairs the board holds
            .sparkle = [] { praiseAnswer(); },
            .miss = [this] { hud_.countError(); },
            .leave = member(&Car_Repair_Flip_Cards::vanish)};
}

// From the fourth pair on, every second one mends the hanging wheel a step.
void Car_Repair_Flip_Cards::found() {
    ++pairsFound_;
    if (pairsFound_ >= 4 && pairsFound_ % 2 == 0) {
        // Pair 4 gives Car_Wheel_1, pair 6 Car_Wheel_2 and pair 8 Car_Wheel_3; pairs 5 and 7 leave
        // the wheel as it is.
        frame_.hangingWheel().picture(fmt::format("Car_Wheel_{}.png", pairsFound_ / 2 - 1));
    }
}

void Car_Repair_Flip_Cards::vanish(MemoryCard& first, MemoryCard& second) {
    for (MemoryCard* card : {&first, &second}) {
        // Hides the three parts without taking them out of the scene.
        card->face->opacity(0);
        card->label->opacity(0);
        card->plate->opacity(0);
    }
    hud_.allInputThroughFinale();  // after every pair, the last too
}

}  // namespace zuvo
