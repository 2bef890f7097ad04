/*
 * Turns the table text compiled into the program into a list of entries and looks rows up by
 * number. Small readers pass one string stream along a line, each taking its own piece and marking
 * the stream as failed when the piece is not there. `parseRow` therefore checks for errors once,
 * at the end of the line. The first call of `entries` does the parsing, and every lookup then
 * searches that same list.
 */
#include "dispatch/worksheet_table.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace zuvo {
namespace {

constexpr const char* tableText =
#include "worksheets.tsv.inc"
    ;

bool isNext(std::istream& row, char sign) {
    // The first `good()` matters: reading white space at the end of the stream could set the fail
    // bit, and a sound row would count as malformed.
    return row.good() && (row >> std::ws).good() && row.peek() == sign;
}

bool skip(std::istream& row, char sign) {
    return isNext(row, sign) && row.ignore();
}

void require(std::istream& row, bool condition) {
    if (!condition) row.setstate(std::ios::failbit);
}

template <class Value>
Value read(std::istream& row) {
    Value value{};
    row >> std::boolalpha >> value;
    return value;
}

ActivityKey readKey(std::istream& row) {
    ActivityKey key;
    require(row, isNext(row, '"'));
    row >> std::quoted(key);
    return key;
}

ActivityKeyList readKeyList(std::istream& row) {
    // The first key is read unconditionally, so `[]` fails.
    ActivityKeyList keys{readKey(row)};
    while (skip(row, ',')) keys.push_back(readKey(row));
    require(row, skip(row, ']'));
    return keys;
}

Argument readArgument(std::istream& row) {
    // The first sign settles the type: `["a", "b"], 3` gives a key list and then an int.
    if (skip(row, '[')) return readKeyList(row);
    if (isNext(row, '"')) return readKey(row);
    if (isNext(row, 't') || isNext(row, 'f')) return read<bool>(row);
    return read<int>(row);
}

Arguments readArguments(std::istream& row) {
    // A row that ends right after its draw word has one outcome without arguments.
    if (row.eof()) return {};
    Arguments arguments{readArgument(row)};
    while (skip(row, ',')) arguments.push_back(readArgument(row));
    return arguments;
}

bool readFade(std::istream& row) {
    const auto opening = read<std::string>(row);
    require(row, opening == "fade" || opening == "cut");
    return opening == "fade";
}

ArgumentDraw readDraw(std::istream& row) {
    const auto draw = read<std::string>(row);
    if (draw == "randomInt") return ArgumentDraw::randomInt;
    if (draw == "arc4random") return ArgumentDraw::arc4random;
    require(row, draw == "-");
    return ArgumentDraw::none;
}

WorksheetEntry parseRow(const std::string& line) {
    std::istringstream row(line);
    // Braces evaluate their items from left to right, which keeps the reads in column order.
    WorksheetEntry entry{read<int>(row), read<std::string>(row), readFade(row), readDraw(row)};
    entry.outcomes.push_back(readArguments(row));
    while (skip(row, '|')) entry.outcomes.push_back(readArguments(row));
    // The table is part of the program, so a bad row is a programming error, which the tests meet first.
    if (row.fail() || !row.eof()) throw std::logic_error("worksheets.tsv has a malformed row: " + line);
    return entry;
}

std::vector<WorksheetEntry> parseTable() {
    std::vector<WorksheetEntry> entries;
    std::istringstream text(tableText);
    for (std::string line; std::getline(text, line);) {
        // An empty line is not skipped: it reaches `parseRow` and throws.
        if (!line.starts_with('#')) entries.push_back(parseRow(line));
    }
    return entries;
}

}  // namespace

const WorksheetEntry* WorksheetTable::find(int number) {
    // The search relies on rows that stand by rising number in the text, since `parseTable` keeps
    // their order.
    const auto entry = std::ranges::lower_bound(entries(), number, {}, &WorksheetEntry::number);
    return entry != entries().end() && entry->number == number ? &*entry : nullptr;
}

const std::vector<WorksheetEntry>& WorksheetTable::entries() {
    // Built once and never changed, so pointers from `find` stay valid.
    static const auto table = parseTable();
    return table;
}

}  // namespace zuvo
