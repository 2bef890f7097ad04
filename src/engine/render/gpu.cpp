#include "engine/render/gpu.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#ifdef __SANITIZE_ADDRESS__
#include <link.h>
#endif

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/render/context_attributes.h"
#include "engine/render/display.h"

namespace zuvo {
namespace {

// Not a smart pointer: when statics are destroyed the driver has already shut down, and must not be called.
Gpu* opened = nullptr;

// Once the driver is unloaded, the leak checker takes what its statics held for leaks of ours.
void keepDriverLoadedForLeakChecker() {
#ifdef __SANITIZE_ADDRESS__
    const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
#endif
}

}  // namespace

Gpu* Gpu::openWindow(const std::string& title) {
    close();
    if (!startVideoOnDisplay()) return nullptr;
    if (!open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        log::error("No window can be opened through OpenGL ES 2 ({}); --renderer cpu draws without it.",
                   SDL_GetError());
    }
    return opened;
}

Gpu* Gpu::current() {
    if (opened) return opened;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !open("", SDL_WINDOW_HIDDEN))
        log::error("Nothing can be drawn without OpenGL ES 2 ({}).", SDL_GetError());
    return opened;
}

// The video has been started; the Gpu ends it again.
Gpu* Gpu::open(const std::string& title, unsigned windowFlags) {
    auto gpu = std::make_unique<Gpu>();
    if (gpu->createContext(title, windowFlags)) opened = gpu.release();
    return opened;
}

void Gpu::close() {
    const std::unique_ptr<Gpu> closing(std::exchange(opened, nullptr));
}

bool Gpu::createContext(const std::string& title, unsigned windowFlags) {
    requestContext();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(frame::width), static_cast<int>(frame::height),
                               SDL_WINDOW_OPENGL | windowFlags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
    if (const auto* name = glGetString(GL_RENDERER)) renderer_ = reinterpret_cast<const char*>(name);
    if (!(windowFlags & SDL_WINDOW_HIDDEN)) {  // an offscreen surface is never shown
        findBufferAge();
        findShowingParts();
    }
    mipmapsAnySize_ = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

Gpu::~Gpu() {
    keepDriverLoadedForLeakChecker();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<int> Gpu::bufferAge() const {
    if (!bufferAgeQuery_) return {};
    return bufferAgeQuery_();
}

// Through the platform library that SDL has loaded, if it has: no other is linked in. Only EGL says, and
// the library stays loaded for as long as the context.
void Gpu::findBufferAge() {
    using Handle = void*;
    constexpr int drawSurface = 0x3059;  // EGL_DRAW
    constexpr int extensions = 0x3055;   // EGL_EXTENSIONS
    constexpr int age = 0x313D;          // EGL_BUFFER_AGE_EXT
    void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    const auto find = [&]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    Handle (*currentContext)() = nullptr;
    Handle (*currentDisplay)() = nullptr;
    Handle (*currentSurface)(int) = nullptr;
    const char* (*queryString)(Handle, int) = nullptr;
    unsigned (*querySurface)(Handle, Handle, int, int*) = nullptr;
    const bool found = find(currentContext, "eglGetCurrentContext") &&
                       find(currentDisplay, "eglGetCurrentDisplay") &&
                       find(currentSurface, "eglGetCurrentSurface") && find(queryString, "eglQueryString") &&
                       find(querySurface, "eglQuerySurface");
    const char* named = found && currentContext() ? queryString(currentDisplay(), extensions) : nullptr;
    if (named && std::string_view(named).find("EGL_EXT_buffer_age") != std::string_view::npos) {
        bufferAgeQuery_ = [=] {
            int frames = 0;
            return querySurface(currentDisplay(), currentSurface(drawSurface), age, &frames) ? frames : 0;
        };
    }
    dlclose(library);  // SDL holds it too
}

// GLX's copy of a part of the back buffer, through the libraries that SDL has loaded for the window, if it
// has.
void Gpu::findShowingParts() {
    using Handle = void*;
    void* glx = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx) glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const auto find = [&]<class Function>(void* library, Function*& function, const char* name) {
        function = library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
        return function != nullptr;
    };
    Handle (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    const char* (*extensions)(Handle, int) = nullptr;
    void* (*procedure)(const unsigned char*) = nullptr;
    int (*defaultScreen)(Handle) = nullptr;
    const bool found = find(glx, currentDisplay, "glXGetCurrentDisplay") &&
                       find(glx, currentDrawable, "glXGetCurrentDrawable") &&
                       find(glx, extensions, "glXQueryExtensionsString") &&
                       find(glx, procedure, "glXGetProcAddressARB") &&
                       find(x11, defaultScreen, "XDefaultScreen");
    Handle display = found ? currentDisplay() : nullptr;
    const char* named = display ? extensions(display, defaultScreen(display)) : nullptr;
    // Asking for a function by name always gives one: only the list says whether it works.
    if (named && std::string_view(named).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos) {
        using CopySubBuffer = void (*)(Handle, unsigned long, int, int, int, int);
        const auto copy = reinterpret_cast<CopySubBuffer>(
            procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        const unsigned long drawable = currentDrawable();
        if (copy && drawable) {
            showPart_ = [=](int x, int y, int width, int height) {
                copy(display, drawable, x, y, width, height);
            };
        }
    }
    for (void* library : {glx, x11}) {
        if (library) dlclose(library);  // SDL holds them too
    }
}

void Gpu::showParts(const std::vector<Rect>& pixels) {
    for (const Rect& part : pixels) {
        const auto x = static_cast<int>(std::floor(part.left()));
        const auto y = static_cast<int>(std::floor(part.bottom()));
        const auto width = static_cast<int>(std::ceil(part.right())) - x;
        const auto height = static_cast<int>(std::ceil(part.top())) - y;
        if (width > 0 && height > 0) showPart_(x, y, width, height);
    }
}

void Gpu::emptyBin() {
    for (const auto& destroy : *bin_) destroy();
    bin_->clear();
}

}  // namespace zuvo
