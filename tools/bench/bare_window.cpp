// The yardstick: a window with the app's context and nothing else. It prints a line at its first frame and,
// given an argument, another with the milliseconds of a frame of four blended full-frame pictures and its
// megabytes; or, given `share` and a share of the frame, the CPU that it takes to draw only that much of each
// frame, 60 frames a second, in as few layers as a picture moving over another can take. With `share-cpu`
// the same is composited on the CPU, into a window without GL that shows the parts drawn.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/context_attributes.h"
#include "measure.h"

namespace {

constexpr int width = 1024;
constexpr int height = 768;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void usePictureProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER,
                 "attribute vec2 corner; varying vec2 place;"
                 "void main() { place = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }");
    attachShader(program, GL_FRAGMENT_SHADER,
                 "precision mediump float; varying vec2 place; uniform sampler2D picture;"
                 "void main() { gl_FragColor = texture2D(picture, place); }");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint preparePicture(int pictureWidth, int pictureHeight, unsigned char alpha, GLint filter) {
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<unsigned char> pixels(std::size_t(pictureWidth) * pictureHeight * 4, alpha);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pictureWidth, pictureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return picture;
}

std::array<GLuint, 4> preparePictures() {
    usePictureProgram();
    static constexpr std::array<float, 8> corners{0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnable(GL_BLEND);
    std::array<GLuint, 4> pictures{};
    for (GLuint& picture : pictures) picture = preparePicture(width, height, 128, GL_LINEAR);
    return pictures;
}

void drawFrame(SDL_Window* window, const auto& pictures) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint picture : pictures) {
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    SDL_GL_SwapWindow(window);
    glFinish();
}

// A picture from `left`, `bottom` in pixels, `across` wide and `up` high, drawn whole.
void drawPicture(GLuint picture, float left, float bottom, float across, float up) {
    const float x0 = left / width;
    const float y0 = bottom / height;
    const float x1 = (left + across) / width;
    const float y1 = (bottom + up) / height;
    const std::array<float, 12> corners{x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1};
    glBindTexture(GL_TEXTURE_2D, picture);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// The moving parts of the frame: each as large as a drifting cloud, stepped on by 1.3 pixels a frame.
constexpr int partWidth = 172;
constexpr int partHeight = 88;

int partsFor(double share) {
    return std::max(1, static_cast<int>(std::lround(share * width * height / (partWidth * partHeight))));
}

// Where a part stands in a frame that has moved on by `moved`: its left and bottom, in pixels.
std::array<int, 2> partPlace(int part, float moved) {
    return {40 + (part % 4) * 240 + static_cast<int>(moved), 20 + (part / 4) % 7 * 100};
}

// The share of a core that `drawFrame(moved)` costs at 60 frames a second, after a second to settle.
double cpuOfFrames(const std::function<void(float moved)>& drawFrame) {
    using zuvo::bench::cpuSeconds;
    constexpr int framesASecond = 60;
    const auto interval = std::chrono::nanoseconds(1'000'000'000 / framesASecond);
    auto due = std::chrono::steady_clock::now();
    auto start = due;
    double cpuBefore = 0;
    for (int frame = 0; frame < 6 * framesASecond; ++frame) {
        if (frame == framesASecond) {
            cpuBefore = cpuSeconds();
            start = std::chrono::steady_clock::now();
        }
        drawFrame(std::fmod(1.3F * static_cast<float>(frame), 40.F));
        due += interval;
        std::this_thread::sleep_until(due);
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (cpuSeconds() - cpuBefore) / took;
}

// Each frame, parts of a cloud's size that together make `share` of the frame are drawn again, with the
// scissor: a full-frame opaque picture pixel for pixel, and over it a blended one, filtered, that moves by
// 1.3 pixels a frame. Where the platform can show parts of the back buffer, only those parts go to the
// display, as in the app; else the frame is swapped. The CPU of five seconds, after one, as a share of them.
double cpuOfDrawing(SDL_Window* window, double share) {
    using ShowPart = void (*)(void*, unsigned long, int, int, int, int);
    const auto named = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(named("glXQueryExtensionsString"));
    const auto display = reinterpret_cast<void* (*)()>(named("glXGetCurrentDisplay"))();
    const auto drawable = reinterpret_cast<unsigned long (*)()>(named("glXGetCurrentDrawable"))();
    const char* listed = display && extensions ? extensions(display, 0) : nullptr;
    const auto showPart =
        listed && std::string_view(listed).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos
            ? reinterpret_cast<ShowPart>(named("glXCopySubBufferMESA"))
            : nullptr;

    usePictureProgram();
    const GLuint below = preparePicture(width, height, 255, GL_NEAREST);
    const GLuint above = preparePicture(partWidth, partHeight, 160, GL_LINEAR);
    const int parts = partsFor(share);
    return cpuOfFrames([&](float moved) {
        std::vector<std::array<int, 4>> drawn;  // left, bottom, width and height, in pixels
        glEnable(GL_SCISSOR_TEST);
        for (int part = 0; part < parts; ++part) {
            const auto [left, bottom] = partPlace(part, moved);
            drawn.push_back({left, bottom, partWidth + 2, partHeight});
            glScissor(left, bottom, partWidth + 2, partHeight);
            glDisable(GL_BLEND);
            drawPicture(below, 0, 0, width, height);
            glEnable(GL_BLEND);
            drawPicture(above, static_cast<float>(left) + moved - std::floor(moved),
                        static_cast<float>(bottom), partWidth, partHeight);
        }
        glDisable(GL_SCISSOR_TEST);
        if (showPart) {
            glFlush();
            for (const auto& [left, bottom, across, up] : drawn)
                showPart(display, drawable, left, bottom, across, up);
        } else {
            SDL_GL_SwapWindow(window);
        }
    });
}

// The same parts as `cpuOfDrawing` draws, composited into a frame in memory and shown by rectangle.
double cpuOfCompositing(double share) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own surface, as the app's
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, 0);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) return -1;
    // Straight into the window's own layout, which the pictures share: the least that it can cost.
    pixman_image_t* frame = pixman_image_create_bits_no_clear(
        PIXMAN_x8r8g8b8, shown->w, shown->h, static_cast<std::uint32_t*>(shown->pixels), shown->pitch);
    std::vector<std::uint32_t> belowPixels(std::size_t(width) * height, 0xff808080);
    std::vector<std::uint32_t> abovePixels(std::size_t(partWidth) * partHeight, 0xa0a0a0a0);
    pixman_image_t* below =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, belowPixels.data(), width * 4);
    pixman_image_t* above =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, partWidth, partHeight, abovePixels.data(), partWidth * 4);
    pixman_image_set_filter(above, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(above, PIXMAN_REPEAT_PAD);
    const int parts = partsFor(share);
    return cpuOfFrames([&](float moved) {
        std::vector<SDL_Rect> drawn;
        for (int part = 0; part < parts; ++part) {
            const auto [left, bottom] = partPlace(part, moved);
            const int top = height - bottom - partHeight;
            drawn.push_back({left, top, partWidth + 2, partHeight});
            pixman_image_composite32(PIXMAN_OP_SRC, below, nullptr, frame, left, top, 0, 0, left, top,
                                     partWidth + 2, partHeight);
            pixman_transform_t shift;
            pixman_transform_init_translate(&shift, pixman_double_to_fixed(std::floor(moved) - moved), 0);
            pixman_image_set_transform(above, &shift);
            pixman_image_composite32(PIXMAN_OP_OVER, above, nullptr, frame, 0, 0, 0, 0, left, top,
                                     partWidth + 2, partHeight);
        }
        SDL_UpdateWindowSurfaceRects(window, drawn.data(), static_cast<int>(drawn.size()));
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zuvo::bench;

    SDL_Init(SDL_INIT_VIDEO);
    if (argc > 2 && std::string_view(argv[1]) == "share-cpu") {
        std::puts("first frame");
        std::printf("%f\n", cpuOfCompositing(std::atof(argv[2])));
        return EXIT_SUCCESS;
    }
    zuvo::requestContext();
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(0);
    drawFrame(window, std::array<GLuint, 0>{});
    std::puts("first frame");
    std::fflush(stdout);
    if (argc < 2) return EXIT_SUCCESS;
    if (argc > 2 && std::string_view(argv[1]) == "share") {
        std::printf("%f\n", cpuOfDrawing(window, std::atof(argv[2])));
        return EXIT_SUCCESS;
    }

    const auto pictures = preparePictures();
    std::vector<double> frames(120);
    for (double& frame : frames) frame = millisecondsOf([&] { drawFrame(window, pictures); });
    std::printf("%f %f\n", median(frames), residentMegabytes());
}
