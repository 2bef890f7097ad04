// Peekaboo at the windows: pictures or words pop up, one at a time, in the eight windows of a house. The
// child taps those that match the sign over the door, where the companion stands. Five end the worksheet.
#pragma once

#include "activities/character_worksheets/window_entry.h"
#include "activities/common/passing_items.h"
#include "app/hud/activity_character.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace zuvo {

class bannyhole_worksheet : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    bannyhole_worksheet(Worksheet worksheet, KeyPrefixVariant variant, WindowEntry entry);

    // The item in the open window, or null while all are closed.
    const Node* popUp() const { return popUp_; }
    bool popUpIsRight() const { return popUpIsRight_; }

private:
    void addScenery();
    void showTarget();
    void tintLetter(Node& item) const;

    void landAtTheSide();
    void walkAlong();
    void walkToTheDoor();
    void faceTheWindows();

    void popUpInAWindow();
    void closeWindow(Sprite& window);

    PassingItems::Reply accept(Node& item);
    PassingItems::Reply refuse(Node& item);
    void celebrate();

    const KeyPrefixVariant variant_;
    const WindowEntry entry_;
    Worksheet worksheet_;
    StarCount& hud_;
    PassingItems& popUps_;
    Particles& burst_;
    Particles& celebration_;
    ActivityCharacter& boy_;
    audio::EffectId footsteps_ = 0;
    std::vector<Sprite*> windows_;
    Node* popUp_ = nullptr;
    bool popUpIsRight_ = false;
};

}  // namespace zuvo
