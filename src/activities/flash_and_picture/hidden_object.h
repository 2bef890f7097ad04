// The hidden objects: five things lie among ten others, and the panel below shows a card of each. The child
// taps them in any order. Nothing counts as wrong.
#pragma once

#include "activities/flash_and_picture/placed_picture.h"
#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class SearchTarget : public Sprite {
public:
    SearchTarget(const PlacedPicture& picture, Node& card);

    bool found() const { return found_; }
    void takeAway();  // it pops, hops and fades, and its card dims

private:
    Node& card_;
    bool found_ = false;
};

class hidden_object : public Layer {
public:
    struct Entry {
        std::string background;
        std::vector<PlacedPicture> cards;  // one for each target
        std::vector<PlacedPicture> targets;
        std::vector<PlacedPicture> decoys;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    hidden_object(Worksheet worksheet, const Entry& entry);

private:
    void addTargets(const Entry& entry);
    Label& addCounter(const std::string& text, float fontSize, Vec2 position);
    void tickClock();
    void judge(const Touch& touch);

    Worksheet worksheet_;
    StarCount& hud_;
    Particles& findBurst_;
    Particles& completionBurst_;
    Label& clock_;
    std::vector<SearchTarget*> targets_;
    int secondsLeft_ = 60;  // running out changes nothing
};

}  // namespace zuvo
