// A supermarket: two trolleys roll in, the first pushed by the boy, each with a hint, and a shop's shelves
// hold twelve things. The child drags the things that match a hint into its trolley; when a shop's are all
// in, the shelves slide on to the next shop. The third or fourth shop ends the worksheet.
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct MarketEntry {
    struct Hint {
        std::string name;  // a picture, or "LABEL" and a word
        int size = 0;
        Vec2 place;  // on its trolley
        int tag = 0;
        Colour colour;
    };
    struct Thing {
        std::string picture;
        int size = 0;
        bool mirrored = false;
        int tag = 0;
    };
    struct Shop {
        std::array<Hint, 2> hints;
        std::array<Thing, 12> things;
        int goal = 0;  // the things that match one of its hints
    };

    std::vector<Shop> shops;  // three or four
};

MarketEntry readMarketEntry(const ActivityData& entry);

struct ShelfThing {
    const MarketEntry::Thing& entry;
    Sprite& sprite;
    Vec2 place;  // on the strip of shops
    float scale;
    bool inTrolley = false;
};

class Market_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Market_View(Worksheet worksheet, MarketEntry entry);

    const std::vector<ShelfThing>& things() const { return things_; }
    int shop() const { return shop_; }
    bool matches(const ShelfThing& thing, int trolley) const;
    Vec2 onScreen(const ShelfThing& thing) const;
    Vec2 trolleyAt(int trolley) const { return trolleys_[trolley]->position(); }

private:
    void addThings();
    void addTrolleys();
    void showHints();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    void putIn(ShelfThing& thing, Node& copy, int trolley);
    void sendBack(ShelfThing& thing, Node& copy);
    void nextShop();
    void idleWithTrolley();
    void sayInstruction();

    // The global gate: the HUD's buttons wait too.

    const MarketEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    Layer& strip_;
    std::vector<ShelfThing> things_;
    std::array<Sprite*, 2> trolleys_{};
    std::array<Sprite*, 2> hintPictures_{};
    std::array<Label*, 2> hintWords_{};
    std::array<int, 2> hintTags_{};
    Skeleton* character_ = nullptr;
    Particles* sparkle_ = nullptr;
    ShelfThing* held_ = nullptr;  // hidden on its shelf while a copy of it follows the finger
    Drag drag_{10, Grip::centred};
    int shop_ = 0;  // from 0
    int rightDrops_ = 0;
};

}  // namespace zuvo
