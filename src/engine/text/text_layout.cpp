/*
 * Cuts a text into views of itself, one per line, then turns them into placed lines. Newlines
 * split it first, and a box with a width wraps each paragraph between words. Breaking measures in
 * ems, hence the width divided by the font size; placing works in design units, with y upwards,
 * from the top line down.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace zuvo {
namespace {

using Text = std::u32string_view;

// For nothing but spaces the search gives npos, and npos + 1 is 0, so the result is empty.
Text withoutTrailingSpaces(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

// The first word, with the spaces around it.
Text firstWord(Text text) {
    return text.substr(0, text.find_first_not_of(U' ', text.find(U' ', text.find_first_not_of(U' '))));
}

// A word that is too long for any line gets one to itself.
void wrap(Text paragraph, float room, Font& font, std::vector<Text>& lines) {
    std::size_t taken = 0;
    float used = 0;
    while (taken < paragraph.size()) {
        const Text word = firstWord(paragraph.substr(taken));
        // Spaces after the word may hang over the edge, so they do not count here, but they do in
        // `used` once another word follows.
        if (taken > 0 && used + font.advance(withoutTrailingSpaces(word)) > room) {
            lines.push_back(withoutTrailingSpaces(paragraph.substr(0, taken)));
            paragraph.remove_prefix(taken);
            taken = 0;
            used = 0;
        }
        taken += word.size();
        used += font.advance(word);
    }
    lines.push_back(withoutTrailingSpaces(paragraph));
}

std::vector<Text> breakLines(Text text, Font& font, const TextStyle& style) {
    std::vector<Text> lines;
    // With `<=`, "a\n" gives "a" and an empty line, and an empty text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        if (style.dimensions.width > 0) {
            wrap(paragraph, style.dimensions.width / style.fontSize, font, lines);
        } else {
            lines.push_back(paragraph);
        }
        start += paragraph.size() + 1;
    }
    return lines;
}

// How much of the spare room lies before the text: none, half or all.
float shareBefore(auto alignment) {
    // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOut(Text text, Font& font, const TextStyle& style) {
    TextLayout layout{.size = style.dimensions, .extent = {{}, style.dimensions}};
    if (style.fontSize < 1) return layout;

    float widest = 0;
    for (const Text line : breakLines(text, font, style)) {
        // The start is a difference of pointers, so each line must still be a view into `text`.
        layout.lines.push_back({std::u32string(line), static_cast<std::size_t>(line.data() - text.data()),
                                font.advance(line) * style.fontSize});
        widest = std::max(widest, layout.lines.back().width);
    }
    if (widest == 0) {
        layout.lines.clear();
        return layout;
    }

    const float lineHeight = Font::lineHeight * style.fontSize;
    const float height = lineHeight * static_cast<float>(layout.lines.size());
    Size& box = layout.size;
    // A dimension of 0 means that the box fits the text.
    if (box.width == 0) box.width = std::ceil(widest);
    if (box.height == 0) box.height = std::ceil(height);
    layout.extent = {{}, box};

    const float baseline = font.baseline() * style.fontSize;
    // Text 60 high in a box of 100 starts at 100, 80 or 60. In a box of 40 the spare room is
    // negative, and a middle alignment starts at 50, standing out by 10 at both ends.
    float top = box.height - (box.height - height) * shareBefore(style.verticalAlign);
    for (TextLayout::Line& line : layout.lines) {
        const float left = std::round((box.width - line.width) * shareBefore(style.align));
        line.origin = {left, std::round(top - baseline)};
        layout.extent = layout.extent.including({left, top}).including({left + line.width, top - lineHeight});
        top -= lineHeight;
    }
    return layout;
}

}  // namespace zuvo
