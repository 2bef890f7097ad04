/*
 * Checks how a software rasteriser is told by the renderer's name and, on Linux but not Android,
 * how a graphics device is found from the files in a folder.
 */
#include "engine/render/drawing_way.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/temporary_folder.h"

namespace zuvo {
namespace {

TEST(DrawingWay, SoftwareRasterisersAreKnownByName) {
    EXPECT_TRUE(isSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isSoftwareRasteriser("Software Rasterizer (swrast)"));
    EXPECT_FALSE(isSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
}

#if defined(__linux__) && !defined(__ANDROID__)
// A machine without a device to draw with has only a software rasteriser, which need not be opened to ask.
TEST(DrawingWay, AGraphicsDeviceIsARenderNodeACardOrTheProprietaryDriversOwn) {
    // A dri folder alone is not enough: by-path in it gives false, while renderD128 or card0 gives
    // true.
    const struct {
        std::vector<std::string> files;
        bool device;
    } machines[] = {
        {{}, false},           {{"dri/by-path"}, false}, {{"dri/renderD128"}, true},
        {{"dri/card0"}, true}, {{"nvidia0"}, true},
    };
    for (const auto& [files, device] : machines) {
        const TemporaryFolder devices;
        for (const std::string& file : files) {
            // An ofstream creates no folders, so dri must exist before a file is opened in it.
            std::filesystem::create_directories((devices.path() / file).parent_path());
            std::ofstream(devices.path() / file).put('\n');
        }
        EXPECT_EQ(hasGraphicsDevice(devices.path()), device) << (files.empty() ? "none" : files[0]);
    }
}
#endif

}  // namespace
}  // namespace zuvo
