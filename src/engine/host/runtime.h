// Starts and stops the engine's services, for the window and the harness alike.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/audio.h"

namespace zuvo {

class Application;

class Runtime {
public:
    struct Settings {
        std::vector<std::filesystem::path> assets;  // searched in this order
        std::filesystem::path writableDirectory;
        audio::Output sound = audio::Output::device;
    };

    explicit Runtime(const Settings& settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Ends the running scene and saves the preferences.
    ~Runtime();
};

// Ends the touch and saves the preferences, since an app in the background may never come back.
void sendToBackground(Application& application);

}  // namespace zuvo
