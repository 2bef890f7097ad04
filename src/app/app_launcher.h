// The app as the engine sees it: what happens at launch, and on the way to the background and back.
#pragma once

#include "app/navigation.h"
#include "engine/host/application.h"

namespace zuvo {

class App_Launcher final : public Application {
public:
    static constexpr const char* windowTitle = "PelvoniZuvo";

    // The top layer's navigator builds the screens of every hand-over.
    explicit App_Launcher(Navigator& navigator);
    ~App_Launcher() override;

    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace zuvo
