// Ordering on steps: six pictures or numbers stand on the ground below a staircase that climbs to a house,
// and the child carries each onto its own step, the first onto the lowest. Some may stand there already.
#pragma once

#include <optional>

#include "activities/common/drag.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

// What the category type of a worksheet asks for.
struct StaircaseLayout {
    bool climbsLeftToRight = true;
    enum class Given { none, oddSteps, fromData, firstStep } given = Given::none;
    const char* instruction = "Ascending_Descending_1";
    int boxHeight = 660;

    static StaircaseLayout ofType(int type);
};

struct StepEntry {
    struct Item {
        std::string picture;              // the touch area, also of a number
        std::optional<std::string> text;  // shown in place of the picture
        float size = 0;                   // the side of the square that the picture fits into
        int opacity = 255;
        bool givenInData = false;
    };
    std::vector<Item> items;  // in step order
    StaircaseLayout layout;
};

class Ascending_DescendingOrder : public Layer {
public:
    static constexpr int stepCount = 6;

    struct Item {
        Sprite& picture;
        Label& label;
        Sprite& question;  // on its own step, until the step holds it
        Vec2 start;
        Vec2 step;
        bool pickable;  // an item that its list shows faded stays where it is
        bool onStep = false;
        bool goingBack = false;  // to its start, from a wrong step
    };

    static ScenePtr createScene(const ActivityKey& key, int type, Worksheet worksheet = {});
    Ascending_DescendingOrder(Worksheet worksheet, const StepEntry& entry);

    const std::vector<Item>& items() const { return items_; }
    bool holds() const { return drag_.held() != nullptr; }

private:
    void addScenery(const StaircaseLayout& layout);
    void addItems(const StepEntry& entry, const std::vector<Vec2>& starts, const std::vector<Vec2>& steps);
    void hideMissing(const StepEntry& entry);
    void showHand(const Item& item, bool level);
    void openCurtains();
    void showQuestion();

    void pickUp(const Touch& touch);
    void release(const Touch& touch);
    void placeOnStep(Item& item, Seconds slide);
    void sendBack(Item& item);
    Item& itemOf(const Node& picture);

    Worksheet worksheet_;
    StarCount& hud_;
    Particles* sparkle_ = nullptr;
    Sprite* hand_ = nullptr;
    std::vector<Item> items_;
    Drag drag_;
    int onSteps_ = 0;
};

}  // namespace zuvo
