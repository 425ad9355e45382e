#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internal.h"

// Issuing the draws of a camera pass: programs, their per-view uniforms, the
// per-material state, the sky and the outline highlight.

namespace ember {
namespace {

/// Binds a program, giving it this view's uniforms the first time it is used in the view.
const GlProgram& Use(const std::array<GlProgram, kProgramCount>& programs, Renderer::View& v, int index, float time) {
  const GlProgram& p = programs[index];
  glUseProgram(p.Id());
  if (v.programFrame[index]) return p;
  v.programFrame[index] = 1;
  const RenderSettings& s = *v.settings;
  glUniformMatrix4fv(p[U::ViewProj], 1, GL_FALSE, glm::value_ptr(v.viewProj));
  glUniform3fv(p[U::CameraPos], 1, glm::value_ptr(v.position));
  glUniform1f(p[U::Time], time);
  glUniform3fv(p[U::FogColor], 1, glm::value_ptr(glm::vec3(s.fogColor)));
  glUniform3fv(p[U::Ambient], 1, glm::value_ptr(glm::vec3(s.ambientColor)));
  glUniform3fv(p[U::SunDir], 1, glm::value_ptr(v.sunDir));
  glUniform3fv(p[U::SunColor], 1, glm::value_ptr(v.sunColor));
  glUniform3fv(p[U::MoonDir], 1, glm::value_ptr(v.moonDir));
  glUniform3fv(p[U::MoonColor], 1, glm::value_ptr(v.moonColor));
  glUniformMatrix4fv(p[U::ShadowMatrix], 1, GL_FALSE, glm::value_ptr(v.shadowMatrix));
  const float fadeStart = v.tier->shadowDistance * 0.8f;
  glUniform2f(p[U::ShadowFade], fadeStart, 1.0f / std::max(v.tier->shadowDistance - fadeStart, 0.01f));
  glUniform2f(p[U::Shadow], v.shadowTexel, v.shadowStrength);
  return p;
}

/// Compiles a shadowed program on first use. One that does not compile is
/// said once and its unshadowed kind drawn instead: shade without shadows
/// beats no picture.
bool BuildShadowed(Renderer::Gpu& gpu, int index) {
  if (gpu.failedPrograms & (1u << index)) return false;
  try {
    BuildProgram(gpu, index);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The sun's shadow is not drawn: {}", error.what());
    gpu.failedPrograms |= 1u << index;
    return false;
  }
}

/// Gives the program the view's lights that `bits` names; the shader's loop
/// then runs only for lights that can reach what it draws.
void SetLights(const GlProgram& p, Renderer::View& v, int index, uint8_t bits) {
  if (v.programLights[index] == bits + 1) return;
  v.programLights[index] = bits + 1;
  std::array<glm::vec4, 8> pos, color, dir;
  int count = 0;
  for (int i = 0; i < v.lightCount; ++i) {
    if (!(bits & (1u << i))) continue;
    pos[count] = v.lightPos[i];
    color[count] = v.lightColor[i];
    dir[count] = v.lightDir[i];
    ++count;
  }
  glUniform1i(p[U::LightCount], count);
  if (count == 0) return;
  glUniform4fv(p[U::LightPos], count, glm::value_ptr(pos[0]));
  glUniform4fv(p[U::LightColor], count, glm::value_ptr(color[0]));
  glUniform4fv(p[U::LightDir], count, glm::value_ptr(dir[0]));
}

void SetMaterial(const GlProgram& p, const Material& m, const RenderSettings& s) {
  glUniform4fv(p[U::Color], 1, glm::value_ptr(m.color));
  glUniform4fv(p[U::Emission], 1, glm::value_ptr(m.emission));
  const float span = std::max(s.fogEnd - s.fogStart, 0.001f);
  glUniform3f(p[U::Fog], s.fogStart, 1.0f / span, s.fog && m.receiveFog ? 1.0f : 0.0f);
  glUniform1f(p[U::Additive], m.blend == Material::Blend::Additive ? 1.0f : 0.0f);
  glUniform2f(p[U::Sway], m.GetFloat("sway", 0.03f), m.GetFloat("swaySpeed", 0.25f));
  if (m.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu::PrepareTexture(*m.texture));
    glUniform1f(p[U::HasTexture], 1);
  } else {
    glUniform1f(p[U::HasTexture], 0);
  }
  if (m.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  switch (m.blend) {
    case Material::Blend::Opaque:
      glDisable(GL_BLEND);
      break;
    case Material::Blend::Transparent:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Material::Blend::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);  // the shader has already weighed by alpha
      break;
  }
}

void SetModel(const GlProgram& p, const glm::mat4& model) {
  glUniformMatrix4fv(p[U::Model], 1, GL_FALSE, glm::value_ptr(model));
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix3fv(p[U::NormalMatrix], 1, GL_FALSE, glm::value_ptr(normal));
}

}  // namespace

/// Lays down a list's depth with the shadow casters' programs, which write
/// nothing else; the shading pass that follows keeps only what is in front.
void Renderer::DrawDepth(View& v, int list) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  const float time = static_cast<float>(GetWorld().time.time);
  int current = -1;
  for (const DrawItem& item : v.lists[list]) {
    const Material& m = *item.material;
    const int program = m.kind == Material::Kind::Foliage ? kFoliageCaster : kCaster;
    const GlProgram& p = gpu_->programs[program];
    if (program != current) {
      glUseProgram(p.Id());
      glUniformMatrix4fv(p[U::ViewProj], 1, GL_FALSE, glm::value_ptr(v.viewProj));
      glUniform1f(p[U::Time], time);
      current = program;
    }
    glUniform2f(p[U::Sway], m.GetFloat("sway", 0.03f), m.GetFloat("swaySpeed", 0.25f));
    if (m.doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    SetModel(p, item.model);
    glBindVertexArray(item.gpu->vao);
    glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
    ++stats_.depthDraws;
  }
  glBindVertexArray(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::DrawList(View& v, int list) {
  const bool blended = list == kTransparent || list == kOverlayTransparent;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  glCullFace(GL_BACK);
  const float time = static_cast<float>(GetWorld().time.time);
  v.shadowTexel = gpu_->shadowSize > 0 ? 1.0f / static_cast<float>(gpu_->shadowSize) : 0.0f;
  v.shadowStrength = 1;
  if (Light* sun = v.settings->sun.Get()) v.shadowStrength = sun->shadowStrength;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, gpu_->shadowTexture);
  glActiveTexture(GL_TEXTURE0);
  int current = -1;
  const Material* material = nullptr;
  const GlProgram* p = nullptr;
  for (const DrawItem& item : v.lists[list]) {
    // Beyond the shadow's reach its fade has taken it away entirely.
    const bool shadowed = v.shadowOn && item.receiveShadows && item.nearest < v.tier->shadowDistance;
    int program = shadowed ? ShadowedProgram(item.program, v.tier->shadowTaps) : item.program;
    if (!gpu_->programs[program].Id() && !BuildShadowed(*gpu_, program)) program = item.program;
    if (program != current) {
      p = &Use(gpu_->programs, v, program, time);
      current = program;
      material = nullptr;
    }
    if (item.material != material) {
      SetMaterial(*p, *item.material, *v.settings);
      material = item.material;
    }
    SetModel(*p, item.model);
    SetLights(*p, v, program, item.lights);
    glBindVertexArray(item.gpu->vao);
    glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
    ++stats_.draws;
    stats_.triangles += item.triangles;
    if (gpu_->flushEvery > 0 && (gpu_->sinceFlush += item.triangles) >= gpu_->flushEvery) {
      glFlush();
      gpu_->sinceFlush = 0;
    }
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void Renderer::DrawOutlines(View& v) {
  if (v.outlined.empty()) return;
  const float time = static_cast<float>(GetWorld().time.time);
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  const GlProgram& p = Use(gpu_->programs, v, kOutline, time);
  // A constant width in pixels: about 2.5 on a 720-line screen, never under 1.5.
  const float pixels = std::max(1.5f, static_cast<float>(v.rect.w) / 288.0f);
  const float width = pixels * 2 * std::tan(glm::radians(v.camera->fieldOfView) * 0.5f) / static_cast<float>(v.rect.w);
  // One mark for every outlined piece first, so an object built of several
  // pieces gets one outline around all of them, not a line along each seam.
  // The mark ignores depth: a merged piece's depth differs from its own mesh's
  // by rounding, which would leave stripes of hull across its faces.
  glDisable(GL_DEPTH_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glUniform1f(p[U::OutlineWidth], 0);
  for (const DrawItem& item : v.outlined) {
    SetModel(p, item.model);
    glBindVertexArray(item.gpu->outlineVao);
    glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
  }
  // Then the grown hulls everywhere else, still behind nearer walls.
  glEnable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  for (const DrawItem& item : v.outlined) {
    Material flat;
    flat.color = item.renderer->outlineColor;
    flat.receiveFog = item.material->receiveFog;
    flat.doubleSided = true;
    SetMaterial(p, flat, *v.settings);
    SetModel(p, item.model);
    glUniform1f(p[U::OutlineWidth], width * item.renderer->outlineWidth);
    glBindVertexArray(item.gpu->outlineVao);
    glDrawElements(GL_TRIANGLES, item.gpu->count, GL_UNSIGNED_INT, nullptr);
    ++stats_.draws;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
}

void Renderer::DrawSky(View& v) {
  const Material& m = *v.settings->skybox;
  const GlProgram& p = gpu_->programs[kSky];
  glUseProgram(p.Id());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // the triangle lies on the far plane, where the clear depth is
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUniformMatrix4fv(p[U::InvViewProj], 1, GL_FALSE, glm::value_ptr(glm::inverse(v.viewProj)));
  glUniform3fv(p[U::CameraPos], 1, glm::value_ptr(v.position));
  glUniform1f(p[U::Time], static_cast<float>(GetWorld().time.time));
  glUniform4fv(p[U::Color], 1, glm::value_ptr(m.color));
  glUniform3fv(p[U::FogColor], 1, glm::value_ptr(glm::vec3(v.settings->fogColor)));
  glUniform3fv(p[U::SunDir], 1, glm::value_ptr(v.sunDir));
  glUniform1f(p[U::SunOn], v.sunOn ? 1.0f : 0.0f);
  glUniform3fv(p[U::MoonDir], 1, glm::value_ptr(v.moonDir));
  glUniform1f(p[U::MoonOn], v.moonOn ? 1.0f : 0.0f);
  glUniform1f(p[U::Day], glm::clamp(m.GetFloat("day", 1), 0.0f, 1.0f));
  glUniform1f(p[U::Clouds], glm::clamp(m.GetFloat("cloudCover", 0.4f), 0.0f, 1.0f));
  glUniform1f(p[U::CloudSpeed], m.GetFloat("cloudSpeed", 0.01f));
  glUniform1f(p[U::Stars], m.GetFloat("starBrightness", 1));
  glUniform2f(p[U::Discs], std::cos(glm::radians(m.GetFloat("sunSize", 2.5f) * 0.5f)),
              std::cos(glm::radians(m.GetFloat("moonSize", 3.0f) * 0.5f)));
  glUniform1f(p[U::HorizonFog], v.settings->fog ? m.GetFloat("horizonFog", 1) : 0.0f);
  glBindVertexArray(gpu_->emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace ember
