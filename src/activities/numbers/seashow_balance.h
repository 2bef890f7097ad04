// The seesaw: the child's companion stands in the middle of a tilted board, with things to count on its left
// end and an empty plate on its right. Five numbers rise from the bottom; the right one levels the seesaw.
#pragma once

#include <array>
#include <optional>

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
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Seashow_Balance(Worksheet worksheet, const SeesawEntry& entry);

    const std::array<Tile, 5>& tiles() const { return tiles_; }
    const std::vector<Sprite*>& things() const { return things_; }
    const Sprite& board() const { return *board_; }
    const Sprite& numberPlate() const { return *numberPlate_; }
    bool onBoard(const Tile& tile) const { return tile.number->parent() == board_; }
    bool solved() const { return solved_; }

private:
    void addSeesaw();
    void addThings(const SeesawEntry& entry);
    void addTiles(const SeesawEntry& entry);
    void showHand();
    void sayInstruction();

    void pickUp(const Touch& touch);
    void carry(const Touch& touch);
    void drop(const Touch& touch);
    void changeObjParent(Tile& tile, bool ontoBoard);

    void idleAnimation();
    void randomEffect();
    void slipLeft();
    void clap();
    void gesture(std::string_view name);
    void completeView() { hud_.completeNow(); }

    Worksheet worksheet_;
    StarCount& hud_;
    const BalanceCount rule_;
    Sprite* board_ = nullptr;
    Sprite* numberPlate_ = nullptr;
    Sprite* thingPlate_ = nullptr;
    Skeleton* character_ = nullptr;
    std::vector<Sprite*> things_;
    std::array<Tile, 5> tiles_;
    std::optional<std::size_t> picked_;
    bool solved_ = false;
};

}  // namespace zuvo
