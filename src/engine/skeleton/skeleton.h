// A jointed figure that plays named animations. Its origin is its root bone; its box is that of its pose.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace zuvo {

// Bones, slots and animations as loaded; nodes share it. Never null: a file that cannot be read gives a
// skeleton that shows nothing. The files are read when the first node is built.
class SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;
SkeletonDataPtr loadSkeleton(const std::string& jsonFile, const std::string& atlasFile);

enum class Loop { no, yes };

class Skeleton : public Chainable<Skeleton> {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);
    ~Skeleton() override;

    // Replaces what the track plays and all that waits on it. A finished animation holds its last pose; an
    // unknown one is logged and ignored.
    Skeleton& play(std::string_view animation, Loop loop = Loop::no, int track = 0);

    // Follows what the track already has: at once on an empty track, behind a loop at the end of that round.
    // A `wait` above 0 starts it that long after the start of the one before it.
    Skeleton& then(std::string_view animation, Loop loop = Loop::no, Seconds wait = 0, int track = 0);

    // `play("Tap_11_Clap").thenLoop("Idle")`
    Skeleton& loop(std::string_view animation) { return play(animation, Loop::yes); }
    Skeleton& thenLoop(std::string_view animation) { return then(animation, Loop::yes); }

    Skeleton& clearTracks();                            // the pose stays as it is
    Skeleton& setupPose();                              // lets go of the pose that a clear has left
    std::string currentAnimation(int track = 0) const;  // empty when there is none

    // These two outlive a clear. An unknown slot is ignored.
    Skeleton& timeScale(float factor);
    Skeleton& slotAlpha(std::string_view slot, float alpha);
    float slotAlpha(std::string_view slot) const;

    Rect bounds() const override;
    std::string name() const override;

protected:
    void update(Seconds elapsed) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct State;

    // What changes the pose: the frame is drawn again, and the pose worked out afresh.
    void poseChanged();

    SkeletonDataPtr data_;
    std::unique_ptr<State> state_;
};

}  // namespace zuvo
