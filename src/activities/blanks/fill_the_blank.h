// A few sentences, one below the other, whose missing words are runs of underscores, and option words in
// bright colours about the screen. The child drags a word onto the blank where it belongs: it is written
// into the sentence and leaves the screen; a word that fits no blank glides home. The last blank ends it.
#pragma once

#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "app/hud/star_count.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct WordBlanksEntry {
    struct Sentence {
        int fontSize = 0;
        std::string withBlanks;  // each missing word a run of '_', one for each byte of the word
        std::string answer;      // the same sentence, whole
    };
    struct Option {
        int fontSize = 0;
        std::string word;
        Vec2 home;
    };
    std::vector<Sentence> sentences;
    std::vector<Option> options;
};

// Refuses an entry that could never be finished: no blank, an answer that differs from its sentence outside
// the blanks, or a blank whose word no option left over could fill.
WordBlanksEntry readWordBlanksEntry(const ActivityData& data);

class Fill_The_Blank : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Fill_The_Blank(Worksheet worksheet, WordBlanksEntry entry);

    // A run of '_' as the last layout found it.
    struct Blank {
        std::size_t sentence;
        std::size_t start;  // in bytes
        std::size_t length;
        std::string word;  // the answer's bytes under it
    };
    struct Option {
        Label& label;
        std::string word;
        Vec2 home;
        bool used = false;  // written into its sentence
    };

    const std::vector<Blank>& blanks() const { return blanks_; }
    const Sprite& marker(std::size_t blank) const { return *markers_.at(blank); }
    const std::vector<Option>& options() const { return options_; }
    const Label& sentence(std::size_t index) const { return *sentenceLabels_.at(index); }

private:
    void nextWord();
    void sayInstruction();

    void pick(const Touch& touch);
    void release(const Touch& touch);
    std::optional<std::string> madeText(const Blank& blank, const std::string& word) const;
    void fill(Option& option, std::size_t blank, std::string made);
    void refuse(Option& option, int homeZ);  // back home, at the height it was picked up from

    const WordBlanksEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    std::vector<std::string> texts_;  // the sentences as they now stand
    std::vector<Label*> sentenceLabels_;
    std::vector<Sprite*> markers_;
    std::vector<Blank> blanks_;
    std::vector<Option> options_;
    Label& measure_;
    Label& underscore_;
    Drag drag_{1000, Grip::centred};
};

}  // namespace zuvo
