// The chosen character throws things from a boat into the sea. The child drags those that match the hint
// on the board onto the four star seats of a fish swimming below; when all four are taken, it swims away.
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "activities/common/picture_or_word.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct OceanBoatEntry {
    struct Thing {
        std::string name;  // a picture, or "LABEL" and a word
        int size = 0;      // the longer side is at most this and 50 more
    };

    bool hintAction =
        false;  // hint n asks for thing n, and changes with a spin; else things 1 to 4 are right
    bool ownRecords = false;  // "Even_Number" and "Vowel": things 1 to 4 are right, each seated as itself
    float hintScale = 1;
    std::vector<std::string> hints;  // four or more
    std::string hintVoice;
    std::vector<Thing> things;  // eight or more

    static constexpr int rightThings = 4;
    static constexpr int kinds = 8;
};

OceanBoatEntry readOceanBoatEntry(const ActivityData& entry, const ActivityKey& key);

// A thrown thing. Its tag is its kind, except that the right ones of a fixed hint all carry 0.
class ThrownThing : public Chainable<ThrownThing, PictureOrWord> {
public:
    ThrownThing(const OceanBoatEntry::Thing& thing, int kind);

    int kind;
    int answerClass = 0;  // what the hint must show for it to be right; its tag says the same
    float fittedScale;
    bool sinking = false;  // let go as wrong, or never caught
};

class Ocean_Boat_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Ocean_Boat_View(Worksheet worksheet, OceanBoatEntry entry);

    // Whether the thing would take a seat just now.
    bool isRight(const ThrownThing& thing) const;

    static constexpr int slotCount = 51;
    static constexpr int seatCount = 4;

private:
    void addSea();
    void addBoat();
    void addHint();
    void addCarrier();

    void sayInstruction();
    void landOnBoat();
    void throwAnimation();
    void throwNextItem();
    void splashWater();
    void snailIdle();
    void clap();
    void removeThing(ThrownThing& thing);

    void pick(const Touch& touch);
    void release(const Touch& touch);
    bool overAnySeat(Vec2 centre) const;
    int seatFor(Vec2 centre) const;
    void seat(ThrownThing& thing, Vec2 releasedAt);
    void rejectThing(ThrownThing& thing);
    void nextHintEffect();
    void nextHint();

    // The global gate: the HUD's buttons wait too.

    const OceanBoatEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    Skeleton* boatCharacter_ = nullptr;
    std::array<Node*, 3> boat_{};  // behind, the board, in front
    Sprite& splash_;
    PictureOrWord* hint_ = nullptr;
    Layer& itemLayer_;
    std::array<Sprite*, seatCount> seats_{};
    std::array<bool, seatCount> taken_{};
    Skeleton* carrier_ = nullptr;
    Particles* sparkle_ = nullptr;

    std::array<ThrownThing*, slotCount> slots_{};
    int nextSlot_ = 0;
    Drag drag_{5, Vec2{0, 50}};  // above the finger, so that the finger does not hide it
    int hintIndex_ = 0;
    int hintClass_ = 0;  // the class of thing that the hint asks for; the hint's tag says the same
    int placedCount_ = 0;
};

}  // namespace zuvo
