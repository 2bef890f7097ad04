// Free colouring: a picture waits to be coloured, nine pencils stand at the right edge, and the child's
// companion flies in to watch. The child paints until pressing Done.
#pragma once

#include <array>
#include <string>

#include "activities/creative/paint_canvas.h"
#include "app/activity_key.h"
#include "app/hud/activity_character.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Color_Fill : public Layer {
public:
    struct Entry {
        std::string white;    // the area to colour, under the paint
        std::string outline;  // over the paint
        Vec2 position;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Color_Fill(Worksheet worksheet, const Entry& entry);

    Sprite& pencil(int number) { return *pencils_.at(number - 1); }  // 1 at the top
    int selectedPencil() const { return selected_; }

private:
    void addSky();
    void addPencils();
    void flyInCharacter();
    void choosePencil(const Touch& touch);
    void paint(const Touch& touch);
    void pulse(Sprite& body);
    void jumpIn();
    void allowPraise() { praiseResting_ = false; }

    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& white_;
    PaintCanvas& canvas_;
    ActivityCharacter& character_;  // watches, with gestures of its own
    std::array<Sprite*, 9> pencils_{};
    int selected_ = 1;
    bool praiseResting_ = false;  // praise comes at most once in five seconds of painting
};

}  // namespace zuvo
