// Two columns of cards on a themed board, each card of the left with one partner on the right; the child
// joins partners by drawing a line from one circle to the other. A short demonstration draws the first pair.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/themed_game.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace zuvo {

struct PairRecord {
    struct Card {
        std::string text;  // a picture's file, or the word of a card that begins with "LABEL"
        bool isWord = false;
    };

    std::vector<Card> left, right;  // left card k is the partner of right card k
    int leftFit = 0;
    int rightFit = 0;
    int leftLabelSize = 0;
    int rightLabelSize = 0;
};

// How a record ends: with the two fit sizes and the words' font size, or with the two fit sizes alone, each
// of which is also its column's font size.
enum class PairRecordEnd { fitsAndLabelSize, fitsOnly };

// Refuses fewer than two cards, and more pairs than the board has rows.
PairRecord readPairs(const ActivityData& entry, PairRecordEnd end);

struct PairBoardLayout {
    float leftPictureX;
    float leftCircleX;
    float rightCircleX;
    float rightPictureX;
    float firstRowY = 563;
    float rowStep = 150;
    int pairLineZ = 40;
    int markerZ = -10;
    int handZ = 10;
    int dragLineZAfterDemonstration = 10;
    float lineRadius = 8;  // of the drag line and of each joined pair's line
    bool largeLeftWords = false;
    Colour lineColour{254, 88, 130};
    std::optional<Colour> wordColour;  // the line's, unless given
    // What follows the finger, and decides how near the partner's circle a line must end.
    std::string marker = "dummy_dot.png";
    bool markerShown = false;
    bool scrapingSound = false;  // a pencil's scrape, at most once a second, while a line is drawn
};

// The hand that draws the first pair. The marker that leads it waits, then travels to the partner.
struct PairDemonstration {
    Seconds markerWait;
    Seconds travel = 1;
    Seconds ends;  // touches open
    float lineRadius = 4;
    Colour lineColour = colours::black;
    std::string hand = "tuvina_Hand.png";
    Vec2 handFromTip{-16, -40};
    float handRotation = 0;
    Seconds handAppears = 0;
};

class PairMatchGame : public Node {
public:
    static constexpr int mostPairs = 4;  // the rows of the board

    // Builds the columns on the board and deals both. Added to the board, whose life it shares.
    PairMatchGame(Layer& board, const PairRecord& record, PairBoardLayout layout, ThemedReactions reactions);

    // The hand draws the first pair: the marker waits, then moves for a second; `touchesOpen` when it ends.
    void demonstrate(const PairDemonstration& demonstration, std::function<void()> touchesOpen);

    void began(Vec2 point);
    void moved(Vec2 point);
    void ended();

    struct Item {
        Sprite* picture;
        Label* word;
        Sprite* circle;
        float baseScale;
    };
    struct Pair {
        Item left;
        Item right;
        bool joined = false;
    };
    const std::vector<Pair>& pairs() const { return pairs_; }
    int matchedCount() const { return matchedCount_; }
    bool won() const { return matchedCount_ == static_cast<int>(pairs_.size()); }

private:
    Item addItem(const PairRecord::Card& card, float pictureX, float circleX, int fit, float wordSize);
    void deal(bool leftColumn);
    void followDemonstration();
    void startPlay();
    void join(Pair& pair);
    void forgetDrag();
    void scrape();
    void Allow_Sound() { scrapeBlocked_ = false; }

    Layer& board_;
    PairBoardLayout layout_;
    ThemedReactions reactions_;
    std::vector<Pair> pairs_;
    std::vector<std::size_t> slotOrder_;
    DrawNode* dragLine_;
    Sprite& marker_;
    Particles& burst_;
    Sprite& hand_;
    std::function<void()> touchesOpen_;
    PairDemonstration demonstration_{};
    audio::EffectId scraping_{};
    bool scrapeBlocked_ = false;
    Pair* dragged_ = nullptr;
    bool fromLeft_ = false;
    int matchedCount_ = 0;
};

}  // namespace zuvo
