// The dots along which one character is traced, and where its strokes begin.
// The tables are those of letters.txt, which is compiled in.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace zuvo {

struct LetterPointTable {
    std::string key;                 // "NUMBER_7", "CAPITAL_A", "SMALL_A", "HINDI_क"
    std::vector<Vec2> dotPositions;  // dot 0 is shown from the start, and never traced
    std::vector<int> strokeMarks;  // 1; the first dot of each later stroke; lastDot (but not in the digit 0)
    std::vector<Vec2> labelPositions;

    int lastDot() const { return static_cast<int>(dotPositions.size()) - 1; }
};

std::span<const LetterPointTable> digitTables();    // 0 to 9
std::span<const LetterPointTable> englishTables();  // A to Z, then a to z
std::span<const LetterPointTable> hindiTables();    // क to त्र

}  // namespace zuvo
