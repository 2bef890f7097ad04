// The two ways of drawing a frame: through OpenGL ES, or on the CPU where the GL itself is only a software
// rasteriser, which pays for every pixel more than compositing does.
#pragma once

#include <string_view>

namespace zuvo {

enum class DrawingWay { gl, cpu };

// What canvases, snapshots and the window draw with. GL, unless the window chose otherwise.
DrawingWay drawingWay();
void useDrawingWay(DrawingWay way);

// Whether the GL driver's name for itself is that of a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view renderer);

}  // namespace zuvo
