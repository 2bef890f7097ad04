// The shape-tracing classes. Each is a description of the one tracing screen (shape_tracing.h); the worksheet
// table opens them with the number of their background.
#pragma once

#include "activities/shape_tracing/shape_tracing.h"

namespace zuvo {

// Four vertical lines, traced downwards inside a corridor.
class Tracing_Shape_1 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// Three horizontal lines, traced to the right inside a corridor.
class Tracing_Shape_2 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// Three lines falling to the right.
class Tracing_Shape_3 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// Three lines falling to the left.
class Tracing_Shape_4 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A zigzag of five Vs, traced in one stroke through its eleven checkpoints.
class Tracing_Shape_6 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// Three hooks: a stroke down, then a curve to the left and up. Each copy is traced through its checkpoints.
class Tracing_Shape_11 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A row of four arches, traced in one stroke through its thirteen checkpoints.
class Tracing_Shape_14 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// The hook turned over, traced from its tip; no worksheet opens it.
class Tracing_Shape_13 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// The hook mirrored, its stroke on the left; no worksheet opens it.
class Tracing_Shape_12 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// An angle pointing left; no worksheet opens it.
class Tracing_Shape_5 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A bow like an opening bracket, traced from its top down round its left side.
class Tracing_Shape_7 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A bow like a closing bracket, traced from its top run down its right side to its bottom run.
class Tracing_Shape_8 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A circle, traced from its top to the left and all the way round.
class Tracing_Shape_9 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A circle, traced from its top to the right and all the way round.
class Tracing_Shape_10 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// A square wave, traced in one stroke through its 32 checkpoints; its clean strokes follow after a pause.
class Tracing_Shape_15 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

// Three "3"s, each drawn as two bumps and traced from the top through its eleven checkpoints.
class Tracing_Shape_16 : public ShapeTracing {
public:
    static ScenePtr createScene(int typeNo, Worksheet worksheet = {});
    using ShapeTracing::ShapeTracing;
};

}  // namespace zuvo
