#include "app/hud/instruction_label.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/storage/property_list.h"

namespace zuvo {
namespace {

struct InstructionEntry {
    std::string text;
    int fontSize;
    Vec2 position;
    Colour colour;
    Seconds visibleDelay;
};

std::optional<InstructionEntry> readEntry(const Value& entry) {
    constexpr std::array members{"Text", "Font_size", "Pos_X", "Pos_Y",
                                 "RED",  "BLUE",      "GREEN", "Visible_delay"};
    if (!std::ranges::all_of(members, [&](const char* name) { return entry.contains(name); })) return {};
    return InstructionEntry{
        .text = entry["Text"].asText(),
        .fontSize = entry["Font_size"].asInt(),
        .position = {entry["Pos_X"].asFloat(), entry["Pos_Y"].asFloat()},
        // Schools' files keep the green channel under "BLUE", and the blue one under "GREEN".
        .colour = {entry["RED"].asInt(), entry["BLUE"].asInt(), entry["GREEN"].asInt()},
        .visibleDelay = entry["Visible_delay"].asDouble(),
    };
}

std::vector<InstructionEntry> readEntries(const std::string& key) {
    const std::optional<Value> file = readPropertyList("instructions.plist");
    if (!file) return {};
    const Value& instructions = (*file)[key];
    if (instructions.members().empty()) log::warning("instructions.plist has nothing under \"{}\"", key);

    std::vector<InstructionEntry> entries;
    for (std::size_t i = 1; i <= instructions.members().size(); ++i) {
        if (auto entry = readEntry(instructions[fmt::format("Instruction_{}", i)])) {
            entries.push_back(std::move(*entry));
        } else {
            log::warning("instructions.plist: Instruction_{} of \"{}\" is missing or incomplete", i, key);
        }
    }
    return entries;
}

// Light letters get a dark edge, so that they read on a pale sky or a sun as well as on a dark scene. The
// label's tint darkens the edge with the letters, and keeps it dark.
constexpr Colour edge{36, 28, 64};
constexpr float edgeWidth = 3;

bool isLight(Colour colour) {
    return 299 * colour.red + 587 * colour.green + 114 * colour.blue > 1000 * 128;
}

}  // namespace

InstructionLabel::InstructionLabel() : Label("", "cars.ttf", 20) {}

void InstructionLabel::showInstruction(const std::string& key) {
    for (const InstructionEntry& entry : readEntries(key)) {
        text(entry.text).fontSize(static_cast<float>(entry.fontSize)).shadow(colours::black, {2, -2});
        outline(edge, isLight(entry.colour) ? edgeWidth : 0);
        at(entry.position).tint(entry.colour).opacity(0);
        ++showings_;
        run(delay(entry.visibleDelay), fadeIn(0.5), delay(3.0), fadeOut(0.5), [this] { --showings_; });
    }
}

void InstructionLabel::showAgain() {
    ++showings_;
    show().run(fadeIn(0.7), repeat(2, blink(1.0, 2), delay(1.5)), fadeOut(0), [this] { --showings_; });
}

}  // namespace zuvo
