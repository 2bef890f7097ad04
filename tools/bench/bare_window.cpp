// The yardstick: a window with the app's context and nothing else. It prints a line at its first frame and,
// given an argument, another with the milliseconds of a frame of four blended full-frame pictures and its
// megabytes.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>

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

std::array<GLuint, 4> preparePictures() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER,
                 "attribute vec2 corner; varying vec2 place;"
                 "void main() { place = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }");
    attachShader(program, GL_FRAGMENT_SHADER,
                 "precision mediump float; varying vec2 place; uniform sampler2D picture;"
                 "void main() { gl_FragColor = texture2D(picture, place); }");
    glLinkProgram(program);
    glUseProgram(program);
    static constexpr std::array<float, 8> corners{0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::array<GLuint, 4> pictures{};
    glGenTextures(pictures.size(), pictures.data());
    const std::vector<unsigned char> pixels(std::size_t{width} * height * 4, 128);
    for (const GLuint picture : pictures) {
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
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

}  // namespace

int main(int argc, char**) {
    using namespace zuvo::bench;

    SDL_Init(SDL_INIT_VIDEO);
    zuvo::requestContext();
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(0);
    drawFrame(window, std::array<GLuint, 0>{});
    std::puts("first frame");
    std::fflush(stdout);
    if (argc < 2) return EXIT_SUCCESS;

    const auto pictures = preparePictures();
    std::vector<double> frames(120);
    for (double& frame : frames) frame = millisecondsOf([&] { drawFrame(window, pictures); });
    std::printf("%f %f\n", median(frames), residentMegabytes());
}
