// The seesaw: the child's companion stands in the middle of a tilted board, with things to count on its left
// end and an empty plate on its right. Five numbers rise from the bottom; the right one levels the seesaw.
#pragma once

#include <array>
#include <optional>

#include "activities/common/drag.h"
#include "activities/numbers/balance_count.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

struct SeesawEntry {
    int count = 0;
    std::string thing;                    // the picture of every thing to count
    std::array<std::string, 20> numbers;  // the pictures of 1 to 20
};

class Seashow_Balance : public Layer {
public:
    struct Tile {
        Sprite* button = nullptr;
        Sprite* number = nullptr;
        int value = 0;  // that the number shows
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Seashow_Balance(Worksheet worksheet, const SeesawEntry& entry);

    const std::array<Tile, 5>& tiles() const { return tiles_; }
    const std::vector<Sprite*>& things() const { return things_; }
    const Sprite& board() const { return *board_; }
    const Sprite& numberPlate() const { return *numberPlate_; }
    bool onBoard(const Tile& tile) const { return onPlate_ && &tiles_[*onPlate_] == &tile; }
    bool solved() const { return hud_.finished(); }

private:
    void addSeesaw();
    void addThings(const SeesawEntry& entry);
    void addTiles(const SeesawEntry& entry);
    void showHand();
    void sayInstruction();

    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void putOnPlate(std::size_t tile);
    void putBack(std::size_t tile);
    void tiltTo(float angle);

    void idleAnimation();
    void randomEffect();
    void slipLeft();
    void clap();
    void gesture(std::string_view name);

    Worksheet worksheet_;
    StarCount& hud_;
    const BalanceCount rule_;
    Sprite* board_ = nullptr;
    Sprite* numberPlate_ = nullptr;
    Sprite* thingPlate_ = nullptr;
    Skeleton* character_ = nullptr;
    std::vector<Sprite*> things_;
    std::array<Tile, 5> tiles_;
    std::optional<std::size_t> onPlate_;  // the tile whose number rides the seesaw
    float tilt_ = 0;                      // that the board was last sent to
    Drag drag_{10, Grip::centred};
};

}  // namespace zuvo
