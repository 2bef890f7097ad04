// The animal search: a river landscape, two screens wide, pans once from end to end. The child then pushes it
// sideways and taps the animals or things that the title asks for. A wrong tap costs nothing.
#pragma once

#include "activities/flash_and_picture/placed_picture.h"
#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class animal_jigso : public Layer {
public:
    static constexpr int rightTag = 1;

    struct Animal {
        PlacedPicture picture;
        int tag = 0;
        int z = 0;
    };

    struct Entry {
        std::string title;
        int goal = 0;
        std::vector<Animal> animals;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    animal_jigso(Worksheet worksheet, const ActivityKey& key, const Entry& entry);

    // A picture in the landscape that is not yet found.
    struct Hidden {
        Node* node;
        bool right;  // the title asks for it
    };
    const std::vector<Hidden>& hidden() const { return hidden_; }

private:
    void scroll(const Touch& touch);
    void judge(const Touch& touch);
    void collect(Node& animal);
    void refuse(Node& decoy);
    void resumeSearch();
    void finishWhenAllFound();

    Worksheet worksheet_;
    StarCount& hud_;
    Layer& landscape_;
    Particles& burst_;
    std::vector<Hidden> hidden_;  // in the entry's order
    bool panning_ = true;         // the landscape shows itself from end to end, and stays out of reach
    int stillToFind_;
};

}  // namespace zuvo
