// The game of the porthole and pool searches: toys sit in holders about the scene, a board shows the one
// wanted, and the child taps every toy that matches it. What the holders are, and how a toy answers a tap, is
// each screen's own description.
#pragma once

#include <functional>

#include "activities/common/pick_object.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace zuvo {

struct MatchToy {
    PickObject record;
    Node* holder = nullptr;  // the porthole or tube that it sits in
    Sprite* picture = nullptr;
    Label* word = nullptr;
    Node* answer = nullptr;  // the one of the two that shows, and that answers taps
    bool found = false;
    bool turning = false;  // shows a wrong answer, and takes no taps until it is done

    bool answerable() const { return !found && !turning; }
};

struct MatchBoard {
    PickTarget record;
    Sprite* picture = nullptr;
    Label* word = nullptr;
    Node* answer = nullptr;
    bool spinning = false;
};

// Of a toy's or the board's two forms, shows the word where the data names one, and the picture otherwise.
template <class Thing>
void showOneForm(Thing& thing) {
    thing.picture->visible(!thing.record.word);
    thing.word->visible(thing.record.word.has_value());
    thing.answer = thing.record.word ? static_cast<Node*>(thing.word) : thing.picture;
}

// A search, as its data list reads.
struct TapAllMatchesEntry {
    std::vector<PickObject> toys;
    PickTarget board;
    bool phonics;  // the board is hidden, and its voice says what to find
};

struct TapAllMatchesForm {
    int toyCount;
    Vec2 toyFallback;  // in the holder, for a position of 0
    Vec2 boardFallback;
    float toyWordSize;  // the font sizes of the words written in place of pictures
    float boardWordSize;
    std::vector<std::string> phonicsPrefixes;

    // The toy's holder at that place of the shuffled slots, and the toy in it.
    std::function<void(MatchToy& toy, int index, int slot)> addToy;
    std::function<void(MatchBoard& board)> addBoard;
    std::function<void(MatchToy& toy, int index)> showFound;
    std::function<void(MatchToy& toy)> showWrong;      // ends by calling `settle`
    std::function<void(MatchBoard& board)> spinBoard;  // ends by calling `settle`
    std::function<void()> celebrate;                   // as the last match is found
    std::string boardTapSound;                         // none when empty
    bool praiseSpeaksTarget;                           // in phonics, a right tap says the target again
};

TapAllMatchesEntry readTapAllMatchesEntry(const ActivityData& data, const ActivityKey& key,
                                          const TapAllMatchesForm& form);

class TapAllMatchesGame : public Node {
public:
    TapAllMatchesGame(Layer& screen, StarCount& hud, TapAllMatchesForm form, const TapAllMatchesEntry& entry);

    const std::vector<MatchToy>& toys() const { return toys_; }
    const MatchBoard& board() const { return board_; }
    bool matches(const MatchToy& toy) const { return toy.record.tag == board_.record.tag; }
    int matchCount() const { return matchCount_; }
    int foundCount() const { return foundCount_; }

    // A toy or the board is ready for the next tap.
    static void settle(MatchToy& toy);
    static void settle(MatchBoard& board);

private:
    void judge(const Touch& touch);
    bool tapBoard(Vec2 point);
    void find(MatchToy& toy, int index);
    void refuse(MatchToy& toy);
    void sayHint();

    StarCount& hud_;
    const TapAllMatchesForm form_;
    const bool phonics_;
    std::vector<MatchToy> toys_;
    MatchBoard board_;
    int matchCount_ = 0;
    int foundCount_ = 0;
};

}  // namespace zuvo
