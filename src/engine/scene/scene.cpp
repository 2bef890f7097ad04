/*
 * Wraps one layer as the child of a scene of the frame's size, and finds that layer's class name
 * from its runtime type.
 */
#include "engine/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace zuvo {

Scene::Scene(std::unique_ptr<Layer> screen) : screen_(add(std::move(screen))) {
    setSize(frame::size);
}

std::string Scene::screenName() const {
    const std::unique_ptr<char, void (*)(void*)> readable{
        abi::__cxa_demangle(typeid(screen_).name(), nullptr, nullptr, nullptr), std::free};
    const std::string qualified = readable ? readable.get() : "";
    // With no colon, npos + 1 wraps to 0 and keeps the whole name.
    return qualified.substr(qualified.find_last_of(':') + 1);
}

}  // namespace zuvo
