// What a tracing worksheet's key asks for: a letter, or the digits of a number side by side,
// as one chain of dots in the places where the child sees them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace zuvo {

struct LetterPointTable;

class CharacterLayout {
public:
    enum class Mode { capitalLetter, smallLetter, number, hindiLetter };

    struct Slot {
        int whichCharacter;  // capitals 1 to 26, small letters 27 to 52, Hindi 1 to 47, or the digit
        Vec2 offset;         // of its pictures, from the centre of the frame
    };

    // Nothing for a key that names no letter, and no number of up to three digits.
    static std::optional<CharacterLayout> fromKey(std::string_view key);

    Mode mode() const { return mode_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Vec2>& dotPositions() const { return dotPositions_; }
    const std::vector<Vec2>& labelPositions() const { return labelPositions_; }
    const std::vector<int>& strokeMarks() const { return strokeMarks_; }
    int lastDot() const { return static_cast<int>(dotPositions_.size()) - 1; }

private:
    CharacterLayout() = default;

    void loadNumber(std::string_view text);
    void addDigit(int digit, Vec2 offset);
    void addEnglishLetter(int whichCharacter);
    void addHindiLetter(int whichCharacter);
    void append(const LetterPointTable& table, Slot slot);

    Mode mode_ = Mode::number;
    std::vector<Slot> slots_;
    std::vector<Vec2> dotPositions_;
    std::vector<Vec2> labelPositions_;
    std::vector<int> strokeMarks_;
};

}  // namespace zuvo
