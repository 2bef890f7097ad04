// Counting chain: a panel of pictures to count, and a small answer panel with a tens and a ones slot. The
// child drags a digit from the row along the bottom onto each slot, and presses OK.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

struct ChainEntry {
    int count = 0;  // of the pictures, and so the answer
    std::string picture;
    Size largest;  // that a picture is shown at
    std::vector<Vec2> places;
    bool largePanel = false;  // for the higher numbers
};

class counting_number_chain : public Layer {
public:
    struct Slot {
        Label* label = nullptr;
        int digit = -1;  // the last one dropped
        bool filled = false;
    };

    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    counting_number_chain(Worksheet worksheet, const ChainEntry& entry);

    const std::array<Label*, 10>& digits() const { return digits_; }
    const std::vector<Sprite*>& pictures() const { return pictures_; }
    const Slot& tens() const { return tens_; }
    const Slot& ones() const { return ones_; }
    const Sprite& okButton() const { return *ok_; }
    bool answered() const { return hud_.finished(); }

private:
    Node& addPicturePanel(bool large);
    void addDigitRow();
    void addPictures(const ChainEntry& entry, Node& panel);
    void addDecoration();
    void addAnswerPanel();
    void hint();

    void pickOrCheck(const Touch& touch);
    void drop(const Touch& touch);
    void check();
    void fill(Slot& slot, int digit);

    Worksheet worksheet_;
    StarCount& hud_;
    const int tensDigit_;
    const int onesDigit_;
    std::array<Label*, 10> digits_{};
    std::vector<Sprite*> pictures_;
    Slot tens_;
    Slot ones_;
    Sprite* ok_ = nullptr;
    Sprite* hand_ = nullptr;
    Particles* sparkle_ = nullptr;
    Drag drag_;
};

}  // namespace zuvo
