/*
 * Builds GL programs on demand and readies them for a draw call. A program is chosen by its
 * shading and by whether it discards pixels, and is kept in a map after its first use. All share
 * one vertex shader and one order of attributes, while the fragment shader is put together from a
 * common head and one expression for the pixel. Using a program sets its uniforms and points the
 * attributes at the vertices, so it must come before the draw call, with the right vertex buffer
 * bound.
 */
#include "engine/render/shaders.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"

namespace zuvo {
namespace {

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    std::size_t offset;
};

// The place in this table is the attribute's location in every program, so linking and use must
// both walk it in the same order.
constexpr Attribute attributes[] = {
    {"aPosition", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"aLookup", 2, GL_FLOAT, offsetof(Vertex, lookup)},
    {"aColour", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour)},
    {"aRadius", 1, GL_FLOAT, offsetof(Vertex, radius)},
};

constexpr const char* vertexSource = R"(
attribute vec2 aPosition, aLookup;
attribute vec4 aColour;
attribute float aRadius;
uniform mat3 transform;
uniform vec4 tint;
varying vec2 lookup;
varying vec4 colour;
varying float radius;
void main() {
    gl_Position = vec4((transform * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
    lookup = aLookup;
    colour = aColour * tint;
    radius = aRadius;
})";

constexpr const char* fragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold, sharpness;
varying vec2 lookup;
varying vec4 colour;
varying float radius;
)";

// The bias picks the larger of the two nearest mipmaps, which keeps a small picture crisp.
const char* pixelOf(Shading shading) {
    switch (shading) {
        case Shading::picture: return "texture2D(picture, lookup, -0.5)";
        case Shading::tintedPicture: return "colour * texture2D(picture, lookup, -0.5)";
        // The edge fades over one pixel: with radius 10 and sharpness 2, a distance of 9.75 gives
        // 1, 10 gives 0.5 and 10.25 gives 0. Scaling all four channels suits premultiplied
        // colours.
        case Shading::shape: return "colour * clamp((radius - length(lookup)) * sharpness + 0.5, 0.0, 1.0)";
        default: return "colour";
    }
}

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while the program holds it.
    glDeleteShader(shader);
}

GLuint link(Shading shading, bool discards) {
    const std::string fragmentSource =
        fmt::format("{}void main() {{ vec4 pixel = {}; {} gl_FragColor = pixel; }}", fragmentHead,
                    pixelOf(shading), discards ? "if (pixel.a <= threshold) discard;" : "");
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    for (GLuint index = 0; const Attribute& attribute : attributes) {
        // Locations take effect at the next link, so they are bound before it.
        glBindAttribLocation(program, index, attribute.name);
        glEnableVertexAttribArray(index++);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) log::error("The graphics driver refuses the shader for {}", pixelOf(shading));
    return program;
}

}  // namespace

const Shaders::Program& Shaders::program(Shading shading, bool discards) {
    const auto [slot, isNew] = programs_.try_emplace({shading, discards});
    // A program that failed to link is kept too, so the error is logged once and not at each draw.
    if (isNew) {
        const GLuint id = link(shading, discards);
        slot->second = {id, glGetUniformLocation(id, "transform"), glGetUniformLocation(id, "threshold"),
                        glGetUniformLocation(id, "tint"), glGetUniformLocation(id, "sharpness")};
    }
    return slot->second;
}

void Shaders::use(Shading shading, const Settings& settings, const Vertex* vertices) {
    const Program& chosen = program(shading, settings.threshold.has_value());
    const auto& [a, b, c, d, offset] = settings.toClipSpace;
    // Column by column, as GLES 2 demands: x becomes a * x + c * y + offset.x.
    const float matrix[] = {a, b, 0, c, d, 0, offset.x, offset.y, 1};
    const Colour tint = settings.tint;
    glUseProgram(chosen.id);
    glUniformMatrix3fv(chosen.transform, 1, GL_FALSE, matrix);
    // A uniform that the chosen program does not use has location -1, which GL ignores, so all are
    // set without asking.
    glUniform1f(chosen.threshold, settings.threshold.value_or(0));
    glUniform4f(chosen.tint, tint.red / 255.F, tint.green / 255.F, tint.blue / 255.F, tint.alpha / 255.F);
    glUniform1f(chosen.sharpness, settings.sharpness);

    for (GLuint index = 0; const Attribute& attribute : attributes) {
        // With null vertices, the address is just the offset into the bound buffer. Only the
        // colour's bytes are normalised, from 0 to 255 into 0 to 1.
        const auto address = reinterpret_cast<std::uintptr_t>(vertices) + attribute.offset;
        glVertexAttribPointer(index++, attribute.count, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              sizeof(Vertex), reinterpret_cast<const void*>(address));
    }
}

}  // namespace zuvo
