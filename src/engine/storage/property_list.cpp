/*
 * Converts between property list XML and `Value` trees through a pugixml document. Reading walks
 * the elements recursively with one `Reader` for each text, and a single bad element makes the
 * whole text fail. Writing builds the document from the tree and collects its output in
 * `TextSink`. The file functions wrap this with logging and with the size limit that parsing also
 * applies.
 */
#include "engine/storage/property_list.h"

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/numbers.h"

namespace zuvo {
namespace {

using Element = pugi::xml_node;

bool isNamed(Element element, std::string_view name) {
    return element.name() == name;
}

// The first element at or after `node`.
Element elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    // At the end this is pugixml's null node, which is false in a condition and has an empty name,
    // so the loops stop and `read` refuses it.
    return node;
}

Element firstIn(Element parent) {
    return elementFrom(parent.first_child());
}

Element after(Element element) {
    return elementFrom(element.next_sibling());
}

// A comment or a CDATA section splits a text into several nodes.
std::string textOf(Element element) {
    std::string text;
    for (const auto piece : element.children()) text += piece.value();
    return text;
}

// A number element whose text is no finite number keeps that text: the lenient readers still take it as
// the number it begins with, and the activities' checked reader can refuse it.
Value numberOf(Element element) {
    std::string text = textOf(element);
    const std::optional<double> number = exactNumber(text);
    if (!number) return text;
    // The integer is read from the text again because a double is exact only up to 2^53:
    // 9007199254740993 would come out as 9007199254740992. A fraction is cut off, so "2.9" gives
    // 2.
    if (isNamed(element, "integer")) return leadingInt64(text);
    return *number;
}

class Reader {
public:
    std::optional<Value> read(Element element, int depth) {
        // Checked on entry, before any recursion. `values_` counts over the whole tree, containers
        // included, while `depth` starts at 1 for the root value.
        if (depth > Value::maxDepth || ++values_ > Value::maxValues) return {};
        const std::string_view name = element.name();
        if (name == "string" || name == "date" || name == "data") return textOf(element);
        if (name == "integer" || name == "real") return numberOf(element);
        if (name == "true" || name == "false") return name == "true";
        if (name == "dict") return readDictionary(element, depth);
        if (name == "array") return readArray(element, depth);
        // Reached for an unknown element and for the null node, such as the missing value after a
        // last key or the content of an empty plist.
        return {};
    }

private:
    std::optional<Value> readDictionary(Element element, int depth) {
        Dictionary members;
        // Members are pairs of sibling elements, so each round steps over a key and its value.
        for (auto key = firstIn(element); key; key = after(after(key))) {
            auto value = read(after(key), depth + 1);
            if (!isNamed(key, "key") || !value) return {};
            // A repeated key replaces the value but stays in its first position.
            members.set(textOf(key), std::move(*value));
        }
        return members;
    }

    std::optional<Value> readArray(Element element, int depth) {
        Array items;
        for (auto item = firstIn(element); item; item = after(item)) {
            auto value = read(item, depth + 1);
            if (!value) return {};
            items.push_back(std::move(*value));
        }
        return items;
    }

    std::size_t values_ = 0;
};

void writeText(Element parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

void write(Element parent, const Value& value) {
    switch (value.type()) {
        case Value::Type::null: return;
        // A boolean is an empty element named by its own text, `<true/>` or `<false/>`.
        case Value::Type::boolean: parent.append_child(value.asText().c_str()); return;
        case Value::Type::integer: return writeText(parent, "integer", value.asText());
        case Value::Type::real: return writeText(parent, "real", value.asText());
        case Value::Type::text: return writeText(parent, "string", value.asText());
        case Value::Type::array:
        case Value::Type::dictionary: break;
    }
    const auto element = parent.append_child(value.isArray() ? "array" : "dict");
    // For an array `members()` is empty, and for a dictionary `items()` is, so just one of the two
    // loops does anything.
    for (const auto& item : value.items()) write(element, item);
    for (const auto& member : value.members()) {
        // The key must go along with its null value; left alone, it would take the next key for
        // its value on reading and spoil the whole file. In an array a null vanishes and later
        // items move up: 1, null, 2 reads back as 1, 2.
        if (member.value.isNull()) continue;
        writeText(element, "key", member.key);
        write(element, member.value);
    }
}

// XML readers turn a bare carriage return into a line feed; escaped, a text reads back byte for byte.
struct TextSink final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        for (const char byte : std::string_view(static_cast<const char*>(data), size)) {
            if (byte == '\r') {
                text += "&#13;";
            } else {
                text += byte;
            }
        }
    }

    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
};

}  // namespace

std::optional<Value> parsePropertyList(std::string_view text) {
    // By default pugixml drops text that is only white space. The extra flag keeps it where it is
    // an element's only content, so `<string> </string>` reads as one space.
    constexpr auto options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (text.size() > Value::maxTextSize || !document.load_buffer(text.data(), text.size(), options))
        return {};
    const auto root = document.document_element();
    if (!isNamed(root, "plist")) return {};
    return Reader().read(firstIn(root), 1);
}

std::optional<Value> readPropertyList(std::string_view name) {
    const auto text = files::read(name);
    if (!text) return {};
    auto value = parsePropertyList(*text);
    if (!value) log::error("The property list \"{}\" is damaged", name);
    return value;
}

std::string formatPropertyList(const Value& value) {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    write(root, value);
    TextSink sink;
    // The sink already begins with the XML declaration, so pugixml must not write a second one.
    document.save(sink, "\t", pugi::format_indent | pugi::format_no_declaration);
    return std::move(sink.text);
}

bool writePropertyList(const std::filesystem::path& path, const Value& value) {
    const auto text = formatPropertyList(value);
    // Refusing here leaves the existing file as it was, instead of replacing it with one that
    // `parsePropertyList` would reject.
    if (text.size() <= Value::maxTextSize) return files::writeAtomically(path, text);
    log::error("Cannot write {}: it would be too large to read again", path.string());
    return false;
}

}  // namespace zuvo
