// The blank first second of the app: it restores the play time, starts the music and picks the first screen.
#pragma once

#include "engine/scene/scene.h"

namespace zuvo {

class Loading_Screen : public Layer {
public:
    static ScenePtr createScene();
    Loading_Screen();

private:
    void replaceToMainScreen();
};

}  // namespace zuvo
