// A fixture for looking at pixels that the real renderer has drawn.
#pragma once

#include <cstdlib>

#include "engine/render/snapshot.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace zuvo {

class DrawingTest : public EngineTest {
protected:
    // The pixel whose lower left corner is (x, y), and the colour that it should have.
    struct Spot {
        int x;
        int y;
        Colour colour;
    };

    static void expectPixels(const Image& image, std::initializer_list<Spot> spots) {
        constexpr int rounding = 2;
        for (const auto& [x, y, wanted] : spots) {
            const Colour seen = image.at(x, image.height - 1 - y);
            EXPECT_LE(std::max({std::abs(seen.red - wanted.red), std::abs(seen.green - wanted.green),
                                std::abs(seen.blue - wanted.blue), std::abs(seen.alpha - wanted.alpha)}),
                      rounding)
                << "at " << x << ", " << y << " it is " << +seen.red << " " << +seen.green << " "
                << +seen.blue << " " << +seen.alpha;
        }
    }

    static void expectFrame(std::initializer_list<Spot> spots) { expectPixels(snapshot(), spots); }

    // 100 x 100. Above: red, green. Below: blue, and a transparent quarter.
    void writeQuarters(const std::string& name) {
        constexpr Colour quarters[2][2] = {{colours::red, colours::green},
                                           {colours::blue, {255, 255, 255, 0}}};
        Image image{100, 100};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) image.pixels.push_back(quarters[y / 50][x / 50]);
        }
        ASSERT_TRUE(image.savePng(assets.path() / name));
    }

    // A square of 100 x 100.
    Sprite& addSquare(Node& parent, Vec2 centre, Colour colour) {
        if (!std::filesystem::exists(assets.path() / "square.png")) writePicture("square.png", 100, 100);
        return parent.add<Sprite>("square.png").at(centre).tint(colour);
    }
};

}  // namespace zuvo
