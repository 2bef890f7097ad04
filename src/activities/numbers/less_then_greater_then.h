// Comparing two groups: the child counts each group of pictures and drags its number into the box below it;
// then the numbers leave, and the child drags "<", ">" or "=" into the box between the two.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct ComparedGroup {
    int count = 0;
    std::string picture;
    float size = 0;
    Vec2 start;
    Vec2 step;  // to the right within a row, and down to the next row
    int columns = 0;
};

class Less_then_Greater_then : public Layer {
public:
    struct Tile {
        Sprite* picture = nullptr;
        Label* label = nullptr;
        int value = 0;  // the number that it shows, or which sign it is
        bool spent = false;
    };
    struct Box {
        Sprite* picture = nullptr;
        Label* label = nullptr;
        int wants = 0;  // the value of the tile that it takes
        bool filled = false;
    };

    static constexpr int otherSignValue = 100;
    static constexpr int rightSignValue = 101;

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Less_then_Greater_then(Worksheet worksheet, const ComparedGroup& left, const ComparedGroup& right);

    const std::array<Tile, 4>& numbers() const { return numbers_; }
    const std::array<Tile, 3>& signs() const { return signs_; }
    const Box& leftBox() const { return left_; }
    const Box& rightBox() const { return right_; }
    const Box& signBox() const { return sign_; }
    bool choosingSign() const { return filled_ == 2; }

private:
    void addGroup(const ComparedGroup& group);
    Box addBox(Vec2 at, const std::string& text, int wants, float size, Colour colour, Vec2 offset);
    Tile addTile(Vec2 slot, float scale, const std::string& text, int value, float size);
    std::array<int, 4> drawOptions(int left, int right);
    void offerSigns();
    void sayInstruction();

    void pickUp(const Touch& touch);
    void release(const Touch& touch);
    void settle(Tile& tile, Box& box);
    void sendBack(Tile& tile);

    Worksheet worksheet_;
    StarCount& hud_;
    std::array<Tile, 4> numbers_;
    std::array<Tile, 3> signs_;
    Box left_;
    Box right_;
    Box sign_;
    Label* dragged_ = nullptr;     // a copy of the number or sign that the finger carries
    Drag drag_{0, Grip::centred};  // over the tiles, as it was added after them
    Particles* sparkle_ = nullptr;
    Tile* held_ = nullptr;  // whose copy the finger carries
    int filled_ = 0;
};

}  // namespace zuvo
