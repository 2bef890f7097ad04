/*
 * Holds one drawing way for the whole program, GL until `useDrawingWay` sets another, and answers
 * two questions that help to choose it, without changing it by itself.
 */
#include "engine/render/drawing_way.h"

#include <array>
#include <system_error>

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

bool hasGraphicsDevice(const std::filesystem::path& devices) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code unreadable;
    // With the error code, a folder that is missing or unreadable gives an empty range instead of
    // an exception, so the loop is skipped.
    for (const auto& device : std::filesystem::directory_iterator(devices / "dri", unreadable)) {
        const std::string name = device.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return std::filesystem::exists(devices / "nvidia0", unreadable);
#else
    static_cast<void>(devices);
    return true;
#endif
}

}  // namespace zuvo
