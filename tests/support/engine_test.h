// A fixture for the engine alone: an empty running layer, a clock that the test steps, and a folder of its
// own that is searched before the sample content.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/runtime.h"
#include "engine/scene/director.h"
#include "engine/storage/temporary_folder.h"

namespace zuvo {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Layer& layer() { return director::runningScene()->screen(); }
    void wait(Seconds duration);
    void tap(Vec2 point);

    void writeAsset(const std::string& name, std::string_view bytes);
    void writePicture(const std::string& name, int width, int height, Colour colour = colours::white);

    TemporaryFolder assets;
    TemporaryFolder writable;
    std::vector<std::string> complaints;  // the warnings and errors that were logged

private:
    Runtime runtime_;
};

}  // namespace zuvo
