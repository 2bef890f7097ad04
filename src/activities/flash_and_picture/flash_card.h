// A page of a talking picture book: each picture and word pops and speaks when it is tapped. On an action
// page the taps turn one picture into the next. There is no goal; the Done button ends it.
#pragma once

#include "activities/flash_and_picture/flash_card_page.h"
#include "app/hud/star_count.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace zuvo {

class Flash_Card : public Layer {
public:
    static ScenePtr createScene(const ActivityKey& key, Worksheet worksheet = {});
    Flash_Card(Worksheet worksheet, const ActivityKey& key, FlashCardPage page);

private:
    Node& addObject(const FlashCardPage::Object& object);
    void applyColourKey(const ActivityKey& key);
    void offerFirstStage();
    void sayInstruction();

    void react(const Touch& touch);
    void turnStage(std::size_t index);
    // Runs these steps on the object at this index; a tap on an object that still moves does nothing.
    template <class... Steps>
    void animate(std::size_t index, Steps... steps);

    // The node of the object at this index, if the page has one of that kind there.
    Node* pictureAt(std::size_t index) const;
    Node* labelAt(std::size_t index) const;

    const FlashCardPage page_;
    std::vector<Node*> nodes_;  // one for each of the page's objects
    std::vector<int> moving_;   // for each object, its animations that run
    Particles& burst_;
    Sprite& hand_;
    Worksheet worksheet_;
    StarCount& hud_;
    int stageTaps_ = 0;
};

}  // namespace zuvo
