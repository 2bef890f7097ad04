// Word building on the magic stage: once the show has opened, three or four words stand on boards, each with
// one letter missing, and six letters lie on buttons below. The child drags the missing letters into the
// words; when all are whole, the magic words sound and a burst goes off over each board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/common/drag.h"
#include "activities/common/magic_show_stage.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct MagicFillBlanksEntry {
    std::vector<std::vector<std::string>> words;  // each a list of its letters, one of them "_"
    std::vector<std::string> answers;             // the missing letter of each word
    bool anyOrder = false;                        // every answer fills every open blank
    bool digits = false;                          // every answer is a digit: a sheet of numbers
    int letterSize = 58;
};

class Magic_FillBlanks : public Layer {
public:
    struct Word {
        std::vector<Label*> letters;
        Label* blank = nullptr;
        struct Answer {
            Label* label;
            bool takes;  // this blank takes this letter
        };
        std::vector<Answer> answers;  // all on the blank, hidden until one is placed
        bool whole = false;
    };
    struct Button {
        Sprite* button = nullptr;
        Label* letter = nullptr;
        bool placed = false;
    };

    static ScenePtr createScene(const ActivityKey& key, int count, Worksheet worksheet = {});
    Magic_FillBlanks(Worksheet worksheet, const MagicFillBlanksEntry& entry);

    const MagicShowStage& stage() const { return stage_; }
    const std::vector<Word>& words() const { return words_; }
    const std::array<Button, 6>& buttons() const { return buttons_; }
    bool dragging() const { return drag_.held() != nullptr; }

private:
    MagicShowLook look(const MagicFillBlanksEntry& entry);
    void addWords(const MagicFillBlanksEntry& entry);
    void fitWordsOnBoards();
    void closeUp(Word& word, const Label& answer);
    static std::vector<std::string> shuffledLetters(std::vector<std::string> letters, bool digits);
    void addButtons(const std::vector<std::string>& letters);
    void popButtons();
    void sayInstruction();
    void hint();

    void began(const Touch& touch);
    void ended(const Touch& touch);
    void fill(Word& word, Label& answer);
    void wrongAnswer();
    void burstNextSlot();

    Worksheet worksheet_;
    StarCount& hud_;
    MagicShowStage& stage_;
    std::vector<Word> words_;
    std::array<Button, 6> buttons_;
    Label* dragged_ = nullptr;  // a copy of the picked letter, which the finger carries
    Drag drag_;
    std::size_t picked_ = 0;  // the button whose letter it is
    int placed_ = 0;
    int bursts_ = 0;
};

}  // namespace zuvo
