// Reads a skeleton file, and checks all of it here so that posing needs no checks.
#include "engine/skeleton/rig.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/skeleton/atlas.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace zuvo {
namespace {

// Thrown by the helpers below at the first bad entry. readRig catches it, so a half-read rig never
// gets out.
struct Damage : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr double largestNumber = 1e6;

double real(const Value& value) {
    // The comparison is negated so that NaN, which compares false with everything, is refused too.
    // Exactly 1e6 passes.
    if (!value.isNumber() || !(std::abs(value.asDouble()) <= largestNumber)) {
        throw Damage("a number is absent or out of range");
    }
    return value.asDouble();
}

float number(const Value& value) {
    return static_cast<float>(real(value));
}

// Only a null takes the fallback; a value of the wrong type still throws.
float number(const Value& value, float fallback) {
    return value.isNull() ? fallback : number(value);
}

template <class Entry>
const Entry& named(const Rig::ByName<Entry>& entries, std::string_view name, std::string_view kind) {
    const auto found = entries.find(name);
    if (found == entries.end()) throw Damage(fmt::format("there is no {} \"{:.80}\"", kind, name));
    return found->second;
}

Rig::Placement placement(const Value& entry) {
    return {{number(entry["x"], 0), number(entry["y"], 0)},
            number(entry["rotation"], 0),
            {number(entry["scaleX"], 1), number(entry["scaleY"], 1)}};
}

// An array is read as two Bezier points, so [0.2, 0, 0.8, 1] gives (0.2, 0) and (0.8, 1). Anything
// else is looked up by name.
KeyCurve curve(const Value& entry) {
    using enum KeyCurve::Shape;
    static const Rig::ByName<KeyCurve::Shape> shapes{
        {"linear", linear}, {"stepped", stepped}, {"smooth", smooth}};
    if (!entry.isArray()) return {named(shapes, entry.asText("linear"), "curve")};
    const auto point = [&](std::size_t first) {
        return Vec2{number(entry[first]), number(entry[first + 1])};
    };
    return {bezier, point(0), point(2)};
}

// `readKey` gives a key without its time.
template <std::size_t Count>
Timeline<Count> timeline(const Value& list, const auto& readKey) {
    Timeline<Count> result;
    for (const Value& entry : list.items()) {
        const Seconds time = real(entry[std::size_t{0}]);
        // Equal times are allowed. The first test keeps back() from being called on an empty list.
        if (result && time < result.keys.back().time) throw Damage("keys are not in time order");
        result.keys.emplace_back(readKey(entry)).time = time;
    }
    return result;
}

// An entry is the time, then Count values, then the curve: with Count 2, the values are at 1 and 2
// and the curve at 3.
template <std::size_t Count>
Timeline<Count> numberTimeline(const Value& list) {
    return timeline<Count>(list, [](const Value& entry) {
        typename Timeline<Count>::Key key{.curve = curve(entry[Count + 1])};
        for (std::size_t i = 0; i < Count; ++i) key.values[i] = number(entry[i + 1]);
        return key;
    });
}

// Builds the rig in one pass. Bones come first, then slots, then animations, because each kind
// refers by name to those read before it.
class RigReader {
public:
    explicit RigReader(const Atlas& atlas) : atlas_(atlas) {}

    // It moves the rig out, so it can be called only on a reader that is being given up.
    Rig read(const Value& file) && {
        for (const Value& bone : file["bones"].items()) addBone(bone);
        if (rig_.empty()) throw Damage("it has no bones");
        for (const Value& slot : file["slots"].items()) addSlot(slot);
        for (const auto& [name, animation] : file["animations"].members()) addAnimation(name, animation);
        rig_.picture = atlas_.picture;
        return std::move(rig_);
    }

private:
    void addBone(const Value& entry) {
        Rig::Bone bone{.placement = placement(entry)};
        // boneNumbers_ holds only the bones read so far, so a parent comes before its child and no
        // cycle can form. Pose::boneTransforms depends on this order.
        if (entry["parent"].isText())
            bone.parent = named(boneNumbers_, entry["parent"].asText(), "earlier bone");
        // The number is the index that the bone gets in the next line, so it must be taken before
        // the push. A repeated name keeps leading to the first bone.
        boneNumbers_.emplace(entry["name"].asText(), rig_.bones.size());
        rig_.bones.push_back(bone);
    }

    void addSlot(const Value& entry) {
        const std::size_t index = rig_.slots.size();
        rig_.slotNumbers.emplace(entry["name"].asText(), index);
        // Grows in step with rig_.slots, so one index serves both.
        auto& pictureNumbers = slotPictures_.emplace_back();
        for (const auto& [name, picture] : entry["pictures"].members()) {
            // Names belong to one slot, but numbers run through the pictures of all slots: after a
            // slot with two pictures, the next slot's first is number 2.
            pictureNumbers.emplace(name, static_cast<int>(rig_.pictures.size()));
            rig_.pictures.push_back({named(atlas_.regions, picture["region"].asText(name), "region"),
                                     placement(picture).transform()});
        }

        // Made after the loop, since pictureOf searches the pictures that it has just registered.
        Rig::Slot slot{named(boneNumbers_, entry["bone"].asText(), "bone"),
                       pictureOf(index, entry["picture"])};
        // Absent channels are 1, which leaves the picture opaque and untinted.
        for (std::size_t i = 0; i < slot.colour.size(); ++i) slot.colour[i] = number(entry["colour"][i], 1);
        rig_.slots.push_back(slot);
    }

    void addAnimation(const std::string& name, const Value& entry) {
        // A negative duration becomes 0.
        Rig::Animation animation{name,
                                 entry.contains("duration") ? std::max(0.0, real(entry["duration"])) : 0};
        for (const auto& [bone, keys] : entry["bones"].members()) {
            // A channel without keys gives an empty timeline, which Pose::apply passes over.
            animation.bones.push_back({named(boneNumbers_, bone, "bone"), numberTimeline<1>(keys["rotate"]),
                                       numberTimeline<2>(keys["move"]), numberTimeline<2>(keys["scale"])});
        }
        for (const auto& [slot, keys] : entry["slots"].members()) {
            const std::size_t index = named(rig_.slotNumbers, slot, "slot");
            animation.slots.push_back(
                {index, pictureTimeline(index, keys["picture"]), numberTimeline<4>(keys["colour"])});
        }
        rig_.animations.emplace(name, std::move(animation));
    }

    // Picture numbers travel as floats, which Pose casts back to int. The curve is stepped because
    // a value between two numbers would name an unrelated picture.
    Timeline<1> pictureTimeline(std::size_t slot, const Value& list) const {
        return timeline<1>(list, [&](const Value& entry) {
            return Timeline<1>::Key{.values = {static_cast<float>(pictureOf(slot, entry[1]))},
                                    .curve = {KeyCurve::Shape::stepped}};
        });
    }

    // Null is a valid choice and shows nothing. A name must be among this slot's own pictures,
    // even if another slot has it.
    int pictureOf(std::size_t slot, const Value& name) const {
        return name.isNull() ? Rig::noPicture : named(slotPictures_[slot], name.asText(), "picture");
    }

    const Atlas& atlas_;
    Rig rig_;
    Rig::ByName<std::size_t> boneNumbers_;
    std::vector<Rig::ByName<int>> slotPictures_;
};

}  // namespace

Rig readRig(const std::string& jsonFile, const std::string& atlasFile) {
    const auto text = files::read(jsonFile);
    // The atlas is not opened when the skeleton's own file could not be read.
    const auto atlas = text ? readAtlas(atlasFile) : std::nullopt;
    if (!atlas) return {};
    try {
        const auto file = parseJson(*text);
        if (!file) throw Damage("it is not JSON");
        return RigReader(*atlas).read(*file);
    } catch (const Damage& damage) {
        log::error("The skeleton \"{}\" is damaged: {}", jsonFile, damage.what());
        // Each failure gives an empty rig, so a caller has one case to test.
        return {};
    }
}

}  // namespace zuvo
