// The question on a themed board: a caption, a few pictures, and up to four answer pictures with captions,
// dealt among their places. One tap on the right answer wins it; each tap on a wrong one is a miss.
#pragma once

#include <string>
#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/themed_game.h"
#include "engine/render/sprite.h"

namespace zuvo {

// One question as a themed board asks it.
struct ThemedQuestion {
    struct Caption {
        std::string text;
        int size = 0;
        Vec2 position;
        Vec2 scale{1, 1};
        Colour colour;
    };

    struct Picture {
        std::string file;
        Vec2 scale{1, 1};
        Vec2 position;
    };

    struct Option {
        Picture picture;
        std::string sound;  // kept with the option; no themed board plays it
        Caption caption;
    };

    Caption question;
    std::vector<Picture> pictures;
    std::vector<Option> options;
    std::size_t right = 0;  // among the options
};

// Some themes store a colour's green in the member named "Blue", and its blue in "Green".
enum class ColourChannels { asNamed, greenAndBlueSwapped };

// Refuses what could never be finished: no options or more than four, or a right answer that is none of them.
ThemedQuestion readQuestion(const ActivityData& entry, ColourChannels channels);

// How a theme shows and judges its question.
struct QuestionLook {
    std::string font = "cars.ttf";
    float captionWidth = 407;
    bool captionsCentred = false;  // on the middle of their option, not at the record's place
    float optionCaptionWidth = 0;  // where they wrap; 0, never
    bool tapSound = true;
    bool firstHitOnly = false;  // of options that overlap, only the first under the finger is judged
    std::string particle = "toolComplete.plist";
};

class ThemedQuestionGame {
public:
    static constexpr int rightTag = 3333;  // on the right option, until it is answered
    static constexpr int answeredTag = 55;

    ThemedQuestionGame(Node& board, const ThemedQuestion& question, ThemedReactions reactions,
                       QuestionLook look = {});

    // A touch at this point of the scene. The options keep their places as the board grows, shrinks or turns.
    void tap(Vec2 point);
    bool answered() const { return answered_; }

    struct Option {
        Sprite* picture;
        Vec2 scale;
        bool right;
        int pulses = 0;  // running; a tap on a picture that still pulses does nothing
    };
    const std::vector<Option>& options() const { return options_; }

private:
    void dealPlaces();
    void pulse(Option& option);
    void answer(Option& option);

    Node& board_;
    ThemedReactions reactions_;
    QuestionLook look_;
    std::vector<Option> options_;
    bool answered_ = false;
};

}  // namespace zuvo
