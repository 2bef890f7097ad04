// The sentence-blank game: a sentence with one to four gaps, and four answer words on buttons below it. The
// child drags word k into gap k; the words numbered above the gaps belong nowhere. When every gap is
// filled the next key of the list opens in a scene of its own, or the worksheet ends. Three screens play
// it, each with a stage of its own that a description gives.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "activities/common/key_list_walker.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {

class HintHand;

struct SentenceBlanksEntry {
    static constexpr int answerCount = 4;

    std::string text;  // the gaps are drawn by the text itself
    int fontSize = 0;
    Size box;  // the text wraps inside it
    Vec2 centre;
    std::vector<Vec2> gaps;  // gap k takes answer k
    std::array<std::string, answerCount> answers;
    std::array<int, answerCount> answerSizes{};
};

// Refuses an entry that could never be finished: no gap, more gaps than answers, or two answers alike
// (answers are judged by their number, so a word that looks right would count as wrong).
SentenceBlanksEntry readSentenceBlanksEntry(const ActivityData& data);

struct SentenceBlanksStage {
    enum class Arrival {
        rise,         // from below, one after another
        grow,         // in place, one after another
        riseAndSpin,  // quickly from below, the words turning twice
    };

    const char* dataFile;
    const char* background;
    int backgroundZ;
    std::function<std::string(const ActivityKey&)> font;
    Colour sentenceColour;
    int sentenceZ;
    Seconds sentenceWait;  // before it grows in

    std::array<float, 4> slotXs;
    float slotY;
    const char* button;
    int buttonZ;
    int answerZ;
    Arrival arrival;
    Colour answerColour;
    std::function<float(const ActivityKey&)> markerScale;

    std::optional<Colour> heldColour;  // none: the word keeps its colour
    std::optional<float> heldScale;
    int heldZ;
    Colour placedColour;
    std::function<float(const SentenceBlanksEntry&, int answer)> placedScale;
    bool filledGapVanishes;  // its marker goes to scale 0, and so meets no later word
    std::optional<Colour> wrongColour;
    Seconds wrongReturn;
    std::optional<Colour> strayColour;  // of a word let go away from every gap
    bool fallingStars;                  // after the last key
};

class SentenceBlanksGame {
public:
    struct Reactions {
        std::function<void()> right;
        std::function<void()> wrong;
        std::function<void()> lastKeyDone;
    };

    struct Answer {
        Label& word;
        int number;  // from 1
        Vec2 home;
        bool closed = false;  // placed, or left over when every gap is filled
    };
    struct Gap {
        Sprite& marker;
        int number;
        bool filled = false;
    };

    // Builds the scene on the layer and listens to its touches. `openNext` opens the next key, and is false
    // after the last.
    SentenceBlanksGame(Layer& layer, StarCount& hud, const SentenceBlanksStage& stage,
                       const KeyListWalker& keys, SentenceBlanksEntry entry, std::function<bool()> openNext,
                       Reactions reactions = {});

    const SentenceBlanksEntry& entry() const { return entry_; }
    const Label& sentence() const { return *sentence_; }
    const std::vector<Answer>& answers() const { return answers_; }
    const std::vector<Gap>& gaps() const { return gaps_; }
    const Answer* held() const;
    bool allFilled() const { return filled_ == std::ssize(gaps_); }

private:
    void addSentence();
    void addAnswers();
    void hint();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    void place(Answer& answer, Gap& gap);
    void refuse(Answer& answer);
    void nextKeyOrFinish();

    Layer& layer_;
    StarCount& hud_;
    const SentenceBlanksStage& stage_;
    const KeyListWalker& keys_;
    const SentenceBlanksEntry entry_;
    std::function<bool()> openNext_;
    Reactions reactions_;
    std::string font_;
    Label* sentence_ = nullptr;
    std::vector<Answer> answers_;
    std::vector<Gap> gaps_;
    HintHand* hand_ = nullptr;
    Particles* dropBurst_ = nullptr;
    Particles* fallingStars_ = nullptr;
    Drag drag_;  // a word rides a little above the finger
    int filled_ = 0;
};

}  // namespace zuvo
