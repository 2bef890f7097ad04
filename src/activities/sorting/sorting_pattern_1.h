// A conveyor belt brings things in from the left, one every two and a half seconds, and two to four trucks
// wait above it, each with the hint of a group. The child drags each thing onto its group's truck, which
// takes three; when enough are loaded, the trucks drive away.
#pragma once

#include <array>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct ConveyorSortEntry {
    enum class Hints { pictures, words, none };

    int trucks = 0;
    int goal = 0;  // the things listed, and the right drops that end the game
    Hints hints = Hints::none;
    std::vector<float> hintScales;  // a picture's scale, or a word's font size
    std::vector<std::string> hintNames;
    std::vector<float> thingScales;
    std::vector<std::string> thingPictures;  // things 3k-2 to 3k belong to truck k
};

ConveyorSortEntry readConveyorSortEntry(const ActivityData& entry);

class BeltThing : public Chainable<BeltThing, Sprite> {
public:
    BeltThing(const std::string& picture, int truck) : Chainable(picture), truck(truck) {}

    const int truck;  // counted from 0
};

class sorting_pattern_1 : public Layer {
public:
    static ScenePtr createScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet = {});
    sorting_pattern_1(Worksheet worksheet, ConveyorSortEntry entry);

    static constexpr int load = 3;
    bool hasRoom(int truck) const { return loads_[truck] < load; }
    static Rect dropZone(int truck);

private:
    struct Truck {
        Sprite* body = nullptr;
        std::array<Sprite*, 2> wheels{};
    };

    void addScenery();
    void addTruck(int truck);
    void driveCar();
    void drive(int truck, Vec2 to, Seconds time);

    void addBeltThing();
    void pickThingOf(int group);
    void jumpIn();
    void sayInstruction();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    void loadOnto(BeltThing& thing, int truck);
    void throwOff(BeltThing& thing, const Touch& touch);
    void unloadCargo();

    // This activity's own listener; the HUD's buttons go on.

    const ConveyorSortEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    Sprite* belt_ = nullptr;
    std::vector<Truck> trucks_;
    std::array<int, 4> loads_{};
    ActivityCharacter& character_;
    Drag drag_{100, Grip::centred};
    int groupCursor_ = 0;
    int thingIndex_ = 0;  // of the next thing, from 1
    int rightDrops_ = 0;
};

}  // namespace zuvo
