// What a skeleton's two files say: bones, slots and animations, with every name resolved to an index.
// docs/content_formats.md describes the files.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/skeleton/timeline.h"

namespace zuvo {

struct Rig {
    template <class Entry>
    using ByName = std::map<std::string, Entry, std::less<>>;
    using Channels = std::array<float, 4>;  // red, green, blue and alpha, from 0 to 1

    static constexpr int noPicture = -1;

    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::of(position, rotation, scale); }
    };

    struct Bone {
        std::optional<std::size_t> parent;  // comes before it
        Placement placement;
    };

    struct Picture {
        Rect region;  // in pixels from the atlas picture's top left
        Transform toBone;
    };

    struct Slot {
        std::size_t bone = 0;
        int picture = noPicture;
        Channels colour{1, 1, 1, 1};
    };

    struct BoneKeys {
        std::size_t bone = 0;
        Timeline<1> rotate;
        Timeline<2> move;
        Timeline<2> scale;
    };

    struct SlotKeys {
        std::size_t slot = 0;
        Timeline<1> picture;  // stepped indices into `pictures`
        Timeline<4> colour;
    };

    struct Animation {
        std::string name;
        Seconds duration = 0;
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
    };

    // The atlas's picture. Each skeleton takes it from the texture cache, so that it goes with the scenes
    // that draw it, while a rig that is kept for later holds no pixels.
    std::string picture;
    std::vector<Bone> bones;
    std::vector<Picture> pictures;
    std::vector<Slot> slots;  // in drawing order
    ByName<std::size_t> slotNumbers;
    ByName<Animation> animations;

    bool empty() const { return bones.empty(); }
};

// A missing or damaged file gives an empty rig, and one log line.
Rig readRig(const std::string& jsonFile, const std::string& atlasFile);

}  // namespace zuvo
