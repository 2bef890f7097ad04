// The odd one out: four pictures, of which three belong together, stand in four columns, and the child taps
// the one that does not belong. The first key of a worksheet begins with a hand that taps the odd one, and
// then the pictures are dealt afresh with it in another column. Each key is a scene of its own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "activities/common/key_list_walker.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace zuvo {

class StarCount;

struct OddOneOutEntry {
    std::array<std::string, 4> pictures;  // the last is the odd one
    std::array<float, 4> scales{};
    std::string title;
    float titleSize = 0;
};

OddOneOutEntry readOddOneOutEntry(const ActivityData& data);

// Where the pictures stand and how the game answers, for each screen that plays it.
struct OddOneOutLook {
    const char* instruction = "odd_one_out_tv";
    std::array<Vec2, 4> columns;        // of a board's top centre, or of a picture
    bool onBoards = false;              // hanging boards on chains, which drop in on the first deal
    std::array<Vec2, 4> covers{};       // where a screen covers a found picture, when there are no boards
    float handBelow = 0;                // how far under a column the demonstrating hand points
    Seconds hintAt = 0;                 // after set-up
    Seconds voiceAtDemonstration = -1;  // after the demonstration begins; never when negative
    Seconds nextKeyAfter = 0;           // after the right tap
    bool wrongTapWaits = false;  // the picture is busy while it shakes, and touches come on a second later
    // What a finger dragged over the screen carries, wherever it begins, and leaves where it lifts: the
    // screen's character, at its own z.
    Node* carried = nullptr;
    // The screen's own answers: the character's to a right and a wrong tap, and the end of the last key.
    // `nextKey` opens the next key's scene, and is false after the last.
    std::function<void()> right;
    std::function<void()> wrong;
    std::function<bool()> nextKey;
    std::function<void()> finale;
};

class OddOneOutGame : public Node {
public:
    struct Card {
        Sprite* board = nullptr;  // with the picture and its chain, when the look has boards
        Sprite* chain = nullptr;
        Sprite* picture = nullptr;
        Sprite* cover = nullptr;
        int column = 0;  // from 0, left to right
        bool odd = false;
        bool busy = false;  // shaking, or found
    };

    // Deals the first cards on the layer, schedules the demonstration or the start, and listens to touches.
    OddOneOutGame(Layer& layer, StarCount& hud, OddOneOutLook look, const KeyListWalker& keys,
                  OddOneOutEntry entry);

    const std::vector<Card>& cards() const { return cards_; }
    int deal() const { return deal_; }
    bool found() const { return found_; }
    bool demonstrating() const { return demonstrating_; }
    const Sprite& hand() const { return *hand_; }

private:
    void dealCards();
    void dealCard(int j);
    void idleEffect();
    void hint();
    void demonstrate();
    void removeCards();
    void began(const Touch& touch);
    void findOdd(Card& card);
    void refuse(Card& card);
    void nextKeyOrFinale();
    void sayInstruction();

    Vec2 placeOf(const Card& card) const;

    Layer& layer_;
    StarCount& hud_;
    const OddOneOutLook look_;
    const KeyListWalker& keys_;
    const OddOneOutEntry entry_;
    Drag drag_;
    std::vector<Card> cards_;
    Sprite* hand_ = nullptr;
    Particles* sparkle_ = nullptr;
    Particles* starFall_ = nullptr;
    int dealState_ = 0;  // 0 before the first deal, 1 after it, 50 after the deal that follows the hand
    int deal_ = 1;
    bool found_ = false;
    bool demonstrating_ = false;
};

}  // namespace zuvo
