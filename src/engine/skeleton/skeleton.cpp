#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/track.h"
#include "engine/storage/files.h"

namespace zuvo {

class SkeletonData {
public:
    SkeletonData() : rig_(Rig{}) {}
    SkeletonData(std::string jsonFile, std::string atlasFile)
        : jsonFile_(std::move(jsonFile)), atlasFile_(std::move(atlasFile)) {}

    const std::string& file() const { return jsonFile_; }

    const Rig& rig() const {
        if (!rig_) rig_ = readRig(jsonFile_, atlasFile_);
        return *rig_;
    }

    const Rig::Animation* animation(std::string_view name) const {
        const auto found = rig().animations.find(name);
        if (found != rig().animations.end()) return &found->second;
        // Of a skeleton that could not be read, enough has been said.
        if (!rig().empty()) files::noteMissing(jsonFile_ + ": " + std::string(name));
        return nullptr;
    }

    std::optional<std::size_t> slotNumber(std::string_view name) const {
        const auto found = rig().slotNumbers.find(name);
        return found == rig().slotNumbers.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::string jsonFile_;
    std::string atlasFile_;
    mutable std::optional<Rig> rig_;
};

SkeletonDataPtr loadSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    // Known by the paths, since a name may lead elsewhere once the search paths have changed.
    static std::map<std::array<std::filesystem::path, 2>, std::weak_ptr<const SkeletonData>> inUse;

    auto data = std::make_shared<const SkeletonData>(jsonFile, atlasFile);
    const auto json = files::require(jsonFile);
    const auto atlas = json ? files::require(atlasFile) : std::nullopt;
    if (!atlas) return data;

    auto& known = inUse[{*json, *atlas}];
    if (known.expired()) known = data;
    return known.lock();
}

namespace {

// Whether every corner of every piece of `now` lies within half a pixel of where `shown` drew it, with the
// same picture and colour: then drawing `now` would change no pixel that an eye could tell from before.
bool withinHalfAPixel(const std::vector<Pose::Piece>& shown, const std::vector<Pose::Piece>& now,
                      const Transform& toTarget, float density) {
    if (shown.size() != now.size()) return false;
    const float reach = 0.5F / std::max(density, 1e-6F);
    for (std::size_t index = 0; index < now.size(); ++index) {
        const Pose::Piece& before = shown[index];
        const Pose::Piece& after = now[index];
        if (before.region != after.region || before.colour != after.colour) return false;
        if (!movesLessThan(after.place(), toTarget * before.toSkeleton, toTarget * after.toSkeleton, reach))
            return false;
    }
    return true;
}

}  // namespace

struct Skeleton::State {
    const Rig& rig;
    std::shared_ptr<Texture> texture = rig.empty() ? nullptr : Texture::load(rig.picture);
    std::vector<Rig::Slot> slots = rig.slots;
    std::map<int, AnimationTrack> tracks;
    bool frozen = false;  // the tracks are cleared, and only kept for the pose that they left
    float timeScale = 1;

    void dropFrozenTracks() {
        if (std::exchange(frozen, false)) tracks.clear();
    }

    std::vector<Pose::Piece> shown;  // as last drawn

    // Worked out once for all the passes that draw a frame, until the pose changes.
    mutable std::optional<std::vector<Pose::Piece>> posed;

    const std::vector<Pose::Piece>& pieces() const {
        if (!posed) {
            Pose pose(rig, slots);
            for (const auto& [number, track] : tracks) pose.apply(track.animation(), track.time());
            posed = pose.pieces();
        }
        return *posed;
    }

    // The pose as it stands, or as it was last drawn while it has moved by less than half a pixel since: a
    // figure that sways slowly then draws the same pixels, and so none, in most frames, and is never drawn
    // further than half a pixel from where it stands. Deciding again in the same frame decides the same.
    const std::vector<Pose::Piece>& piecesToDraw(const Transform& toTarget, float density) {
        const std::vector<Pose::Piece>& now = pieces();
        if (!withinHalfAPixel(shown, now, toTarget, density)) shown = now;
        return shown;
    }
};

Skeleton::Skeleton(SkeletonDataPtr data)
    : data_(data ? std::move(data) : std::make_shared<SkeletonData>()),
      state_(std::make_unique<State>(State{data_->rig()})) {
    wantUpdates();
}

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : Skeleton(loadSkeleton(jsonFile, atlasFile)) {}

Skeleton::~Skeleton() = default;

Skeleton& Skeleton::play(std::string_view animation, Loop loop, int track) {
    poseChanged();
    wantUpdates();
    if (const Rig::Animation* found = data_->animation(animation)) {
        state_->dropFrozenTracks();
        state_->tracks.insert_or_assign(track, AnimationTrack(*found, loop == Loop::yes));
    }
    return *this;
}

Skeleton& Skeleton::then(std::string_view animation, Loop loop, Seconds wait, int track) {
    poseChanged();
    if (state_->frozen || !state_->tracks.contains(track)) return play(animation, loop, track);
    if (const Rig::Animation* found = data_->animation(animation)) {
        state_->tracks.at(track).queue(*found, loop == Loop::yes, wait);
    }
    return *this;
}

Skeleton& Skeleton::clearTracks() {
    poseChanged();
    state_->frozen = true;
    return *this;
}

Skeleton& Skeleton::setupPose() {
    poseChanged();
    state_->dropFrozenTracks();
    return *this;
}

std::string Skeleton::currentAnimation(int track) const {
    const auto found = state_->tracks.find(track);
    return state_->frozen || found == state_->tracks.end() ? "" : found->second.animation().name;
}

Skeleton& Skeleton::timeScale(float factor) {
    poseChanged();
    state_->timeScale = std::max(0.0f, factor);
    return *this;
}

Skeleton& Skeleton::slotAlpha(std::string_view slot, float alpha) {
    poseChanged();
    if (const auto number = data_->slotNumber(slot)) state_->slots[*number].colour.back() = alpha;
    return *this;
}

float Skeleton::slotAlpha(std::string_view slot) const {
    const auto number = data_->slotNumber(slot);
    return number ? state_->slots[*number].colour.back() : 0;
}

Rect Skeleton::bounds() const {
    std::optional<Rect> all;
    for (const Pose::Piece& piece : state_->pieces()) {
        const Rect box = piece.toSkeleton.apply(piece.place());
        if (box.vanished) continue;
        all = all ? all->including(box) : box;
    }
    return all.value_or(Rect{});
}

std::string Skeleton::name() const {
    return data_->file();
}

void Skeleton::poseChanged() {
    changed();
    state_->posed.reset();
}

void Skeleton::update(Seconds elapsed) {
    if (state_->frozen || state_->tracks.empty()) return wantUpdates(false);  // until it plays again
    poseChanged();
    for (auto& [number, track] : state_->tracks) track.advance(elapsed * state_->timeScale);
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) {
    if (!state_->texture) return;
    const Colour shade = look();
    for (const Pose::Piece& piece : state_->piecesToDraw(toTarget, renderer.density())) {
        renderer.draw(*state_->texture, {piece.place(), piece.region, piece.colour * shade},
                      toTarget * piece.toSkeleton);
    }
}

}  // namespace zuvo
