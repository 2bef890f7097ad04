/*
 * Lays animation keys over copies of the rig's bones and slots, then turns the result into
 * pictures to draw. Channels without keys stay as they were, so animations applied in turn
 * combine. The rig is held by reference and must outlive the pose.
 */
#include "engine/skeleton/pose.h"

namespace zuvo {

Pose::Pose(const Rig& rig, std::vector<Rig::Slot> slots)
    : rig_(rig), bones_(rig.bones), slots_(std::move(slots)) {}

void Pose::apply(const Rig::Animation& animation, Seconds time) {
    for (const auto& keys : animation.bones) apply(keys, time);
    for (const auto& keys : animation.slots) apply(keys, time);
}

void Pose::apply(const Rig::BoneKeys& keys, Seconds time) {
    // Keys are relative to the setup pose, not to the bone's present state, so applying them again
    // does not add up: a setup rotation of 30 with a key of 10 gives 40 each time.
    const Rig::Placement& setup = rig_.bones[keys.bone].placement;
    Rig::Placement& bone = bones_[keys.bone].placement;
    if (keys.rotate) bone.rotation = setup.rotation + keys.rotate.at(time)[0];
    if (keys.move) {
        const auto [x, y] = keys.move.at(time);
        bone.position = setup.position + Vec2{x, y};
    }
    if (keys.scale) {
        const auto [x, y] = keys.scale.at(time);
        bone.scale = {setup.scale.x * x, setup.scale.y * y};
    }
}

void Pose::apply(const Rig::SlotKeys& keys, Seconds time) {
    Rig::Slot& slot = slots_[keys.slot];
    if (keys.picture) slot.picture = static_cast<int>(keys.picture.at(time)[0]);
    if (keys.colour) slot.colour = keys.colour.at(time);
}

std::vector<Transform> Pose::boneTransforms() const {
    std::vector<Transform> transforms;
    transforms.reserve(bones_.size());
    for (const Rig::Bone& bone : bones_) {
        const Transform own = bone.placement.transform();
        // A parent stands earlier in the list than its children, so its transform is already
        // there.
        transforms.push_back(bone.parent ? transforms[*bone.parent] * own : own);
    }
    return transforms;
}

std::vector<Pose::Piece> Pose::pieces() const {
    const std::vector<Transform> bones = boneTransforms();
    std::vector<Piece> pieces;
    for (const Rig::Slot& slot : slots_) {
        const auto [red, green, blue, alpha] = slot.colour;
        // This must come before the lookup below, as noPicture is no index.
        if (slot.picture == Rig::noPicture || alpha <= 0) continue;
        const Rig::Picture& picture = rig_.pictures[static_cast<std::size_t>(slot.picture)];
        pieces.push_back({picture.region, bones[slot.bone] * picture.toBone,
                          Colour::ofFractions(red, green, blue, alpha)});
    }
    return pieces;
}

}  // namespace zuvo
