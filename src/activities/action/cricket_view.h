// Cricket: on a floodlit ground a ball comes down the pitch every 4 s, and the child taps while it is at the
// bat. Hitting the ball that carries the board's answer sends it high; swinging at another knocks the stumps
// over.
#pragma once

#include <optional>

#include "activities/action/bat_and_ball_game.h"
#include "app/hud/activity_feedback.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Cricket_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, int hits, Worksheet worksheet = {});
    Cricket_View(Worksheet worksheet, const ActivityKey& key, const BatAndBallEntry& entry, int hits);

    const BatAndBallGame& game() const { return game_; }

private:
    struct ColourKey {
        Colour board;
        Colour answerBall;
    };
    static std::optional<ColourKey> colourKeyOf(const ActivityKey& key);

    BatAndBallForm form();
    Sprite& addScenery();
    void addQuestion(const BatAndBallEntry& entry);
    void bowl(Node& ball, int type, int side, const Action& leave);
    void hit(Node& ball, int side, bool last);
    void miss(int side);
    void praiseAnswer();
    void changeStumpTexture();

    const std::optional<ColourKey> colourKey_;
    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Skeleton* batsman_ = nullptr;
    Sprite* nearStump_ = nullptr;
    Sprite* ballShadow_ = nullptr;
    BatAndBallGame& game_;
};

}  // namespace zuvo
