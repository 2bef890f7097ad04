// The game of the cricket and baseball screens: every 4 s a ball comes at the batsman, every fourth one with
// the answer, the others with one of two wrong options. A tap while the ball is at the bat swings: at the
// answer it is a hit, at any other ball a miss that costs a star. How the ball flies and the batsman moves is
// each screen's own description.
#pragma once

#include <array>
#include <functional>

#include "activities/common/activity_data.h"
#include "app/hud/star_count.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace zuvo {

// The answer's type is 0; a ball of type 1 carries "Option_1", one of type 2 "Option_2".
struct BatAndBallEntry {
    std::string question;
    std::array<std::string, 3> options;  // by type
    std::array<float, 3> fontSizes;      // by type
    float questionSize;
    std::string hintSound;  // none when empty
};

// `questionSize` names the field that sizes the question; every option must have a text.
BatAndBallEntry readBatAndBallEntry(const ActivityData& data, const std::string& questionSize);

struct BatAndBallForm {
    Vec2 ballStart;
    float ballScale;
    int ballZ;
    std::string ballFont;
    Seconds windowOpens;  // after the bowl
    Seconds windowCloses;

    // The ball's way past the batsman, and the shadow's under it; at its end the ball runs `leave`.
    std::function<void(Node& ball, int type, int side, const Action& leave)> bowl;
    std::function<void(Node& ball, int side, bool last)> hit;
    std::function<void(int side)> miss;
};

// A cloud that drifts right across the sky above the stands, and begins again.
void addCloud(Node& screen, Vec2 start, float distance, Seconds time);

class BatAndBallGame : public Node {
public:
    static constexpr int answerType = 0;

    BatAndBallGame(Layer& screen, StarCount& hud, const Node& swingArea, BatAndBallForm form,
                   BatAndBallEntry entry, int hits);

    const BatAndBallEntry& entry() const { return entry_; }
    bool hittable() const { return hittable_; }
    int hitCount() const { return hitCount_; }
    int ballType() const { return ballType_; }
    int bowlCount() const { return bowlCount_; }
    Node* ball() const { return ball_; }  // the ball in play, until it is hit or gone
    bool lastHit() const { return hitCount_ == hits_; }

private:
    void bowlNext();
    void openHitWindow() { hittable_ = true; }
    void closeHitWindow() { hittable_ = false; }
    void swing(const Touch& touch);
    void crowdSound();
    void regretMiss();

    StarCount& hud_;
    const Node& swingArea_;
    const BatAndBallForm form_;
    const BatAndBallEntry entry_;
    const int hits_;
    Node* ball_ = nullptr;
    int bowlCount_ = 0;
    int ballType_ = answerType;
    int ballSide_ = 0;
    bool hittable_ = false;
    int hitCount_ = 0;
};

}  // namespace zuvo
