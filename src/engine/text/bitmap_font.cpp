// The bitmap font: one picture, and a text file of these lines, in pixels from the top left.
//   common lineHeight=N base=N
//   page file="x.png"
//   char id=N x=N y=N width=N height=N xoffset=N yoffset=N xadvance=N
// It is scaled to the font size. It can cast a shadow, but has neither outline nor glow.
#include <charconv>
#include <cstdint>
#include <map>
#include <sstream>

#include "engine/text/font.h"
#include "engine/text/font_cache.h"

namespace zuvo {
namespace {

// The result is a view into `line` and must not outlive it. An absent mark gives an empty view,
// which `number` reads as 0.
std::string_view after(std::string_view line, const std::string& mark) {
    const std::size_t start = line.find(mark);
    return start == line.npos ? std::string_view() : line.substr(start + mark.size());
}

// 0 when it is absent or out of range.
template <class Integer = std::int16_t>
Integer number(std::string_view line, const std::string& key) {
    // The space in front makes the key match a whole name, so that `x` is not found at the end of
    // a longer one.
    const std::string_view digits = after(line, " " + key + "=");
    Integer value = 0;
    // from_chars leaves `value` untouched when there are no digits or they do not fit the type, so
    // the 0 above stands. It stops at the first character that is no digit: "12 y=3" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

struct Sheet {
    struct Letter {
        Rect source;
        Vec2 offset;  // of its top left, from the pen at the top of the line; y downwards
        int advance = 0;
    };

    int lineHeight = 0;
    int base = 0;
    std::string picture;
    std::map<char32_t, Letter> letters;

    // Null unless there are a line height, a picture and at least one letter; cachedFont remembers
    // that null as a damaged font. The check also keeps `ems` from dividing by zero.
    static std::shared_ptr<const Sheet> parse(const std::string& text) {
        auto sheet = std::make_shared<Sheet>();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) sheet->read(line);
        return sheet->lineHeight > 0 && !sheet->picture.empty() && !sheet->letters.empty() ? sheet : nullptr;
    }

    void read(std::string_view line) {
        if (line.starts_with("common ")) {
            lineHeight = number(line, "lineHeight");
            base = number(line, "base");
        } else if (line.starts_with("page ")) {
            // Without a file the view is empty, `picture` stays empty and `parse` rejects the
            // sheet.
            const std::string_view rest = after(line, " file=\"");
            picture = rest.substr(0, rest.find('"'));
        } else if (line.starts_with("char ")) {
            // Ids are read as 32 bits, since an id above 32767 would read as 0 in the default
            // type. A repeated id replaces the earlier letter.
            letters[number<std::uint32_t>(line, "id")] = {
                {{number(line, "x"), number(line, "y")}, {number(line, "width"), number(line, "height")}},
                {number(line, "xoffset"), number(line, "yoffset")},
                number(line, "xadvance")};
        }
    }
};

class BitmapFont final : public Font {
public:
    BitmapFont(std::shared_ptr<const Sheet> sheet, std::shared_ptr<Texture> texture)
        : sheet_(std::move(sheet)), texture_(std::move(texture)) {}

    // `at` throws for a character that the sheet lacks. openBitmapFont has checked the whole text
    // beforehand, and excuses only line breaks.
    float advance(std::u32string_view text) override {
        int pixels = 0;
        for (const char32_t code : text) pixels += sheet_->letters.at(code).advance;
        return ems(pixels);
    }

    float baseline() override { return ems(sheet_->base); }

    TextPicture paint(const TextLayout& layout, const TextStyle& style, float /*density*/) override {
        TextPicture picture{texture_};
        const auto print = [&](Vec2 shift, Colour colour) {
            for (const TextLayout::Line& line : layout.lines) {
                printLine(line.text, line.origin + shift, style.fontSize, colour, picture.quads);
            }
        };
        // The shadow's quads come first, so that the letters are drawn over them.
        if (style.shadow) print(style.shadow->offset, style.shadow->colour);
        print({}, style.colour);
        return picture;
    }

private:
    float ems(int pixels) const {
        // `lineHeight` is the constant of Font, not the sheet's: a full line of the sheet always
        // becomes 1.25 ems. With a sheet's line of 50 pixels, 20 pixels are 20 * 1.25 / 50 = 0.5
        // em.
        return static_cast<float>(pixels) * lineHeight / static_cast<float>(sheet_->lineHeight);
    }

    void printLine(std::u32string_view text, Vec2 pen, float size, Colour colour, std::vector<Quad>& quads) {
        const float scale = ems(1) * size;
        // A line's origin lies on its baseline, while the sheet's offsets count from the top of
        // the line.
        pen.y += baseline() * size;
        for (const char32_t code : text) {
            const auto& [source, offset, advance] = sheet_->letters.at(code);
            // A quad's corner is its bottom left and y points up here, so both the offset and the
            // height are taken off: yoffset 3 and height 20 put the corner 23 sheet pixels below
            // the line's top.
            const Vec2 corner = pen + Vec2{offset.x, -offset.y - source.size.height} * scale;
            quads.push_back(
                {{corner, {source.size.width * scale, source.size.height * scale}}, source, colour});
            pen.x += ems(advance) * size;
        }
    }

    // Shared with the cache, so the sheet stays alive after the cache has dropped it.
    std::shared_ptr<const Sheet> sheet_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace

std::unique_ptr<Font> openBitmapFont(const std::string& file, std::u32string_view text) {
    const auto sheet = cachedFont<Sheet>(file);
    const auto known = [&](char32_t code) { return code == U'\n' || sheet->letters.contains(code); };
    // `known` reads the sheet, so the null check must come first. One missing character rejects
    // the font for the whole text.
    if (!sheet || !std::ranges::all_of(text, known)) return nullptr;

    auto texture = Texture::load((std::filesystem::path(file).parent_path() / sheet->picture).string());
    if (texture->size().width == 0) return nullptr;
    return std::make_unique<BitmapFont>(sheet, std::move(texture));
}

}  // namespace zuvo
