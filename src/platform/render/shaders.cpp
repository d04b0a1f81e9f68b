/*
 * Puts together GLSL source for a fill and a number of masks, builds a program from it and keeps
 * that for later draws. Both stages share a head that defines MASKS and the varyings, and the
 * fragment stage gets a generated main. A cached program is simply made current again. Building
 * needs a current context, and a failed link ends in an exception.
 */
#include "platform/render/shaders.hpp"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace zarvelo {
namespace {

// Fragment shaders have no default precision for floats, so one is set here. GLSL has no arrays of
// length zero, hence the guard around the masks.
constexpr const char* shared_source = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_source;
varying vec4 v_tint;
varying vec4 v_outline;
#if MASKS > 0
varying vec2 v_masks[MASKS];
#endif
)";

constexpr const char* vertex_source = R"(
attribute vec2 position;
attribute vec2 source;
attribute vec4 tint;
attribute vec4 outline;
uniform mat3 to_output;
#if MASKS > 0
uniform mat3 to_masks[MASKS];
#endif

void main() {
    gl_Position = vec4((to_output * vec3(position, 1.0)).xy, 0.0, 1.0);
    v_source = source;
    v_tint = tint;
    v_outline = outline;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) v_masks[i] = (to_masks[i] * vec3(position, 1.0)).xy;
#endif
}
)";

// In coverage(), the lower limit of 0.001 keeps the lengths above zero in the middle of the box.
// The edge fades over one pixel: with a half width of 50 and radii of 10, on the horizontal axis,
// x = 49.5 gives 1, x = 50 gives 0.5 and x = 50.5 gives 0. Outside its mask, brightness() is 0, so
// nothing shows there.
constexpr const char* fragment_source = R"(
uniform sampler2D picture;

// How much of this pixel lies inside a box with elliptical corners.
float coverage() {
    vec2 radii = v_outline.zw;
    vec2 in_corner = max(abs(v_source) - v_outline.xy + radii, 0.001) / radii;
    float reach = length(in_corner);
    float beyond = (reach - 1.0) * reach / length(in_corner / radii);
    return clamp(0.5 - beyond, 0.0, 1.0);
}

float brightness(sampler2D mask, vec2 place) {
    vec2 inside = step(abs(place - 0.5), vec2(0.5));
    return dot(texture2D(mask, place).rgb, vec3(0.299, 0.587, 0.114)) * inside.x * inside.y;
}
)";

// The expression may be a vec4 or a float, as v_tint times either is a vec4.
const char* expression_for(Fill fill) {
    switch (fill) {
    case Fill::picture: return "texture2D(picture, v_source)";
    // Not every device can repeat a texture of any size by itself.
    case Fill::tiles: return "texture2D(picture, fract(v_source))";
    case Fill::rounded: return "coverage()";
    case Fill::flat: break;
    }
    return "1.0";
}

// A picture with one mask becomes v_tint * texture2D(picture, v_source) * brightness(mask0,
// v_masks[0]).
std::string fragment_main(Fill fill, std::size_t masks) {
    std::string samplers, color = fmt::format("v_tint * {}", expression_for(fill));
    for (std::size_t i = 0; i < masks; ++i) {
        samplers += fmt::format("uniform sampler2D mask{};\n", i);
        color += fmt::format(" * brightness(mask{0}, v_masks[{0}])", i);
    }
    return fmt::format("{}void main() {{ gl_FragColor = {}; }}\n", samplers, color);
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

// Attribute places take effect at the next link, so they are bound first. With the same places in
// every program, one vertex layout serves them all.
void link(GLuint program) {
    glBindAttribLocation(program, Vertex::position, "position");
    glBindAttribLocation(program, Vertex::source, "source");
    glBindAttribLocation(program, Vertex::tint, "tint");
    glBindAttribLocation(program, Vertex::outline, "outline");
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", reason));
}

/// A program lasts as long as its context does.
Shaders::Program build(Fill fill, std::size_t masks) {
    const std::string head = fmt::format("#define MASKS {}\n{}", masks, shared_source);
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, head + vertex_source);
    attach(id, GL_FRAGMENT_SHADER, head + fragment_source + fragment_main(fill, masks));
    link(id);

    // Sampler uniforms are set on the current program. Mask 0 reads unit 1, and so on; `picture`
    // needs no call, because uniforms start at 0.
    glUseProgram(id);
    for (int i = 0; i < static_cast<int>(masks); ++i) {
        glUniform1i(glGetUniformLocation(id, fmt::format("mask{}", i).c_str()), i + 1);
    }
    // Without masks the place of to_masks is -1, which GL ignores when a uniform is set.
    return {id, glGetUniformLocation(id, "to_output"), glGetUniformLocation(id, "to_masks")};
}

}  // namespace

// If build() throws, nothing is stored. The reference stays valid as more programs are added,
// since a std::map doesn't move its elements.
const Shaders::Program& Shaders::use(Fill fill, std::size_t masks) {
    auto known = programs_.find({fill, masks});
    if (known == programs_.end())
        known = programs_.insert({{fill, masks}, build(fill, masks)}).first;
    glUseProgram(known->second.id);
    return known->second;
}

}  // namespace zarvelo
