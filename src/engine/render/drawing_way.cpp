#include "engine/render/drawing_way.h"

#include <array>

namespace zuvo {
namespace {

DrawingWay chosen = DrawingWay::gl;

}  // namespace

DrawingWay drawingWay() {
    return chosen;
}

void useDrawingWay(DrawingWay way) {
    chosen = way;
}

bool isSoftwareRasteriser(std::string_view renderer) {
    constexpr std::array names{"llvmpipe", "softpipe", "swrast"};
    for (const std::string_view name : names) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace zuvo
