// The two screens that list the chosen subject's topics and subtopics: one on the way to the worksheets, and
// one on the way to a certificate.
#pragma once

#include "engine/scene/scene.h"

namespace zuvo {

// Leads to the worksheet map. In revision mode it lists only what is due.
class TopicLevelScreen : public Layer {
public:
    static ScenePtr createScene();
    TopicLevelScreen();
};

// Leads to the certificate.
class AchivementLevelScreen : public Layer {
public:
    static ScenePtr createScene();
    AchivementLevelScreen();
};

}  // namespace zuvo
