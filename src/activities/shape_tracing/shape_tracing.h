// The shape-tracing screen. The child puts a finger on the start of a path and draws along it; a blue trail
// follows. Lifting early erases the trail with a reproach; finishing redraws the path as a clean blue line
// with a burst and a praise. Each Tracing_Shape_n class is a description of its pictures and checkpoints.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace zuvo {

struct TracedPicture {
    std::string file;
    Vec2 at;
    float rotation = 0;  // clockwise
    Vec2 scale{1, 1};
    Vec2 anchor{0.5, 0.5};
};

struct TracingDescription {
    enum class Progress {
        endBox,       // the pen, one event behind the finger, meets the end checkpoint; a lift costs a star
        corridor,     // the same inside a band around the line; leaving it costs a star, a lift nothing
        checkpoints,  // the finger itself enters each checkpoint in turn, the start by the press
        penMeets,     // the pen, one event behind, meets each checkpoint in turn, the start by the press
        penAtFinger,  // the pen under the finger meets each in turn, the start by a move; the end waits
    };
    enum class Redraw {
        segment,    // from the first checkpoint to the last
        polyline,   // through every checkpoint, or along the outline where there is one
        idealDots,  // a dot on every point of the ideal path
    };
    // A point of a dense path, and how many times in a row it stands in the list.
    struct Run {
        float x, y;
        int times;
    };
    // Copies of one picture laid side by side, each one picture's width to the right of the one before.
    struct Tiles {
        std::string file;
        Vec2 first;
        int count = 0;
        float rotation = 0;
        Vec2 anchor{0.5, 0.5};
    };
    enum class Axis { x, y };

    std::vector<std::vector<Vec2>> paths;  // the checkpoints of each path, in tracing order
    std::function<float(int index, int last)> checkpointScale;
    std::vector<TracedPicture> pictures;
    std::optional<Tiles> tiles;
    std::vector<TracedPicture> arrows;
    Vec2 penStart;
    Progress progress = Progress::endBox;
    Axis across = Axis::x;  // the corridor's axis: across the line
    Redraw redraw = Redraw::segment;
    std::optional<Vec2> burstAt;  // otherwise halfway along the ideal path or the checkpoints
    bool burstAtPicture = false;  // at the middle of the traced copy's picture
    std::vector<Vec2> outline;    // the strokes of a clean redraw that does not run through the checkpoints
    std::vector<Run> idealPath;   // of the first copy; each further copy lies `copyShift` to the right
    float copyShift = 300;
    int copiesPerPath = 1;          // a row of arches is one path with a copy of the ideal path for each arch
    bool instructionAtOnce = true;  // besides the one at 2 s
    bool cleanAboveTrails = false;  // the clean lines are drawn over a trail under way
    bool keepsArrows = false;       // the arrows stay when a path is completed
    bool switchesInputOn = true;    // at the start; the others trust the dispatcher to have left it on
    Seconds completionDelay = 0;    // from the last checkpoint to the clean redraw, the trail still showing
    // The points at the end of each path that carry no checkpoint; the middle where a finished path bursts
    // is counted on the whole path, these included.
    int pointsWithoutCheckpoint = 0;
};

// A dense path rebuilt from its corners: each corner names the number of the point that stands on it, and the
// points between lie evenly along the straight line between two corners, at whole units.
struct Corner {
    int point;
    float x, y;
};
std::vector<TracingDescription::Run> pointsThrough(const std::vector<Corner>& corners);

// Three copies of a pattern's picture, at the places of the left, middle and right copies.
std::vector<TracedPicture> threeCopies(const std::string& file, float rotation = 0, Vec2 scale = {1, 1});

// A copy's checkpoints, and those of the two copies 300 and 600 to the right.
std::vector<std::vector<Vec2>> copiesOf(const std::vector<Vec2>& first);

class ShapeTracing : public Layer {
public:
    ShapeTracing(Worksheet worksheet, TracingDescription description, int typeNo);

    // For a player that looks at the screen: the checkpoints of every path, and whether it is still open.
    const std::vector<std::vector<Sprite*>>& checkpoints() const { return checkpoints_; }
    bool open(int path) const { return !completed_.at(path); }
    const DrawNode& trail(int path) const { return *trailNodes_.at(path); }
    const std::vector<Sprite*>& arrows() const { return arrows_; }
    const Sprite& pen() const { return pen_; }
    Vec2 burstPoint() const { return particle_->position(); }
    TracingDescription::Progress progress() const { return description_.progress; }

private:
    void addPaths();
    void begin(const Touch& touch);
    void follow(const Touch& touch);
    void lift(const Touch& touch);
    void layTrail(Vec2 current, Vec2 previous);
    bool reachedEnd(Vec2 finger);
    bool insideCorridor() const;
    void strayed();
    void completeTrace();
    void completeDrawing(int path);
    void reproach();
    std::vector<Vec2> idealPathOf(int path) const;

    const TracingDescription description_;
    Worksheet worksheet_;
    StarCount& hud_;
    DrawNode* cleanNode_ = nullptr;
    std::vector<DrawNode*> trailNodes_;
    std::vector<Sprite*> arrows_;
    Sprite& pen_;
    std::vector<std::vector<Sprite*>> checkpoints_;
    std::vector<bool> completed_;
    Particles* particle_ = nullptr;
    bool isTracing_ = false;
    int currentPath_ = 0;
    float corridorCentre_ = 0;
    int doneCount_ = 0;
    int reached_ = 0;  // checkpoints passed on the trace under way, and so the next one's index
};

}  // namespace zuvo
