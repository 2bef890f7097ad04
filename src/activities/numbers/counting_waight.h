// The weight balance: a number of things lies in the left pan, which hangs low, and the child drags one of
// five numbers from the tray onto the right pan. The right number levels the balance.
#pragma once

#include <array>
#include <optional>

#include "activities/common/drag.h"
#include "activities/numbers/balance_count.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

class Counting_Waight : public Layer {
public:
    static ScenePtr createScene(int count, Worksheet worksheet = {});
    Counting_Waight(Worksheet worksheet, int count);

    const std::array<Label*, 5>& tiles() const { return tiles_; }
    const Sprite& rightPan() const { return *rightPan_; }
    const Sprite& beam() const { return *beam_; }
    const Label& weight() const { return *weight_; }
    int numberOn(const Label& tile) const { return numbers_[indexOf(tile)]; }
    // In the tray and at rest there: neither on the pan nor on its way home.
    bool inTray(const Label& tile) const {
        const std::size_t i = indexOf(tile);
        return placed_ != i && !homeward_[i];
    }
    bool solved() const { return hud_.finished(); }

    static constexpr std::array<Vec2, 5> homes{{{100, 60}, {300, 60}, {500, 60}, {700, 60}, {900, 60}}};

private:
    void addScenery();
    void addBalance();
    void addThings(int count);
    void addTiles();
    void showHand();
    void sayInstruction();

    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void goHome(std::size_t tile);
    void tiltTo(float angle, Seconds wait);
    std::size_t indexOf(const Node& tile) const;

    Worksheet worksheet_;
    StarCount& hud_;
    const BalanceCount rule_;
    Sprite* beam_ = nullptr;
    Sprite* leftPan_ = nullptr;
    Sprite* rightPan_ = nullptr;
    Label* weight_ = nullptr;
    Particles* sparkle_ = nullptr;
    std::array<Label*, 5> tiles_{};
    std::array<int, 5> numbers_{};    // on the tiles
    std::array<bool, 5> homeward_{};  // a tile that was let go slides back to the tray
    std::optional<std::size_t> placed_;
    Drag drag_;
};

}  // namespace zuvo
