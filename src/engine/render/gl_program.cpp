/*
 * Compiles a vertex and a fragment shader, links them into one GL program and looks up every
 * uniform's location once, so draws index an array instead of searching by name. Compile does each
 * stage; the constructor joins the two and fills the table. An error on the way frees the GL
 * objects made so far and throws with the driver's log.
 */
#include "engine/render/gl_program.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace ember {
namespace {

// The order must match the enum U, since the constructor stores location i under name i. The
// assert below catches a missing entry, not two swapped ones.
constexpr const char* kUniformNames[] = {
    "uModel",     "uNormalMatrix", "uViewProj",   "uInvViewProj", "uCameraPos",  "uTime",
    "uSway",      "uOutlineWidth", "uColor",      "uEmission",    "uTexture",    "uHasTexture",
    "uFogColor",  "uFog",          "uAdditive",   "uAmbient",     "uSunDir",     "uSunColor",
    "uMoonDir",   "uMoonColor",    "uLightCount", "uLightPos",    "uLightColor", "uLightDir",
    "uShadowMap", "uShadowMatrix", "uShadow",     "uShadowFade",  "uSunOn",      "uMoonOn",
    "uDay",       "uClouds",       "uCloudSpeed", "uStars",       "uDiscs",      "uHorizonFog"};
static_assert(std::size(kUniformNames) == static_cast<size_t>(U::Count));

GLuint Compile(GLenum type, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One char more than the reported length keeps the text terminated, even when the driver
    // reports 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("Shader {} does not compile: {}", name, log.data()));
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& defines, const char* vertex, const char* fragment) {
  const std::string head = "#version 300 es\n" + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, name);
  GLuint fs = 0;
  // A constructor that throws gets no destructor call, so the vertex shader must be freed here.
  try {
    fs = Compile(GL_FRAGMENT_SHADER, head + fragment, name);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The shaders are still attached, so GL only marks them and frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof(log) - 1, nullptr, log);
    glDeleteProgram(id_);
    id_ = 0;
    throw std::runtime_error(fmt::format("Shader {} does not link: {}", name, log));
  }
  for (size_t i = 0; i < locations_.size(); ++i) locations_[i] = glGetUniformLocation(id_, kUniformNames[i]);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, so its destructor deletes nothing.
GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)), locations_(other.locations_) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    locations_ = other.locations_;
  }
  return *this;
}

}  // namespace ember
