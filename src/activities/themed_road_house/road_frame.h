// The road around a themed game: a landscape under drifting clouds and birds, a road that is laid as the
// child succeeds, and the child's companion, who flies in, lands at the start of the road and at the end
// walks it all and leaves the screen on the right.
#pragma once

#include <functional>
#include <string>

#include "activities/common/theme_frame.h"
#include "app/hud/star_count.h"
#include "engine/audio/audio.h"
#include "engine/render/progress_bar.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

// Two skies: clouds on fixed rounds (A), or each with a wait, a speed and a return place of its own (B).
enum class RoadScenery { fixedClouds, wanderingClouds };

// The board above the road, hidden at scale 0 until the game grows it in: a panel, and a cover over it
// where a game has one.
struct RoadBoard {
    int z = 10;
    Vec2 panelAt{753, 340};
    std::string panelCover;
};

class RoadFrame : public Node, public ThemeFrame {
public:
    // Lays the background, the empty road, the clouds, the birds and the hidden board onto the activity's
    // layer. The worksheet finishes on `hud`, as the companion leaves the screen.
    RoadFrame(Layer& activity, StarCount& hud, RoadScenery scenery, const RoadBoard& board, Hooks hooks);

    // The companion flies in from the right and lands; two seconds after landing the touches open.
    void flyIn();

    // Every touch reaches the game; the activity's gate decides.
    bool letsThrough(Vec2) override { return true; }

    // A step of the road, from where it stands now. The road stops at 100 %.
    void showSuccess(const ProgressStep& step, float share) override;
    ProgressBar& road() { return road_; }
    Layer& board() { return board_; }

    // The closing walk along the finished road, until the companion has left the screen; the worksheet
    // finishes as the companion leaves.
    static constexpr Seconds walk = 8;
    void showFinale(Seconds wait) override;

private:
    void addClouds(RoadScenery scenery);
    void settleAtTheStart();
    void walkTheRoad();
    void stopFootsteps();

    Layer& activity_;
    StarCount& hud_;
    Hooks hooks_;
    ProgressBar& road_;
    Layer& board_;
    Skeleton* character_ = nullptr;
    audio::EffectId footsteps_ = 0;
};

}  // namespace zuvo
