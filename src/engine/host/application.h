// What the engine asks of the app that it runs.
#pragma once

namespace zuvo {

class Application {
public:
    virtual ~Application() = default;

    virtual void launch() = 0;  // gives the director its first scene
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace zuvo
