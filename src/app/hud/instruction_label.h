// The activity's written instruction. Its text, place, colour and timing come from "instructions.plist",
// under the activity's instruction key; without a sound entry there, it stays empty.
#pragma once

#include "engine/text/label.h"

namespace zuvo {

class InstructionLabel : public Label {
public:
    InstructionLabel();

    void showInstruction(const std::string& key);  // fills the label, and shows it for a few seconds
    void showAgain();
    bool showing() const { return showings_ > 0; }

private:
    int showings_ = 0;  // of its entries' and the repeated showings, those that run
};

}  // namespace zuvo
