// The two ways of drawing a frame: through OpenGL ES, or on the CPU where the GL itself is only a software
// rasteriser, which pays for every pixel more than compositing does.
#pragma once

#include <filesystem>
#include <string_view>

namespace zuvo {

enum class DrawingWay { gl, cpu };

// What canvases, snapshots and the window draw with. GL, unless the window chose otherwise.
DrawingWay drawingWay();
void useDrawingWay(DrawingWay way);

// Whether the GL driver's name for itself is that of a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view renderer);

// Whether the system's devices include one that a GL driver draws with. Without one, the GL can only be a
// software rasteriser, and it need not be opened to ask. True where the system keeps them elsewhere.
bool hasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace zuvo
