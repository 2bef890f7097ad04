// The memory game: cards lie face down in a grid, and the child turns two at a time. A pair is taken; any
// other two shake and turn back. The activity gives the board, the cards' look and the reactions.
#pragma once

#include "activities/common/memory_card_record.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {

struct MemoryCard {
    enum class State { faceDown, open, taken };

    const CardEntry& entry;
    Sprite& back;
    Sprite* face = nullptr;   // without picture or size for a text card
    Label* label = nullptr;   // the face's child; hidden for a picture card
    Sprite* plate = nullptr;  // the blank card under the face, its child, where the look has one
    float faceScale = 1;
    State state = State::faceDown;
};

struct CardGrid {
    int columns;
    Vec2 first;  // the top left card
    Vec2 step;   // to the next column, and to the next row

    Vec2 cell(int index) const {
        return first + Vec2{step.x * (index % columns), step.y * (index / columns)};
    }
};

class MemoryCardGame {
public:
    struct Look {
        CardGrid grid;
        std::string back;
        int backZ;
        std::optional<std::string> plate;
        std::function<float(const CardEntry&, const Sprite& face)> faceScale;
        std::function<std::unique_ptr<Label>(const CardEntry&)> label;
        Vec2 labelOffset{};  // from the face's middle
    };

    struct Reactions {
        std::function<void(bool open)> gate;  // shut while two cards are compared
        std::function<void()> success;        // at the tap that finds a pair
        std::function<void()> lastSuccess;    // after `success`, for the last pair
        std::function<void()> sparkle;        // as the pair sparkles
        std::function<void(MemoryCard& first, MemoryCard& second)> meet;  // then too, where a look has it
        std::function<void()> miss;  // at the tap that turns two unlike cards: it costs stars

        // Puts a found pair away, and opens the gate again.
        std::function<void(MemoryCard& first, MemoryCard& second)> leave;
    };

    // Deals the cards onto `board`, which must not outlive the game.
    MemoryCardGame(Node& board, MemoryCardRecord record, const Look& look, Reactions reactions);
    MemoryCardGame(const MemoryCardGame&) = delete;

    void turnCardAt(Vec2 framePoint);

    const MemoryCardRecord& record() const { return record_; }
    const std::vector<MemoryCard>& cards() const { return cards_; }

private:
    void addBacks(Node& board, const Look& look);
    void deal(const CardGrid& grid);

    void match(MemoryCard& first, MemoryCard& second);
    void cardMatch(const MemoryCard& first, const MemoryCard& second);
    void mismatch(MemoryCard& first, MemoryCard& second);

    const MemoryCardRecord record_;
    const Reactions reactions_;
    std::vector<MemoryCard> cards_;
    std::vector<Particles*> sparkles_;
    MemoryCard* open_ = nullptr;
    int pairsFound_ = 0;
};

}  // namespace zuvo
