// The counting boat: a boat sails in with passengers, the child's companion lands on it, and the child drags
// the number of passengers onto the boat's panel. A wrong number tips the boat; the right one levels it, and
// the boat sails away.
#pragma once

#include <array>
#include <optional>

#include "activities/common/drag.h"
#include "activities/numbers/balance_count.h"
#include "activities/numbers/boat_passengers.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class counting_number_boat : public Layer {
public:
    struct Tile {
        Sprite* button = nullptr;
        Sprite* number = nullptr;
        int value = 0;  // that the number shows
    };

    static ScenePtr createScene(int index, Worksheet worksheet = {});
    counting_number_boat(Worksheet worksheet, const BoatLevel& level);

    const std::array<Tile, 5>& tiles() const { return tiles_; }
    const std::vector<Sprite*>& passengers() const { return passengers_; }
    const Node& boat() const { return *boat_; }
    const Sprite& panel() const { return *panel_; }
    const Sprite& panelNumber() const { return *panelNumber_; }
    bool solved() const { return hud_.finished(); }

    static constexpr std::array<Vec2, 5> buttonHomes{{{116, 90}, {312, 90}, {512, 90}, {713, 90}, {910, 90}}};
    static constexpr std::array<Vec2, 5> tileHomes{
        {{119, 116}, {310, 116}, {513, 116}, {714, 116}, {913, 116}}};

private:
    void addSky();
    void addBoat(const BoatLevel& level);
    void addTiles();
    void slidePanelIn();
    void flyIn();
    void jumpIn();
    void lookAround();
    void randomIdle();
    void hint();
    void sayInstruction();

    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void sailBoat(int value);
    void sailAway();
    void happyGesture();
    void sadGesture();
    void praiseTheEnd();
    void gesture(const char* name, const char* then);

    Worksheet worksheet_;
    StarCount& hud_;
    const BalanceCount rule_;
    Node* boat_ = nullptr;
    Sprite* panel_ = nullptr;
    Sprite* panelNumber_ = nullptr;
    Particles* sparkle_ = nullptr;
    Particles* fallingStars_ = nullptr;
    Skeleton* character_ = nullptr;
    Sprite* hand_ = nullptr;
    std::vector<Sprite*> passengers_;
    std::array<Tile, 5> tiles_;
    Drag drag_;
    Seconds idleInterval_ = 4;
};

}  // namespace zuvo
