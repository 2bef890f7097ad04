// Each class is played with its frames drawn on the CPU, and at the start, in play and on the star screen the
// frame is drawn both on the CPU and through the GL: the two must show the same pixels, within a little
// rounding of each channel.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/drawing_way.h"
#include "engine/render/snapshot.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// Bilinear filters and blending round differently in the two; a channel further off is a fault.
constexpr int tolerance = 12;

// The two may each take or leave a pixel whose centre lies on a picture's very edge: a pixel agrees where
// it is within the tolerance of the other way's pixel there or beside it. A few may still differ.
constexpr double straysAllowed = 0.0002;

int channelsOff(Colour one, Colour other) {
    return std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                     std::abs(one.blue - other.blue), std::abs(one.alpha - other.alpha)});
}

// How far the pixel at (x, y) of one is from the nearest match in the other, around the same place.
int offAt(const Image& one, const Image& other, int x, int y) {
    int least = channelsOff(one.at(x, y), other.at(x, y));
    constexpr int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto [across, up] : around) {
        const int nearX = x + across;
        const int nearY = y + up;
        if (least <= tolerance) break;
        if (nearX < 0 || nearY < 0 || nearX >= other.width || nearY >= other.height) continue;
        least = std::min(least, channelsOff(one.at(x, y), other.at(nearX, nearY)));
    }
    return least;
}

// Both ways, from the same state: the GL's second, so that what is painted aside comes from the CPU's.
struct BothWays {
    Image onCpu;
    Image throughGl;
};

BothWays drawnBothWays() {
    BothWays frames{.onCpu = snapshot()};
    useDrawingWay(DrawingWay::gl);
    frames.throughGl = snapshot();
    useDrawingWay(DrawingWay::cpu);
    return frames;
}

// Empty when they agree.
std::string differences(const Image& onCpu, const Image& throughGl) {
    if (onCpu.width != throughGl.width || onCpu.height != throughGl.height) return "of another size";
    int count = 0;
    int worst = 0;
    Rect box;
    for (int y = 0; y < onCpu.height; ++y) {
        for (int x = 0; x < onCpu.width; ++x) {
            const int off = offAt(onCpu, throughGl, x, y);
            if (off <= tolerance) continue;
            worst = std::max(worst, off);
            const Vec2 point{x, y};
            box = count++ == 0 ? Rect{point, {}} : box.including(point);
        }
    }
    if (count <= straysAllowed * onCpu.width * onCpu.height) return {};
    return fmt::format("{} pixels, by up to {}, from ({}, {}) to ({}, {}), counted from the top left", count,
                       worst, box.left(), box.bottom(), box.right(), box.top());
}

class BothWaysOfDrawing : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        enrolDemoPupil();
        useDrawingWay(DrawingWay::cpu);
    }
    void TearDown() override { useDrawingWay(DrawingWay::gl); }

    void expectTheSame(std::string_view moment) {
        const BothWays frames = drawnBothWays();
        const std::string found = differences(frames.onCpu, frames.throughGl);
        EXPECT_EQ(found, "") << app_.scene() << ", " << moment << " at " << app_.now() << " s";
        if (!found.empty() || std::getenv("KEEP_SHOTS")) {
            const auto folder = std::filesystem::temp_directory_path();
            frames.onCpu.savePng(folder / fmt::format("{}-{}-on-cpu.png", GetParam(), compared_));
            frames.throughGl.savePng(folder / fmt::format("{}-{}-through-gl.png", GetParam(), compared_));
        }
        ++compared_;
    }

    Harness app_;
    int compared_ = 0;
};

TEST_P(BothWaysOfDrawing, ShowTheSamePixels) {
    const std::vector<int> numbers = worksheetsWithContentByClass().at(GetParam());
    app_.open(numbers.at(numbers.size() / 2));
    expectTheSame("opening");
    const Player& player = players().at(GetParam());
    for (int glances = 1; app_.stars() == 0 && app_.scene() == GetParam() && app_.now() < 600; ++glances) {
        if (input::enabled()) player.move(app_, Answer::right);
        app_.wait(0.2);
        if (glances == 4) expectTheSame("in play");
    }
    app_.wait(1.5);
    expectTheSame("on the star screen");
}

INSTANTIATE_TEST_SUITE_P(EveryClass, BothWaysOfDrawing, testing::ValuesIn(playedClasses()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zuvo
