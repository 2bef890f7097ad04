// Shaped UTF-8 text, anchored at its centre. Its box is its text, or its fixed dimensions.
// An unknown font and a missing glyph fall back to the app's own fonts; a size below 1 draws nothing.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace zuvo {

struct TextLayout;

class Label : public Chainable<Label> {
public:
    // `font` is a TrueType file or a system font's name; one that ends in ".fnt" is a bitmap font.
    Label(std::string text, std::string font, float fontSize);
    ~Label() override;

    Label& text(std::string text);
    Label& fontSize(float size);

    // The letters' own colour, white at first. `tint` colours the whole label, its outline too.
    Label& colour(Colour colour);

    // Text wraps between words at the width. A side of 0 follows the text.
    Label& dimensions(Size size);
    Label& align(Align horizontal, VerticalAlign vertical = VerticalAlign::top);

    Label& outline(Colour colour, float width);
    Label& shadow(Colour colour, Vec2 offset);
    Label& glow(Colour colour);

    const std::string& text() const { return text_; }
    float fontSize() const { return style_.fontSize; }
    Colour colour() const { return style_.colour; }

    Size size() const override;

    // Where `count` bytes of the text from byte `first` stand, in the label's own space: across from the
    // first character's start to the last one's end, and up over their line. Nothing when they do not
    // stand together on one line.
    std::optional<Rect> spanBox(std::size_t first, std::size_t count) const;

    // Where its letters' ink stands, in its own space: a descender reaches below the box. Empty when there
    // is nothing to draw.
    Rect inkBounds() const;
    std::string name() const override { return text(); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Painted;

    const TextLayout& layout() const;
    Label& layOutAgain();
    Label& paintAgain();

    std::string text_;
    std::string font_;
    TextStyle style_;
    mutable std::unique_ptr<TextLayout> layout_;  // made when first measured
    std::unique_ptr<Painted> painted_;            // made when first seen
};

}  // namespace zuvo
