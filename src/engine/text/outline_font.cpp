// A named font with the fallback fonts behind it. Text is shaped in runs of one typeface and one script.
#include <array>
#include <optional>

#include "engine/text/font_cache.h"
#include "engine/text/glyph_painter.h"

namespace zuvo {
namespace {

// A system font's name stands for the file of that name among the assets, if there is one.
std::string fileOf(const std::string& name) {
    // "Arial" becomes "Arial.ttf", while "title.otf" stays as it is.
    const auto endsIn = [&](const char* extension) { return name.ends_with(extension); };
    return std::ranges::any_of(std::array{".ttf", ".TTF", ".otf", ".OTF"}, endsIn) ? name : name + ".ttf";
}

// These zero-width characters steer how their neighbours join, so `runsOf` keeps them in the run
// even if its typeface lacks them.
bool isJoiner(char32_t character) {
    return character == U'\u200C' || character == U'\u200D';
}

class OutlineFont final : public Font {
public:
    explicit OutlineFont(const std::string& name) {
        // The order of `choices_` is the order of preference. A named font without a file is left
        // out, and the fallbacks take its place.
        if (files::exists(fileOf(name))) choices_.push_back({fileOf(name)});
        choices_.push_back({"fallback.ttf"});
        choices_.push_back({"fallback_devanagari.ttf"});
    }

    float advance(std::u32string_view text) override { return shape(text).advance; }

    float baseline() override {
        const Typeface* first = typefaceFor(U' ');
        // Puts the typeface's middle at half the line height: with a middle of 0.35 the baseline
        // is 0.625 + 0.35 = 0.975 ems below the top.
        return lineHeight / 2 + (first ? first->middle() : 0);
    }

    // Measures the glyphs themselves rather than the lines. Shaped origins are in ems from the
    // line's origin, so they are scaled by the font size before that is added.
    Rect ink(const TextLayout& layout, float fontSize) override {
        std::optional<Rect> around;
        for (const TextLayout::Line& line : layout.lines) {
            for (const auto& [typeface, index, origin] : shape(line.text).glyphs) {
                const Rect letter = Transform::of(line.origin + origin * fontSize, 0, {fontSize, fontSize})
                                        .apply(typeface->ink(index));
                around = around ? around->including(letter) : letter;
            }
        }
        return around.value_or(Rect{});
    }

    TextPicture paint(const TextLayout& layout, const TextStyle& style, float density) override {
        std::vector<Typeface::Glyph> glyphs;
        for (const TextLayout::Line& line : layout.lines) {
            for (const auto& [typeface, index, origin] : shape(line.text).glyphs) {
                glyphs.push_back({typeface, index, line.origin + origin * style.fontSize});
            }
        }
        return paintGlyphs(glyphs, style, density);
    }

private:
    struct Choice {
        std::string file;
        // An empty optional means not tried yet, a null pointer tried without success, so a bad
        // file is not asked for again. Holding the pointer here keeps alive the typefaces that
        // runs refer to by plain pointer.
        std::optional<std::shared_ptr<const Typeface>> typeface;  // opened when first needed
    };

    struct Run {
        const Typeface* typeface;
        unsigned script;
        std::u32string text;
    };

    // Takes the first choice that has the character, so a fallback file is opened only once the
    // choices before it lack one.
    const Typeface* typefaceFor(char32_t character) {
        for (auto& [file, typeface] : choices_) {
            if (!typeface) typeface = cachedFont<Typeface>(file);
            if (*typeface && (*typeface)->has(character)) return typeface->get();
        }
        return nullptr;
    }

    std::vector<Run> runsOf(std::u32string_view text) {
        std::vector<Run> runs;
        for (const char32_t character : text) {
            const unsigned script = scriptOf(character);
            // Script 0 joins whatever run is open, but a run that began with script 0 ends at the
            // first character of another script. A continuing character stays with the run's
            // typeface even if an earlier choice has it too.
            const bool continues = !runs.empty() && (script == 0 || script == runs.back().script) &&
                                   (isJoiner(character) || runs.back().typeface->has(character));
            if (continues) {
                runs.back().text += character;
            } else if (const Typeface* typeface = typefaceFor(character)) {
                // A character that no choice has is dropped here, and the next one may still
                // continue the run before it.
                runs.push_back({typeface, script, {character}});
            }
        }
        return runs;
    }

    Typeface::ShapedText shape(std::u32string_view text) {
        Typeface::ShapedText shaped;
        // The runs go into one result in text order, so they must be shaped one after the other.
        for (const Run& run : runsOf(text)) run.typeface->shape(run.text, shaped);
        return shaped;
    }

    std::vector<Choice> choices_;
};

}  // namespace

// Gives a font for any name, since the fallback choices are always listed.
std::unique_ptr<Font> openOutlineFont(const std::string& name) {
    return std::make_unique<OutlineFont>(name);
}

}  // namespace zuvo
