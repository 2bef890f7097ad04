// The word "Loading", with dots that count up once a second. It stands by its left edge, so the word stays
// still.
#pragma once

#include "engine/text/label.h"

namespace zuvo {

class LoadingLabel : public Label {
public:
    LoadingLabel(const std::string& font, float fontSize);

private:
    void setLoadingStatus();

    std::size_t loadingStep_ = 3;  // the dots that show
};

}  // namespace zuvo
