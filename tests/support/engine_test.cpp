/*
 * Runs the engine without the app: the constructor starts a runtime on two temporary folders,
 * collects warnings, and puts an empty layer on screen for the test to fill.
 */
#include "support/engine_test.h"

#include <cmath>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/drawing_way.h"
#include "engine/render/texture.h"

namespace zuvo {

// Both folders are declared before the runtime, so they exist when it takes their paths.
EngineTest::EngineTest() : runtime_({{assets.path(), CONTENT_DIR}, writable.path(), audio::Output::record}) {
    log::redirect([this](log::Level level, std::string_view line) {
        if (level >= log::Level::warning) complaints.emplace_back(line);
    });
    rng::seed(1);
    // The drawing tests hold for both ways of drawing; they run through the GL unless told otherwise.
    const char* way = std::getenv("PELVONI_TEST_DRAWING");
    // An unset variable, or any value but "cpu", means the GL.
    useDrawingWay(way && std::string_view(way) == "cpu" ? DrawingWay::cpu : DrawingWay::gl);
    director::replaceScene(makeScene<Layer>());
    // A step of no length makes the new scene the running one, which layer() relies on, without
    // using up time.
    director::step(0);
}

EngineTest::~EngineTest() {
    // The drawing way outlives the fixture, so it is set back for the next test.
    useDrawingWay(DrawingWay::gl);
    log::redirect({});
}

void EngineTest::wait(Seconds duration) {
    // Rounds to the nearest whole frame; less than half a frame steps nothing.
    for (long frames = std::lround(duration / frame::interval); frames > 0; --frames)
        director::step(frame::interval);
}

void EngineTest::tap(Vec2 point) {
    // No frame passes between the two, so the engine sees both touches at the same time.
    input::fingerDown(point);
    input::fingerUp(point);
}

void EngineTest::writeAsset(const std::string& name, std::string_view bytes) {
    std::ofstream(assets.path() / name, std::ios::binary) << bytes;
}

void EngineTest::writePicture(const std::string& name, int width, int height, Colour colour) {
    const Image image{width, height, std::vector(static_cast<std::size_t>(width * height), colour)};
    ASSERT_TRUE(image.savePng(assets.path() / name));
}

}  // namespace zuvo
