// The picture question: a few pictures, one question about them, and up to four answers that bounce in at the
// left. Wrong taps count; the first right one ends the worksheet.
#pragma once

#include "app/activity_key.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Question_Answer : public Layer {
public:
    // A picture and its longest side, or a text and its font size.
    struct Piece {
        std::string name;
        Vec2 position;
        float size = 0;
    };

    struct Option {
        std::string box;
        Piece item;  // placed inside the box
        bool isText = false;
        std::string sound;
    };

    struct Entry {
        Piece question;
        Colour colour;
        std::vector<Piece> pictures;
        std::vector<Option> options;
        std::size_t right = 0;  // among the options
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Question_Answer(Worksheet worksheet, const Entry& entry);

    // The option boxes, in the entry's order.
    struct Box {
        Node* node;
        bool right = false;
        bool moving = true;  // dealt in, or bouncing from a tap: it takes no tap until it rests
    };
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void addScenery();
    Node& addOption(const Option& option);
    void dealOptions();

    void judge(const Touch& touch);
    void accept(const Node& box);

    const std::string rightSound_;
    Worksheet worksheet_;
    StarCount& hud_;
    Particles& sparkles_;
    std::vector<Box> boxes_;
    bool answered_ = false;
};

}  // namespace zuvo
