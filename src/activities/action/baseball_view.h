// Baseball: the same game as cricket on a baseball ground. A hit at the answer's ball is a "Home Run" with a
// white trail behind the ball; a swing at any other is a "Strike" and costs a star.
#pragma once

#include "activities/action/bat_and_ball_game.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

namespace zuvo {

class Baseball_View : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, int hits, Worksheet worksheet = {});
    Baseball_View(Worksheet worksheet, const BatAndBallEntry& entry, int hits);

    const BatAndBallGame& game() const { return game_; }
    const MotionStreak* streak() const { return streak_; }
    const Label& result() const { return *resultLabel_; }
    const Skeleton& batsman() const { return *batsman_; }

private:
    BatAndBallForm form();
    Sprite& addScenery();
    void addBirds();
    void addPlayers(const BatAndBallEntry& entry);
    void bowl(Node& ball, int type, int side, const Action& leave);
    void hit(Node& ball, int side,
             bool last);  // the game stops bowling at the last; the praise ends the play
    void miss(int side);
    void showResult(const std::string& text);
    void followTheBall();
    void removeStreak();
    void praiseAnswer();
    void endPlay();

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& background_;
    Skeleton* batsman_ = nullptr;
    Sprite* ballShadow_ = nullptr;
    Label* resultLabel_ = nullptr;
    MotionStreak* streak_ = nullptr;
    Node* trailed_ = nullptr;  // the ball that the streak follows
    BatAndBallGame& game_;
};

}  // namespace zuvo
