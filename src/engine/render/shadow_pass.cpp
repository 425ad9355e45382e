#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internal.h"
#include "engine/render/static_batches.h"

// The sun's shadow: one depth map over the part of the view nearest the camera,
// snapped to whole texels so that it does not shimmer as the camera turns.

namespace ember {
namespace {

/// The sun's shadow map belongs to the GL context rather than to one world's
/// renderer: a software rasteriser keeps the last depth target it drew into
/// alive until it draws again, so a fresh map for each world would stand
/// beside the last one's while the next world loads.
struct ContextShadowMap {
  uint64_t generation = 0;
  GLuint texture = 0, framebuffer = 0;
  int size = 0;
};

ContextShadowMap& SharedShadowMap(uint64_t generation) {
  static ContextShadowMap map;
  if (map.generation != generation) map = {generation};  // the old context took its objects with it
  return map;
}

void MakeShadowTarget(Renderer::Gpu& gpu, int size) {
  if (gpu.shadowTexture && gpu.shadowSize == size) return;
  ContextShadowMap& shared = SharedShadowMap(gpu.generation);
  if (!shared.texture) {
    glGenTextures(1, &shared.texture);
    glGenFramebuffers(1, &shared.framebuffer);
  }
  gpu.shadowTexture = shared.texture;
  gpu.shadowFramebuffer = shared.framebuffer;
  if (shared.size == size) {
    gpu.shadowSize = size;
    return;
  }
  shared.size = size;
  glBindTexture(GL_TEXTURE_2D, gpu.shadowTexture);
  // 16 bits are steps of a few millimetres over the light's depth range: as
  // good as 24 for the sun's shadow, in half the memory.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, gpu.shadowTexture, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("The shadow map of {} texels is incomplete", size);
  gpu.shadowSize = size;
}

}  // namespace

void Renderer::DrawShadowMap(View& v) {
  Light* sun = v.settings->sun.Get();
  const int size = v.tier->shadowSize;
  // A texture is bound to the shadow sampler even when nothing casts.
  MakeShadowTarget(*gpu_, size > 0 ? size : std::max(gpu_->shadowSize, 1));
  v.shadowOn = false;
  if (size <= 0 || !v.sunOn || !sun->shadows || v.sunDir.y < 0.02f) return;

  // A sphere around the near part of the view, so that turning keeps its size.
  const Camera& cam = *v.camera;
  const float depth = std::min(v.tier->shadowDistance, cam.farClip);
  const float halfHeight = depth * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  const float aspect = static_cast<float>(v.rect.z) / static_cast<float>(v.rect.w);
  const glm::vec3 corner(halfHeight * aspect, halfHeight, depth * 0.5f);
  const float radius = glm::length(corner);
  glm::vec3 center = v.position + v.forward * (depth * 0.5f);

  const glm::vec3 toSun = glm::normalize(v.sunDir);
  const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 rotation = glm::lookAtLH(glm::vec3(0), -toSun, up);
  // Snap the centre to whole texels in the light's plane.
  const float texel = 2 * radius / static_cast<float>(size);
  glm::vec3 local = glm::vec3(rotation * glm::vec4(center, 1));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  center = glm::vec3(glm::inverse(rotation) * glm::vec4(local, 1));
  constexpr float kCasterReach = 80;  // metres towards the sun that may still cast into the sphere
  const glm::vec3 eye = center + toSun * (radius + kCasterReach);
  const glm::mat4 lightView = glm::lookAtLH(eye, center, up);
  const glm::mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, 2 * radius + kCasterReach);
  const glm::mat4 lightViewProj = lightProj * lightView;
  const Frustum casterFrustum = Frustum::FromMatrix(lightViewProj);
  // What the camera sees within the shadow's reach: a caster whose shadow,
  // cast all the way through the light's box, never enters it is left out
  // (those behind the player when the sun is ahead, say).
  Frustum receivers = v.frustum;
  receivers.planes[5] = glm::vec4(-v.forward, glm::dot(v.forward, v.position) + depth);
  const glm::vec3 shadowSweep = -toSun * (2 * radius + kCasterReach);
  auto castsIntoView = [&](const Bounds& b) {
    Bounds grown = b;
    grown.min -= glm::vec3(kSwayMargin);
    grown.max += glm::vec3(kSwayMargin);
    return casterFrustum.Intersects(b) && receivers.IntersectsSwept(grown, shadowSweep);
  };
  const glm::mat4 bias = glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  v.shadowMatrix = bias * lightViewProj;
  v.shadowOn = true;
  stats_.shadowMap = true;

  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->shadowFramebuffer);
  glViewport(0, 0, size, size);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  const float time = static_cast<float>(GetWorld().time.time);
  const uint32_t mask = cam.cullingMask;
  int current = -1;
  auto draw = [&](const Mesh::GpuState& state, const glm::mat4& model, const Material& m, long triangles) {
    const int program = m.kind == Material::Kind::Foliage ? kFoliageCaster : kCaster;
    const GlProgram& p = gpu_->programs[program];
    if (program != current) {
      glUseProgram(p.Id());
      glUniformMatrix4fv(p[U::ViewProj], 1, GL_FALSE, glm::value_ptr(lightViewProj));
      glUniform1f(p[U::Time], time);
      current = program;
    }
    glUniformMatrix4fv(p[U::Model], 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(p[U::NormalMatrix], 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(glm::mat3(model))));
    glUniform2f(p[U::Sway], m.GetFloat("sway", 0.03f), m.GetFloat("swaySpeed", 0.25f));
    // Double-sided sheets cast from either side; closed shapes need only their front.
    if (m.doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    glBindVertexArray(state.vao);
    glDrawElements(GL_TRIANGLES, state.count, GL_UNSIGNED_INT, nullptr);
    ++stats_.shadowDraws;
    stats_.shadowTriangles += triangles;
  };
  auto casts = [](const Material& m) {
    return m.castShadows && m.blend == Material::Blend::Opaque && m.kind != Material::Kind::Sky &&
           m.kind != Material::Kind::Water;
  };
  for (MeshRenderer* r : dynamic_) {
    if (!r->castShadows || r->overlay || !r->mesh || !r->material || !casts(*r->material)) continue;
    if (!(mask & (1u << (r->Owner().layer & 31)))) continue;
    if (!castsIntoView(r->WorldBounds())) continue;
    if (const Mesh::GpuState* state = gpu::Prepare(*r->mesh))
      draw(*state, r->worldSpace ? glm::mat4(1) : r->GetTransform().LocalToWorld(), *r->material,
           static_cast<long>(r->mesh->Data().TriangleCount()));
  }
  for (StaticBatches::Batch* batch : batches_->All()) {
    if (!batch->gpu || !batch->castShadows || !casts(*batch->material)) continue;
    if (!(mask & (1u << (batch->layer & 31)))) continue;
    if (!castsIntoView(batch->bounds)) continue;
    draw(*batch->gpu, glm::mat4(1), *batch->material, static_cast<long>(batch->triangles));
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace ember
