// The train with one to four compartments that drives in, waits while the child drags each thing into the
// compartment it belongs to, and drives off. A placed thing rises, turns and sinks into its compartment.
// The activity gives the look, where the things wait, and what a right or a wrong drop does besides.
#pragma once

#include <array>

#include "activities/common/drag.h"
#include "activities/common/picture_or_word.h"
#include "activities/sorting/compartment_record.h"
#include "engine/particles/particles.h"
#include "engine/scene/layer.h"

namespace zuvo {

struct CompartmentThing {
    const CompartmentRecord::Thing& entry;
    Sprite& holder;
    PictureOrWord& picture;
    bool placed = false;  // it can never be picked again
};

class CompartmentGame {
public:
    struct Look {
        // The train's pieces on its own layer.
        Vec2 shadow, bonnetBehind, bonnet;
        std::array<Vec2, 8> wheels;
        float compartmentY;
        float captionRise;
        bool captionsShown;
        bool wordsInAnyColour;  // else yellow
        int trainZ;

        std::string holderPicture;
        std::string
            holderPlate;  // under a picture in its holder, where the holder's colour could hide it; or none
        int holderZ;
        float holderScale;
        std::function<Vec2(int thing, int count)> holderPlace;

        std::string dragPicture;
        int dragZ;
    };

    struct Reactions {
        std::function<bool(const CompartmentThing&)> mayPick;  // besides not being placed
        std::function<void()> wrongCompartment;                // for each wrong box under the drop
        std::function<void(bool hitACompartment)> sentHome;    // a drop that placed nothing
        std::function<void(CompartmentThing&, int placedCount)> placed;
    };

    // Builds the train and the things on `screen`, which must not outlive the game, and listens to its
    // touches; they are never switched off.
    CompartmentGame(Layer& screen, CompartmentRecord record, const Look& look, Reactions reactions);
    CompartmentGame(const CompartmentGame&) = delete;

    // Leaves to the left; `gone` follows when it is out of sight.
    void trainLeaves(std::function<void()> gone = {});

    const CompartmentRecord& record() const { return record_; }
    std::vector<CompartmentThing>& things() { return things_; }
    const std::vector<CompartmentThing>& things() const { return things_; }
    // Where a thing let go with its centre here would land: its drop box, in the frame.
    Vec2 compartmentCentre(int compartment) const;
    bool trainStands() const { return !trainMoving_; }
    // The copies of the placed things on their way into their compartments, in the order of their placing.
    const std::vector<Sprite*>& inFlight() const { return inFlight_; }

private:
    void pick(const Touch& touch);
    void release(const Touch& touch);

    void addTrain(const Look& look);
    void addCompartment(const Look& look, int index);
    void addThing(const Look& look, int index);
    void turnWheels();
    void trainStopped();
    void placeIn(CompartmentThing& thing, int compartment);
    void sendHome(CompartmentThing& thing, bool hitACompartment);
    void putBehindTrain();

    Layer& screen_;
    const CompartmentRecord record_;
    const Reactions reactions_;
    const std::string dragPicture_;
    Layer& train_;
    std::vector<Sprite*> wheels_;
    std::vector<Sprite*> pictures_;
    std::vector<Sprite*> boxes_;
    std::vector<CompartmentThing> things_;
    Sprite& dragSprite_;
    Label& dragLabel_;
    Particles& sparkles_;
    Drag drag_;  // of the drag sprite, which stands in for the thing picked
    CompartmentThing* held_ = nullptr;
    std::vector<Sprite*> inFlight_;
    bool carriesWord_ = false;  // the carried thing is a word, drawn by its letters alone
    bool trainMoving_ = true;
    int placedCount_ = 0;
};

}  // namespace zuvo
