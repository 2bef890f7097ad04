/*
 * Parses the text compiled in from letters.txt.inc into one table per character and hands out
 * three slices of the result. A "character" row opens a table, and the rows after it fill that
 * one, so such a row must come first.
 */
#include "activities/letter_tracing/letter_point_table.h"

#include <sstream>

namespace zuvo {
namespace {

constexpr const char* lettersText =
#include "letters.txt.inc"
    ;

constexpr std::size_t digitCount = 10;
constexpr std::size_t englishCount = 52;

void readPlaces(std::istream& words, std::vector<Vec2>& places) {
    for (std::string word; words >> word;) {
        if (word.starts_with('(')) continue;  // only the pictures pass there
        if (word.starts_with('~')) word.erase(0, 1);
        // stof stops at the comma: "~12,-40" gives 12, and then -40 from the text behind the
        // comma.
        places.push_back({std::stof(word), std::stof(word.substr(word.find(',') + 1))});
    }
}

void readRow(const std::string& row, std::vector<LetterPointTable>& tables) {
    std::istringstream words(row);
    std::string heading = "line";
    // A row that begins with a space has no heading and carries on with dots.
    if (!row.starts_with(' ')) words >> heading;

    if (heading == "character") {
        words >> tables.emplace_back().key;
    } else if (heading == "marks") {
        for (int mark = 0; words >> mark;) tables.back().strokeMarks.push_back(mark);
    } else if (heading == "labels") {
        readPlaces(words, tables.back().labelPositions);
    } else if (heading == "line") {
        readPlaces(words, tables.back().dotPositions);
    }
}

std::vector<LetterPointTable> readTables() {
    std::vector<LetterPointTable> tables;
    std::istringstream text(lettersText);
    for (std::string row; std::getline(text, row);) {
        if (!row.empty()) readRow(row, tables);
    }
    return tables;
}

std::span<const LetterPointTable> allTables() {
    // Built on the first call and not changed afterwards, so the spans stay valid.
    static const auto tables = readTables();
    return tables;
}

}  // namespace

std::span<const LetterPointTable> digitTables() {
    return allTables().first(digitCount);
}

std::span<const LetterPointTable> englishTables() {
    return allTables().subspan(digitCount, englishCount);
}

std::span<const LetterPointTable> hindiTables() {
    // The slices go by position: digits at 0 to 9, English at 10 to 61, Hindi from 62. A table
    // inserted earlier in the text would shift those behind it.
    return allTables().subspan(digitCount + englishCount);
}

}  // namespace zuvo
