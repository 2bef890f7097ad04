#include "activities/letter_tracing/character_pictures.h"

#include <fmt/core.h>

#include <array>
#include <span>

#include "engine/particles/particles.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"

namespace zuvo {
namespace {

using Slot = CharacterLayout::Slot;

struct PictureNames {
    const char* white;
    const char* dotted;
    const char* border;
    int before = 0;  // characters that come before the one whose pictures have the number 1
};

// In the order of `CharacterLayout::Mode`.
constexpr std::array<PictureNames, 4> pictureNames{{
    {"PA_CaptialLetterWhite", "PA_CaptialLetterdotted", "PA_CaptialLetterBorder"},
    {"PA_SmallLetterWhite", "PA_SmallLetterdotted", "PA_SmallLetterBorder", 26},
    {"DigitWhite", "Digitdotted", "DigitBorder"},
    {"Hindi_White", "Hindi_Dotted", "Hindi_Border"},
}};

class Pictures {
public:
    explicit Pictures(const CharacterLayout& layout)
        : names(pictureNames.at(static_cast<std::size_t>(layout.mode()))) {}

    Sprite& add(Node& parent, const char* name, const Slot& slot) const {
        const std::string file = fmt::format("{}_{}.png", name, slot.whichCharacter - names.before);
        return parent.add<Sprite>(file).at(frame::centre + slot.offset);
    }

    // What is added to this shows everywhere but in the shapes of these slots.
    ClippingNode& addHoles(Node& parent, std::span<const Slot> slots) const {
        auto& clip = parent.add<ClippingNode>().inverted(true).alphaThreshold(0.05);
        for (const Slot& slot : slots) add(clip.stencil(), names.white, slot);
        return clip;
    }

    const PictureNames& names;
};

}  // namespace

void addCharacterPictures(Node& scene, const CharacterLayout& layout) {
    const Pictures pictures(layout);
    for (std::span slots(layout.slots()); !slots.empty(); slots = slots.subspan(1)) {
        const Slot& slot = slots.front();
        // Wide digits, such as the zeros of 100, overlap. The later one then lies on top, so no lines cross.
        const auto parentAt = [&](int z) -> Node& {
            return slots.size() == 1 ? scene : pictures.addHoles(scene, slots.subspan(1)).z(z);
        };
        pictures.add(scene, pictures.names.white, slot).z(1);
        pictures.add(parentAt(10), pictures.names.dotted, slot).z(10);
        pictures.add(parentAt(15), pictures.names.border, slot).z(15);
    }
}

void pokeHoleAtPoint(Node& scene, const CharacterLayout& layout, const std::string& background) {
    Node& holed = Pictures(layout).addHoles(scene, layout.slots()).z(7);
    Sprite& picture = holed.add<Sprite>(background).at(frame::centre);
    picture.add<Particles>("SkyParticle.plist").at(picture.size().centre());
}

}  // namespace zuvo
