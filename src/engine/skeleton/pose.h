// Where a rig's pictures stand at one moment. It starts as the setup pose; animations are laid over it.
#pragma once

#include "engine/base/colour.h"
#include "engine/skeleton/rig.h"

namespace zuvo {

class Pose {
public:
    // One picture that can be seen.
    struct Piece {
        Rect region;
        Transform toSkeleton;
        Colour colour;

        Rect place() const { return Rect::around({}, region.size); }
    };

    // `slots` stand in for the rig's own, whose alphas a node may have changed.
    Pose(const Rig& rig, std::vector<Rig::Slot> slots);

    // What the animation keys replaces what an earlier one has set.
    void apply(const Rig::Animation& animation, Seconds time);

    std::vector<Piece> pieces() const;  // in drawing order

private:
    void apply(const Rig::BoneKeys& keys, Seconds time);
    void apply(const Rig::SlotKeys& keys, Seconds time);
    std::vector<Transform> boneTransforms() const;

    const Rig& rig_;
    std::vector<Rig::Bone> bones_;
    std::vector<Rig::Slot> slots_;
};

}  // namespace zuvo
