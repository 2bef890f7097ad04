/*
 * Runs a tracing screen from a description that stays constant once the scene is built. The
 * constructor lays out pictures, trails and hidden checkpoints and then routes the touches:
 * `begin` picks an unfinished path, `follow` lays the trail and asks reachedEnd, and completeTrace
 * passes a finished path to completeDrawing, at once or after a delay. Trails, checkpoints and
 * completion flags share one index, the path number, and currentPath_ selects among them while
 * isTracing_ holds. Straying, lifting and finishing all clear isTracing_, so later moves and the
 * lift of that touch do nothing until a new press.
 */
#include "activities/shape_tracing/shape_tracing.h"

#include <cmath>

#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr const char* instruction = "Trace the shown pattern.ogg";
constexpr float trailRadius = 15;
constexpr float cleanRadius = 13;
constexpr float corridorMargin = 20;
constexpr Colour bluecolor{0, 0, 255, 255};

const char* backgroundOf(int typeNo) {
    switch (typeNo) {
        case 1: return "tracing_shape_bg.png";
        case 3: return "Letter_Tracing_BG_1.png";
        case 4: return "Letter_Tracing_BG_2.png";
        default: return "Letter_Tracing_BG_3.png";
    }
}

Sprite& placed(Layer& layer, const TracedPicture& picture) {
    return layer.add<Sprite>(picture.file)
        .anchor(picture.anchor)
        .at(picture.at)
        .scale(picture.scale.x, picture.scale.y)
        .rotation(picture.rotation);
}

}  // namespace

// Needs at least one corner, with point numbers that do not fall. Each stretch leaves out its
// first point, which the stretch before has already added, so no corner is doubled. Between
// corners {0, 247, 541} and {7, 253, 539}, step 1 gives x 247.86 and y 540.71, rounded to (248,
// 541).
std::vector<TracingDescription::Run> pointsThrough(const std::vector<Corner>& corners) {
    std::vector<TracingDescription::Run> points{{corners.front().x, corners.front().y, 1}};
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Corner& from = corners[corner - 1];
        const Corner& to = corners[corner];
        const int steps = to.point - from.point;
        for (int step = 1; step <= steps; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back({std::round(from.x + (to.x - from.x) * along),
                              std::round(from.y + (to.y - from.y) * along), 1});
        }
    }
    return points;
}

std::vector<TracedPicture> threeCopies(const std::string& file, float rotation, Vec2 scale) {
    return {{file, {210, 449}, rotation, scale},
            {file, {510, 449}, rotation, scale},
            {file, {810, 449}, rotation, scale}};
}

std::vector<std::vector<Vec2>> copiesOf(const std::vector<Vec2>& first) {
    std::vector<std::vector<Vec2>> copies(3);
    for (int copy = 0; copy < 3; ++copy) {
        for (const Vec2 point : first) copies[copy].push_back(point + Vec2{300.0f * copy, 0});
    }
    return copies;
}

ShapeTracing::ShapeTracing(Worksheet worksheet, TracingDescription description, int typeNo)
    : description_(std::move(description)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Tracing_Shape").z(100)),
      pen_(add<Sprite>("dummy_dot.png").at(description_.penStart).z(-1)) {
    if (description_.instructionAtOnce) audio::play(instruction);
    // The clean lines share z 10 with the trails, so the order of adding settles which lies on
    // top. Just one of the two branches runs, before or after addPaths, and cleanNode_ is set by
    // the time touches arrive.
    if (!description_.cleanAboveTrails) cleanNode_ = &add<DrawNode>().z(10);
    hud_.character.at({926, 12}).scale(0.45f);
    add<Sprite>(backgroundOf(typeNo)).at(frame::centre);
    addPaths();
    if (description_.cleanAboveTrails) cleanNode_ = &add<DrawNode>().z(10);
    particle_ = &add<Particles>("particle_blue.plist").z(15);
    particle_->duration(0.5).stop();

    listen({.began = member(&ShapeTracing::begin),
            .moved = member(&ShapeTracing::follow),
            .ended = member(&ShapeTracing::lift)});
    if (description_.switchesInputOn) hud_.allInput(true);
    sayInstruction(*this, instruction, 2.0);
}

void ShapeTracing::addPaths() {
    for (const TracedPicture& picture : description_.pictures) placed(*this, picture);
    if (const auto& tiles = description_.tiles) {
        Vec2 place = tiles->first;
        for (int tile = 0; tile < tiles->count; ++tile) {
            place.x +=
                placed(*this, {tiles->file, place, tiles->rotation}).anchor(tiles->anchor).size().width;
        }
    }
    for (std::size_t path = 0; path < description_.paths.size(); ++path) {
        trailNodes_.push_back(&add<DrawNode>().z(10));
    }
    for (const TracedPicture& arrow : description_.arrows) arrows_.push_back(&placed(*this, arrow));

    const auto& paths = description_.paths;
    checkpoints_.resize(paths.size());
    completed_.assign(paths.size(), false);
    // The first path sets the number of checkpoints for all, so there must be at least one path. A
    // shorter one would make at() throw, and the extra points of a longer one would get no
    // checkpoint.
    const int last = static_cast<int>(paths.front().size()) - 1;
    for (int index = 0; index <= last; ++index) {
        for (std::size_t path = 0; path < paths.size(); ++path) {
            checkpoints_[path].push_back(&add<Sprite>("dummy_dot.png")
                                              .at(paths[path].at(index))
                                              .scale(description_.checkpointScale(index, last))
                                              .opacity(0)
                                              .z(20));
        }
    }
}

// Paths are tried in order; the first open one whose start lies under the finger is traced. A press that
// comes while a trace is open (its lift was lost, or it was cancelled) is judged by the class's rule: where
// the end alone is tested it begins afresh, where the press counts the start it starts nothing, and the
// square wave takes the finger back on the checkpoint it waits for.
void ShapeTracing::begin(const Touch& touch) {
    using Progress = TracingDescription::Progress;
    const Vec2 point = toLocal(touch.point);
    if (isTracing_) {
        const Progress rule = description_.progress;
        if (rule == Progress::checkpoints || rule == Progress::penMeets) return;
        if (rule == Progress::penAtFinger) {
            const auto& path = checkpoints_.at(currentPath_);
            if (reached_ < std::ssize(path) && path[reached_]->box().contains(point)) {
                pen_.at(path[reached_]->position());
            }
            return;
        }
    }
    for (std::size_t path = 0; path < checkpoints_.size(); ++path) {
        const Sprite& start = *checkpoints_[path].front();
        if (completed_[path] || !start.box().contains(point)) continue;
        // A trace left open on another path leaves no trail behind.
        if (isTracing_ && currentPath_ != static_cast<int>(path)) trailNodes_.at(currentPath_)->clear();
        isTracing_ = true;
        pen_.at(start.position());
        currentPath_ = static_cast<int>(path);
        // The press counts as the first checkpoint except under penAtFinger, where a move has to
        // meet the start as well.
        reached_ = description_.progress == TracingDescription::Progress::penAtFinger ? 0 : 1;
        const Vec2 centre = start.position();
        corridorCentre_ =
            std::trunc(description_.across == TracingDescription::Axis::x ? centre.x : centre.y);
        return;
    }
}

// The pen is judged where the last move left it, before this move's dots are laid.
void ShapeTracing::follow(const Touch& touch) {
    if (!isTracing_) return;
    // `begin` puts the pen on the centre of the start, so the first move of a trace passes this
    // test.
    if (description_.progress == TracingDescription::Progress::corridor && !insideCorridor())
        return strayed();
    const Vec2 finger = toLocal(touch.point);
    layTrail(finger, toLocal(touch.previous));
    if (description_.progress == TracingDescription::Progress::penAtFinger) pen_.at(finger);
    if (reachedEnd(finger)) completeTrace();
}

// Under the rules that count checkpoints a path needs at least two points: `begin` sets reached_
// to 1, and at() would throw on a path of one. Later the index stays in range, because reaching
// the size ends the trace.
bool ShapeTracing::reachedEnd(Vec2 finger) {
    using Progress = TracingDescription::Progress;
    const auto& path = checkpoints_.at(currentPath_);
    const Progress rule = description_.progress;
    if (rule == Progress::endBox || rule == Progress::corridor) return pen_.box().meets(path.back()->box());
    // One checkpoint a move at most: one that no move lands on holds up those beyond it.
    const Rect next = path.at(reached_)->box();
    if (rule == Progress::checkpoints ? next.contains(finger) : next.meets(pen_.box())) ++reached_;
    return reached_ == std::ssize(path);
}

// A figure that waits shows its trail a while longer; nothing begins it again meanwhile.
void ShapeTracing::completeTrace() {
    isTracing_ = false;
    reached_ = 0;
    if (!description_.keepsArrows) {
        for (Sprite* arrow : arrows_) arrow->hide();
    }
    if (description_.completionDelay <= 0) return completeDrawing(currentPath_);
    completed_.at(currentPath_) = true;
    // The path is captured by value, since the child may begin another one during the delay and
    // change currentPath_.
    after(description_.completionDelay, [this, path = currentPath_] { completeDrawing(path); });
}

// Dots one unit apart, from the finger back towards where it was; the pen rests on the last.
void ShapeTracing::layTrail(Vec2 current, Vec2 previous) {
    const float way = (previous - current).length();
    if (way <= 1) return;
    DrawNode& trail = *trailNodes_.at(currentPath_);
    for (float step = 0; step < way; ++step) {
        const Vec2 dot = current + (previous - current) * (step / way);
        trail.dot(dot, trailRadius, bluecolor);
        pen_.at(dot);
    }
}

bool ShapeTracing::insideCorridor() const {
    const bool acrossX = description_.across == TracingDescription::Axis::x;
    // The whole size of the pen, not half of it, is added to the margin on either side. A pen 10
    // wide on a line at x 200 could range from 170 to 230, both ends included.
    const float halfWidth = (acrossX ? pen_.size().width : pen_.size().height) + corridorMargin;
    const float pen = acrossX ? pen_.position().x : pen_.position().y;
    return corridorCentre_ - halfWidth <= pen && pen <= corridorCentre_ + halfWidth;
}

void ShapeTracing::strayed() {
    hud_.countError();
    isTracing_ = false;
    trailNodes_.at(currentPath_)->clear();
    reproach();
}

void ShapeTracing::lift(const Touch&) {
    if (!isTracing_) return;
    isTracing_ = false;
    reached_ = 0;
    trailNodes_.at(currentPath_)->clear();
    if (description_.progress != TracingDescription::Progress::corridor) hud_.countError();
    reproach();
}

// Copies are numbered on through the paths. With four copies a path, path 1 takes copies 4 to 7,
// and at a shift of 300 they lie 1200 to 2100 to the right. An empty ideal path gives an empty
// result, which completeDrawing takes as a sign to use the checkpoints.
std::vector<Vec2> ShapeTracing::idealPathOf(int path) const {
    std::vector<Vec2> points;
    const int copies = description_.copiesPerPath;
    for (int copy = path * copies; copy < (path + 1) * copies; ++copy) {
        const Vec2 shift{std::trunc(description_.copyShift) * copy, 0};
        for (const auto& run : description_.idealPath) {
            points.insert(points.end(), run.times, Vec2{run.x, run.y} + shift);
        }
    }
    return points;
}

void ShapeTracing::reproach() {
    audio::play(randomInt(0, 1) == 0 ? "ohono.ogg" : "No.ogg");
}

void ShapeTracing::completeDrawing(int path) {
    const auto& line = checkpoints_.at(path);
    particle_->restart();
    trailNodes_.at(path)->clear();
    ++doneCount_;
    praise(Praise::firstThree);
    const std::vector<Vec2> ideal = idealPathOf(path);
    const Vec2 halfway =
        ideal.empty() ? line.at((line.size() - 1 + description_.pointsWithoutCheckpoint) / 2)->position()
                      : ideal.at((ideal.size() - 1) / 2);
    // The picture's place wins over burstAt, and burstAt over the halfway point. burstAtPicture
    // needs a picture at the same index as each path.
    particle_->at(description_.burstAtPicture ? description_.pictures.at(path).at
                                              : description_.burstAt.value_or(halfway));
    if (description_.redraw == TracingDescription::Redraw::idealDots) {
        for (const Vec2 point : ideal) cleanNode_->dot(point, cleanRadius, bluecolor);
    } else if (description_.redraw == TracingDescription::Redraw::segment) {
        cleanNode_->segment(line.front()->position(), line.back()->position(), cleanRadius, bluecolor);
    } else if (const auto& outline = description_.outline; !outline.empty()) {
        for (std::size_t point = 1; point < outline.size(); ++point) {
            cleanNode_->segment(outline[point - 1], outline[point], cleanRadius, bluecolor);
        }
    } else {
        for (std::size_t point = 1; point < line.size(); ++point) {
            cleanNode_->segment(line[point - 1]->position(), line[point]->position(), cleanRadius, bluecolor);
        }
    }
    completed_.at(path) = true;
    // A completed path cannot be begun again, so each counts once and the activity ends with the
    // last one.
    if (doneCount_ == static_cast<int>(checkpoints_.size())) hud_.completeNow();
}

}  // namespace zuvo
