// Alphabet colouring: a letter and its pictures, assembled from the worksheet's entry, and six colour
// buttons that jump in along the bottom. The child paints until pressing Done.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "activities/creative/paint_canvas.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Alphabet_ColorFill : public Layer {
public:
    struct Picture {
        std::string file;
        Vec2 position;
        Vec2 scale;
        int z = 0;
    };
    struct Caption {
        std::string text;
        Vec2 position;
        float size = 0;
        int z = 0;
        Colour colour;
    };
    struct Entry {
        std::string background;
        std::vector<Picture> decorations;
        std::vector<Picture> pictures;  // the first half of them also cut the holes
        std::vector<Caption> captions;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Alphabet_ColorFill(Worksheet worksheet, const Entry& entry);

    Sprite& button(int number) { return *buttons_.at(number - 1); }  // 1 at the left
    Colour currentColour() const { return canvas_.colour(); }

private:
    void createView(const Entry& entry);
    void addButtons();
    void chooseColour(const Touch& touch);
    void sayInstruction();

    Worksheet worksheet_;
    StarCount& hud_;
    PaintCanvas& canvas_;
    std::array<Sprite*, 6> buttons_{};
};

}  // namespace zuvo
