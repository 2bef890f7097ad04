// Each class is played by its player while every frame is drawn only where it changed, as the window draws
// it; now and then the picture kept so is set beside the same frame drawn whole.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/frame_painter.h"
#include "engine/render/gpu.h"
#include "engine/scene/director.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

void drawScene(Renderer& renderer) {
    renderer.clear(colours::black);
    director::draw(renderer);
}

Image drawnWhole() {
    Canvas canvas(frame::size);
    canvas.paint({.units = frame::size, .upright = true}, drawScene);
    return canvas.read();
}

// Empty when they agree; else how many pixels differ, and within which box.
std::string differences(const Image& drawnInPart, const Image& whole) {
    if (drawnInPart.width != whole.width || drawnInPart.height != whole.height) return "of another size";
    int count = 0;
    Rect box;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (drawnInPart.at(x, y) == whole.at(x, y)) continue;
            const Vec2 point{x, y};
            box = count++ == 0 ? Rect{point, {}} : box.including(point);
        }
    }
    if (count == 0) return {};
    return fmt::format("{} pixels from ({}, {}) to ({}, {}), counted from the bottom left", count, box.left(),
                       box.bottom(), box.right(), box.top());
}

class FramesDrawnInPart : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        enrolDemoPupil();
        app_.afterEachFrame = [this] { painter_.paint(*Gpu::current(), frame::size, 0, drawScene); };
    }

    void expectSameAsWhole(std::string_view moment) {
        const std::string found = differences(painter_.read(), drawnWhole());
        EXPECT_EQ(found, "") << app_.scene() << ", " << moment << " at " << app_.now() << " s";
        if (!found.empty()) {
            const auto folder = std::filesystem::temp_directory_path();
            painter_.read().savePng(folder / (GetParam() + "-drawn-in-part.png"));
            drawnWhole().savePng(folder / (GetParam() + "-drawn-whole.png"));
        }
        ++compared_;
    }

    Harness app_;
    FramePainter painter_{FramePainter::Keeping::ownBuffer};
    int compared_ = 0;
};

TEST_P(FramesDrawnInPart, MatchTheFrameDrawnWholeThroughAWholePlay) {
    constexpr Seconds glance = 0.2;
    constexpr int glancesBetweenComparisons = 2;
    const std::vector<int> numbers = worksheetsWithContentByClass().at(GetParam());
    app_.open(numbers.at(numbers.size() / 2));
    expectSameAsWhole("opening");

    const Player& player = players().at(GetParam());
    for (int glances = 1; app_.stars() == 0 && app_.scene() == GetParam() && app_.now() < 600; ++glances) {
        if (input::enabled()) player.move(app_, Answer::right);
        app_.wait(glance);
        if (glances % glancesBetweenComparisons == 0) expectSameAsWhole("in play");
        if (HasFailure()) return;
    }
    for (int moment = 0; moment < 6; ++moment) {
        app_.wait(0.5);
        expectSameAsWhole("on the star screen");
    }
    EXPECT_GE(compared_, 8);  // so that no play can pass by ending at once
}

INSTANTIATE_TEST_SUITE_P(EveryClass, FramesDrawnInPart, testing::ValuesIn(playedClasses()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zuvo
