/*
 * Adds a dot each second and wraps from three back to none.
 */
#include "app/account/loading_label.h"

namespace zuvo {

LoadingLabel::LoadingLabel(const std::string& font, float fontSize) : Label("Loading...", font, fontSize) {
    anchor({0, 0.5});
    every(1.0, &LoadingLabel::setLoadingStatus);
}

void LoadingLabel::setLoadingStatus() {
    // Starts at 3 to match the initial text, so the first tick gives (3 + 1) % 4 = 0 dots.
    loadingStep_ = (loadingStep_ + 1) % 4;
    text("Loading" + std::string(loadingStep_, '.'));
}

}  // namespace zuvo
