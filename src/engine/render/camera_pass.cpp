#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_texture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_internal.h"
#include "engine/render/static_batches.h"

// One camera's pass: gather what it sees, pick its lights, then draw sky,
// opaque, outlines, transparent and overlay, in that order.

namespace ember {
namespace {

float DistanceToBox(const glm::vec3& p, const Bounds& b) {
  return glm::length(glm::max(glm::max(b.min - p, p - b.max), glm::vec3(0)));
}

/// Point and spot lights in view from which a depth pass pays.
constexpr int kDepthPassLights = 4;

/// Which of the view's lights can reach a piece within `bounds`, one bit each.
uint8_t LightsReaching(const Renderer::View& v, const Bounds& bounds) {
  uint8_t bits = 0;
  for (int i = 0; i < v.lightCount; ++i)
    if (DistanceToBox(glm::vec3(v.lightReach[i]), bounds) < v.lightReach[i].w + kSwayMargin) bits |= 1u << i;
  return bits;
}

/// A sphere round what a light reaches: its range round a point light; for a
/// spot, the smaller of that and the sphere round its cone, centred half the
/// range out along the beam, through the apex and the rim of the far cap.
glm::vec4 Reach(glm::vec3 at, glm::vec3 forward, float range, float spotHalfAngle) {
  if (spotHalfAngle <= 0) return glm::vec4(at, range);
  const float c = std::cos(spotHalfAngle), s = std::sin(spotHalfAngle);
  const float radius = range * std::max(0.5f, std::sqrt((c - 0.5f) * (c - 0.5f) + s * s));
  if (radius >= range) return glm::vec4(at, range);
  return glm::vec4(at + forward * (range * 0.5f), radius);
}

bool LiveLight(const Ref<Light>& ref, glm::vec3& dir, glm::vec3& color) {
  Light* light = ref.Get();
  if (!light || !light->IsActiveAndEnabled()) return false;
  dir = -light->GetTransform().Forward();
  color = glm::vec3(light->color) * light->intensity;
  return true;
}

/// Wider than a static chunk: ground, lakes, cliffs.
bool IsBig(const Bounds& b) {
  const glm::vec3 size = b.Size();
  return std::max(size.x, size.z) > 2 * StaticBatches::kChunkSize;
}

}  // namespace

void Renderer::DrawCamera(Camera& camera) {
  View v;
  v.camera = &camera;
  v.settings = &GetWorld().Get<RenderSettings>();
  v.tier = &kQualityTiers[std::clamp(v.settings->qualityLevel, 0, RenderSettings::kQualityLevels - 1)];
  const glm::ivec2 size = camera.target ? glm::ivec2(camera.target->Width(), camera.target->Height()) : ScreenSize();
  const glm::vec4& vp = camera.viewport;
  v.rect = glm::ivec4(glm::round(glm::vec4(vp.x * size.x, vp.y * size.y, vp.z * size.x, vp.w * size.y)));
  if (v.rect.z <= 0 || v.rect.w <= 0) return;
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix(static_cast<float>(v.rect.z) / static_cast<float>(v.rect.w));
  v.viewProj = v.projection * v.view;
  v.position = camera.GetTransform().Position();
  v.forward = camera.GetTransform().Forward();
  v.frustum = Frustum::FromMatrix(v.viewProj);
  const float reach = v.settings->fog ? std::min(camera.farClip, v.settings->fogEnd) : camera.farClip;
  v.drawDistance = reach * v.tier->drawDistance;

  // The nearest point and spot lights that reach into the view.
  struct Candidate {
    Light* light;
    float score;
  };
  std::vector<Candidate> candidates;
  for (Light* light : lights_) {
    if (light->type == Light::Type::Directional || light->intensity <= 0) continue;
    const glm::vec3 p = light->GetTransform().Position();
    if (!v.frustum.Intersects(p, light->range)) continue;
    candidates.push_back({light, glm::distance(p, v.position) - light->range});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  v.lightCount = std::min(static_cast<int>(candidates.size()), v.tier->maxLights);
  for (int i = 0; i < v.lightCount; ++i) {
    const Light& l = *candidates[i].light;
    const bool spot = l.type == Light::Type::Spot;
    const float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
    v.lightPos[i] = glm::vec4(l.GetTransform().Position(), std::max(l.range, 0.01f));
    v.lightColor[i] = glm::vec4(glm::vec3(l.color) * l.intensity, spot ? std::cos(half) : -2.0f);
    v.lightDir[i] = glm::vec4(l.GetTransform().Forward(), std::cos(half * 0.75f));
    v.lightReach[i] = Reach(glm::vec3(v.lightPos[i]), l.GetTransform().Forward(), v.lightPos[i].w, spot ? half : 0);
  }
  stats_.lights = v.lightCount;
  Gather(v);
  v.sunOn = LiveLight(v.settings->sun, v.sunDir, v.sunColor);
  v.moonOn = LiveLight(v.settings->moon, v.moonDir, v.moonColor);
  if (!v.sunOn) v.sunColor = glm::vec3(0);
  if (!v.moonOn) v.moonColor = glm::vec3(0);

  // Cameras that only add to the picture (the hand's) draw no shadow of their own.
  const bool fullView = camera.clear != Camera::Clear::DepthOnly && camera.clear != Camera::Clear::Nothing;
  if (fullView) DrawShadowMap(v);

  if (camera.target)
    gpu::BindTarget(*camera.target);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(v.rect.x, v.rect.y, v.rect.z, v.rect.w);
  glScissor(v.rect.x, v.rect.y, v.rect.z, v.rect.w);
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  switch (camera.clear) {
    case Camera::Clear::Sky: {
      const Color c = v.settings->skybox ? Color(0) : (v.settings->fog ? v.settings->fogColor : camera.clearColor);
      glClearColor(c.r, c.g, c.b, 1);
      clear |= GL_COLOR_BUFFER_BIT;
      break;
    }
    case Camera::Clear::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
      clear |= GL_COLOR_BUFFER_BIT;
      break;
    case Camera::Clear::DepthOnly:
      break;
    case Camera::Clear::Nothing:
      clear = 0;
      break;
  }
  if (clear) glClear(clear);
  glFrontFace(GL_CW);  // clockwise front faces, as the world winds them
  // Where many lights shade each pixel, the opaque world's depth goes down
  // first, so that every pixel is shaded once rather than once for each
  // surface drawn over it; with few lights the second pass over the triangles
  // costs more than it spares.
  if (v.lightCount >= kDepthPassLights) DrawDepth(v, kOpaque);
  DrawList(v, kOpaque);
  // The sky goes after the opaque world, only where the depth is still clear:
  // its shader is the dearest per pixel, and most of the screen is ground and trees.
  if (camera.clear == Camera::Clear::Sky && v.settings->skybox) DrawSky(v);
  DrawOutlines(v);
  DrawList(v, kTransparent);
  if (!v.lists[kOverlayOpaque].empty() || !v.lists[kOverlayTransparent].empty()) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // what is in hand never goes behind a wall
    DrawList(v, kOverlayOpaque);
    DrawList(v, kOverlayTransparent);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Gather(View& v) {
  const uint32_t mask = v.camera->cullingMask;
  auto visible = [&](const Bounds& b, bool overlay) {
    if (!b.Valid()) return false;
    if (!overlay && DistanceToBox(v.position, b) > v.drawDistance) return false;
    return v.frustum.Intersects(b);
  };
  auto place = [&](const DrawItem& item, const Material& m, bool overlay) {
    const bool blended = m.blend != Material::Blend::Opaque;
    const int list = overlay ? (blended ? kOverlayTransparent : kOverlayOpaque) : (blended ? kTransparent : kOpaque);
    v.lists[list].push_back(item);
  };
  for (MeshRenderer* r : dynamic_) {
    if (!r->mesh || !r->material || r->material->kind == Material::Kind::Sky) continue;
    if (!(mask & (1u << (r->Owner().layer & 31)))) continue;
    const Bounds b = r->WorldBounds();
    if (!visible(b, r->overlay)) {
      ++stats_.culled;
      continue;
    }
    const Mesh::GpuState* state = r->outline ? gpu::PrepareOutline(*r->mesh) : gpu::Prepare(*r->mesh);
    if (!state) continue;
    DrawItem item{state,
                  r->worldSpace ? glm::mat4(1) : r->GetTransform().LocalToWorld(),
                  r->material.get(),
                  r,
                  glm::distance(v.position, b.Center()),
                  ProgramFor(*r->material),
                  r->receiveShadows,
                  static_cast<long>(r->mesh->Data().TriangleCount()),
                  IsBig(b),
                  DistanceToBox(v.position, b) - kSwayMargin,
                  LightsReaching(v, b)};
    place(item, *r->material, r->overlay);
    if (r->outline && !r->overlay) v.outlined.push_back(item);
  }
  for (StaticBatches::Batch* batch : batches_->All()) {
    if (!batch->gpu || !(mask & (1u << (batch->layer & 31)))) continue;
    if (!visible(batch->bounds, false)) {
      ++stats_.culled;
      continue;
    }
    DrawItem item{batch->gpu.get(),
                  glm::mat4(1),
                  batch->material.get(),
                  nullptr,
                  glm::distance(v.position, batch->bounds.Center()),
                  ProgramFor(*batch->material),
                  batch->receiveShadows,
                  static_cast<long>(batch->triangles),
                  IsBig(batch->bounds),
                  DistanceToBox(v.position, batch->bounds) - kSwayMargin,
                  LightsReaching(v, batch->bounds)};
    place(item, *batch->material, false);
    // A static piece highlighted later (a crate in reach) keeps its place in the
    // batch; only its outline is drawn on its own.
    for (MeshRenderer* member : batch->members) {
      if (!member->outline) continue;
      const Mesh::GpuState* state = gpu::PrepareOutline(*member->mesh);
      if (!state) continue;
      v.outlined.push_back({state, member->worldSpace ? glm::mat4(1) : member->GetTransform().LocalToWorld(),
                            batch->material.get(), member, item.distance, item.program, true, 0, false, item.nearest,
                            item.lights});
    }
  }
  // Near things first, so that the depth test spares the pixels they hide; the
  // ground and other big pieces, which most things stand in front of, come last.
  auto frontToBack = [](const DrawItem& a, const DrawItem& b) {
    if (a.big != b.big) return b.big;
    return a.distance < b.distance;
  };
  auto backToFront = [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; };
  std::sort(v.lists[kOpaque].begin(), v.lists[kOpaque].end(), frontToBack);
  std::sort(v.lists[kOverlayOpaque].begin(), v.lists[kOverlayOpaque].end(), frontToBack);
  std::sort(v.lists[kTransparent].begin(), v.lists[kTransparent].end(), backToFront);
  std::sort(v.lists[kOverlayTransparent].begin(), v.lists[kOverlayTransparent].end(), backToFront);
}

}  // namespace ember
