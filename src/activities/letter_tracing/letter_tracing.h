// Trace a letter or a number: the child's finger paints it dot by dot, in the order in which it is written,
// and a hand shows the next stroke. Nothing is ever wrong; the last dot ends the worksheet.
#pragma once

#include "activities/letter_tracing/character_layout.h"
#include "app/activity_key.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Letter_Tracing : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, int bgType, Worksheet worksheet = {});
    Letter_Tracing(Worksheet worksheet, CharacterLayout layout, int bgType);

private:
    void addDots(Colour paint);
    void addLabels();
    void colourPuff(Colour paint);

    void trace(const Touch& touch);
    void reveal(Node& dot);
    void complete();
    bool endsStroke(int dot) const;
    int strokeMark(int index) const;

    void playHint();
    void moveHint();

    const CharacterLayout layout_;
    Worksheet worksheet_;
    StarCount& hud_;
    Sprite& pen_;
    Sprite& hand_;
    Particles& puff_;
    std::vector<Node*> dots_;
    int nextDot_ = 1;
    int strokesEnded_ = 0;
    int hintDot_ = 0;  // where the hand goes at its next step
    int hintEnd_ = 0;
};

}  // namespace zuvo
