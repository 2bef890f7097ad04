/*
 * Turns a key into one chain of dots, labels and stroke marks, taken from the point tables.
 * fromKey tries a number, then an English letter, then a Hindi one; each route ends in append,
 * which shifts a table's points by the slot's offset and joins them to those already there. A
 * layout without a slot counts as a failed lookup, so a route gives up by simply returning.
 */
#include "activities/letter_tracing/character_layout.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "activities/letter_tracing/letter_point_table.h"

namespace zuvo {
namespace {

constexpr std::string_view numberPrefix = "NUMBER_";
constexpr int capitalCount = 26;
constexpr unsigned largestNumber = 999;  // a fourth digit would not fit the frame
constexpr float digitPitch = 280;

// Counted from 1.
std::optional<int> placeOf(std::string_view key, std::span<const LetterPointTable> tables) {
    const auto found = std::ranges::find(tables, key, &LetterPointTable::key);
    if (found == tables.end()) return std::nullopt;
    return static_cast<int>(found - tables.begin()) + 1;
}

}  // namespace

std::optional<CharacterLayout> CharacterLayout::fromKey(std::string_view key) {
    CharacterLayout layout;
    if (key.starts_with(numberPrefix)) {
        layout.loadNumber(key.substr(numberPrefix.size()));
    } else if (const auto english = placeOf(key, englishTables())) {
        layout.addEnglishLetter(*english);
    } else if (const auto hindi = placeOf(key, hindiTables())) {
        layout.addHindiLetter(*hindi);
    }
    if (layout.slots_.empty()) return std::nullopt;
    return layout;
}

void CharacterLayout::loadNumber(std::string_view text) {
    unsigned number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text, a minus sign or a value too big for unsigned sets ec; 1000 parses but is turned
    // away here. Leading zeros vanish in to_string: "007" becomes the single digit 7.
    if (parsed.ec != std::errc{} || number > largestNumber) return;

    const std::string digits = std::to_string(number);
    // Centres the row: one digit stands at 0, two at -140 and 140, three at -280, 0 and 280.
    float x = digitPitch * (1 - static_cast<float>(digits.size())) / 2;
    for (const char digit : digits) {
        addDigit(digit - '0', {x, 0});
        x += digitPitch;
    }
}

void CharacterLayout::addDigit(int digit, Vec2 offset) {
    mode_ = Mode::number;
    append(digitTables()[digit], {digit, offset});
}

void CharacterLayout::addEnglishLetter(int whichCharacter) {
    // Places run on through both cases: 3 is C and 29 is c.
    mode_ = whichCharacter <= capitalCount ? Mode::capitalLetter : Mode::smallLetter;
    Vec2 offset{0, 0};
    if (mode_ == Mode::capitalLetter) offset.y = whichCharacter == 1 ? 92 : 88;
    append(englishTables()[whichCharacter - 1], {whichCharacter, offset});
}

void CharacterLayout::addHindiLetter(int whichCharacter) {
    mode_ = Mode::hindiLetter;
    append(hindiTables()[whichCharacter - 1], {whichCharacter, {0, 0}});
}

void CharacterLayout::append(const LetterPointTable& table, Slot slot) {
    // A later digit's marks count from the last dot so far, so its leading 1 marks its own dot 0.
    const int base = slots_.empty() ? 0 : lastDot();
    for (const int mark : table.strokeMarks) strokeMarks_.push_back(base + mark);
    // base had to be read before this loop, since lastDot() grows with each dot.
    for (const Vec2 dot : table.dotPositions) dotPositions_.push_back(dot + slot.offset);
    for (const Vec2 label : table.labelPositions) labelPositions_.push_back(label + slot.offset);
    slots_.push_back(slot);
}

}  // namespace zuvo
