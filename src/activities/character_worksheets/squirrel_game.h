// The game of both squirrel worksheets: a squirrel throws items onto the ground, one by one, and the child
// drags those that match the target into a basket. An item's opacity shows whether it is right, wrong or
// used.
#pragma once

#include <span>

#include "activities/character_worksheets/squirrel_entry.h"
#include "activities/common/drag.h"
#include "activities/common/hint_hand.h"
#include "app/hud/activity_character.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"

namespace zuvo {

// What tells one squirrel worksheet from the other.
struct SquirrelSetting {
    std::string dataList;
    std::string instruction;

    Vec2 squirrelAt;
    int squirrelZ;      // and that of the items that it has yet to throw
    ItemLook waiting;   // those items
    bool hidesWaiting;  // where no scenery covers them
    Vec2 hopTo;
    Action (*flight)(Vec2 spot, ItemKind kind);
    std::vector<Vec2> spots;
    std::vector<Vec2> objectSpots;  // of an "Object_" key
    float swell;                    // of an item that lies on its spot

    float highestReach;  // a touch above this takes nothing
    bool takesNewest;    // of items that overlap; otherwise the oldest

    Vec2 basketAt;
    ItemLook target;
    double targetRate;  // of the ease with which it grows in; 1 is an even pace
    Vec2 burstAt;
    Vec2 handTo;
    Vec2 (*rimPoint)();  // where a right item hops to
    Action (*sink)();    // and how it goes on into the basket
    bool namesTheItem;   // it is named at once and praised in the basket; otherwise praised at once
    bool endsAtOnce;     // under falling stars; otherwise the items are spent, and the end follows later

    Vec2 flyFrom;  // the character's way in
    Vec2 flyTo;
    Vec2 landAt;
    int characterZ = 10;  // above the items on the ground, unless he stands among them

    std::span<const Vec2> spotsFor(const KeyPrefixVariant& variant) const;
    SquirrelEntry readEntry(const ActivityKey& key) const;
};

class SquirrelGame : public Layer {
public:
    // It plays `worksheet`, which the activity around it owns.
    SquirrelGame(Worksheet& worksheet, const SquirrelSetting& setting, KeyPrefixVariant variant,
                 SquirrelEntry entry);

    // In the basket, or left over at the end: the item can be taken no more.
    bool spent(const Node& item) const;
    bool isRight(const Node& item) const;
    std::vector<Node*> items() const;  // in the order they are thrown

private:
    static constexpr int spentOpacity = 250;  // how a spent item shows

    struct Throw {
        Node* item;
        Vec2 spot;
        bool right;
        bool landed = false;
        bool used = false;  // spent
    };

    void addSky();
    void addItems();
    void showTarget();
    void colour(Node& item) const;
    void flyIn();
    void landCharacter();
    void hint();

    void throwNext();
    void bob(Node& item) const;

    void pickUp(const Touch& touch);
    Throw* throwAt(Vec2 point);
    Throw& throwOf(const Node& item);
    void drop(const Touch& touch);
    void collect(Throw& taken);
    void checkGoal();
    void happyGesture();

    const SquirrelSetting& setting_;
    const KeyPrefixVariant variant_;
    const SquirrelEntry entry_;

    Worksheet& worksheet_;
    StarCount& hud_;
    Skeleton& squirrel_;
    Sprite& basket_;
    Particles& burst_;
    HintHand& hand_;
    ActivityCharacter* character_ = nullptr;
    Drag drag_{1000, Grip::centred};
    std::vector<Throw> throws_;
    int dropCounter_ = 0;
    int rightCount_ = 0;
};

}  // namespace zuvo
