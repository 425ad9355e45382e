/*
 * Spawns, moves and draws particles as one camera-facing mesh. LateUpdate runs Simulate, which
 * moves the living particles and then emits new ones by rate and bursts through Spawn; on drawn
 * frames Build turns them into quads or triangles. While playing_ and emitting_ are both set the
 * system emits; with playing_ alone it waits for the last particles to die. Positions and
 * velocities stay in world or object space, as worldSpace says, until Build.
 */
#include "engine/animation/particle_system.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace ember {
namespace {

constexpr float kGravity = 9.81f;  // m/s²

// Draws from a cube until a point lands in the unit ball; normalizing every cube point would crowd
// directions towards the corners. Very short vectors are redrawn because dividing by their length
// is imprecise.
glm::vec3 RandomUnit(Random& random) {
  for (;;) {
    const glm::vec3 v = random.Range(glm::vec3(-1), glm::vec3(1));
    const float len2 = glm::dot(v, v);
    if (len2 > 1e-4f && len2 <= 1) return v / std::sqrt(len2);
  }
}

}  // namespace

void ParticleSystem::Awake() { mesh_.Attach(*this, material, blend); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = emitting_ = false;
  particles_.clear();
  // An empty commit clears the mesh, which would otherwise keep showing the last particles.
  mesh_.Begin();
  mesh_.Commit();
}

void ParticleSystem::Play() {
  // Ignored while emitting. After Stop it restarts the clock, and particles still alive carry on.
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  owed_ = 0;
  delayLeft_ = startDelay;
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

// Needs no Play: Simulate moves living particles in any state.
void ParticleSystem::Emit(int count) {
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  for (int i = 0; i < count; ++i) Spawn(toWorld);
}

void ParticleSystem::Spawn(const glm::mat4& toWorld) {
  // At the limit a new particle is dropped and no old one is replaced.
  if (particles_.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
  Random& random = GetWorld().random;
  glm::vec3 at(0), direction(0, 0, 1);
  switch (shape) {
    case Shape::Cone: {
      // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
      // which encloses a quarter of the area.
      const float r = radius * std::sqrt(random.Value()), a = random.Range(0.0f, glm::two_pi<float>());
      at = {r * std::cos(a), r * std::sin(a), 0};
      // Uniform over the cap of directions within the half-angle.
      const float cosMax = std::cos(glm::radians(std::clamp(angle, 0.0f, 90.0f)));
      // Equal steps in z cover equal areas of a sphere, so z is drawn evenly rather than the
      // angle. A half-angle of 60 gives z from 0.5 to 1.
      const float z = random.Range(cosMax, 1.0f), s = std::sqrt(std::max(0.0f, 1 - z * z));
      const float b = random.Range(0.0f, glm::two_pi<float>());
      direction = {s * std::cos(b), s * std::sin(b), z};
      break;
    }
    case Shape::Sphere:
    case Shape::Hemisphere:
      direction = RandomUnit(random);
      if (shape == Shape::Hemisphere) direction.z = std::abs(direction.z);
      // The cube root does the same for a volume: 0.125 gives half the radius.
      at = direction * radius * std::cbrt(random.Value());
      break;
    case Shape::Box:
      at = random.Range(glm::vec3(-0.5f), glm::vec3(0.5f)) * boxSize;
      break;
  }
  Particle p;
  const float speed = startSpeed.Draw(random);
  if (worldSpace) {
    p.position = glm::vec3(toWorld * glm::vec4(at, 1));
    // The zero w leaves out the object's translation; its rotation and scale still apply.
    p.velocity = glm::vec3(toWorld * glm::vec4(direction * speed, 0));
  } else {
    p.position = at;
    p.velocity = direction * speed;
  }
  // The minimum keeps age / lifetime in Build from dividing by zero.
  p.lifetime = std::max(1e-3f, startLifetime.Draw(random));
  p.size = startSize.Draw(random);
  p.rotation = startRotation.Draw(random);
  p.spin = angularVelocity.Draw(random);
  p.color = startColor.Draw(random);
  particles_.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  for (const ParticleBurst& burst : bursts)
    for (int c = 0; c < std::max(1, burst.cycles); ++c) {
      const float at = burst.time + static_cast<float>(c) * burst.interval;
      if (at >= duration) break;
      // Looping systems repeat each burst every cycle.
      const int firstPass = looping && duration > 0 ? static_cast<int>(std::floor((from - at) / duration)) : 0;
      // firstPass is the latest repeat at or before from, so the next is tested too. With duration
      // 5, a burst at 1 and a step from 10.9 to 11.1, passes 1 and 2 give 6 and 11, and 11 fires.
      const int lastPass = looping && duration > 0 ? firstPass + 1 : 0;
      for (int pass = std::max(0, firstPass); pass <= lastPass; ++pass) {
        const float when = at + static_cast<float>(pass) * duration;
        // The end is excluded, so a burst on the border of two steps fires once.
        if (when >= from && when < to)
          for (int i = 0; i < burst.count; ++i) Spawn(toWorld);
      }
    }
}

void ParticleSystem::Simulate(float dt) {
  const glm::vec3 gravity(0, -kGravity * gravityModifier, 0);
  // Dividing keeps the factor above 0 however long the step: drag 2 over 0.5 s gives 0.5, where 1
  // - drag * dt would already stop the particle.
  const float keep = 1.0f / (1.0f + drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that one is stepped too. Order is
      // lost.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  // Emission follows movement, so new particles start at age 0 and first move on the next step.
  if (!playing_ || !emitting_) {
    if (playing_ && particles_.empty() && !emitting_) playing_ = false;
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The overshoot of the delay is left for emission: 0.01 s of delay and a step of 0.03 leave
    // 0.02.
    dt = -delayLeft_;
  }
  const float from = time_;
  time_ += dt;
  float emitUntil = time_;
  if (!looping && time_ >= duration) {
    emitUntil = duration;
    emitting_ = false;
  }
  owed_ += rateOverTime * std::max(0.0f, emitUntil - from);
  const int due = static_cast<int>(std::floor(owed_ + 1e-4f));  // tolerate float dust in rate × step
  // The fraction carries over: a rate of 10 over 0.125 s owes 1.25, emits 1 and keeps 0.25.
  owed_ -= static_cast<float>(due);
  Emit(due);
  EmitBursts(from, emitUntil + (emitting_ ? 0 : 1e-4f));
}

void ParticleSystem::LateUpdate() {
  const ember::Time& clock = GetWorld().time;
  Simulate(realTime ? clock.unscaledDeltaTime : clock.deltaTime);
  // The mesh is there to be drawn: a frame that draws nothing (a headless
  // run) leaves it, and the next one drawn fills it with the particles then.
  if (GetWorld().drawFrames) Build();
}

void ParticleSystem::Build() {
  MeshData& data = mesh_.Begin();
  if (particles_.empty()) return mesh_.Commit();
  const ViewBasis view = ViewBasis::Of(GetWorld());
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  const Material* drawn = nullptr;
  if (const MeshRenderer* renderer = mesh_.Renderer(); renderer && renderer->material) drawn = renderer->material.get();
  const bool sort = drawn ? drawn->blend == Material::Blend::Transparent : blend == Material::Blend::Transparent;

  order_.resize(particles_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  auto worldAt = [&](const Particle& p) {
    return worldSpace ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1));
  };
  // Transparent particles are drawn far to near so that nearer ones blend over those behind.
  // Sorting indices leaves particles_ untouched.
  if (sort)
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
      return glm::dot(worldAt(particles_[a]) - view.position, view.forward) >
             glm::dot(worldAt(particles_[b]) - view.position, view.forward);
    });

  const size_t corners = look == Look::Quad ? 4 : 3;
  data.vertices.reserve(particles_.size() * corners);
  data.indices.reserve(particles_.size() * (look == Look::Quad ? 6 : 3));
  const glm::vec3 normal = -view.forward;
  for (uint32_t index : order_) {
    const Particle& p = particles_[index];
    const float life = p.age / p.lifetime;
    const float half = 0.5f * p.size * sizeOverLifetime.Evaluate(life);
    const glm::u8vec4 color = ToBytes(p.color * colorOverLifetime.Evaluate(life));
    const glm::vec3 center = worldAt(p);
    const float turn = glm::radians(p.rotation), c = std::cos(turn), s = std::sin(turn);
    glm::vec3 right = (view.right * c + view.up * s) * half;
    glm::vec3 up = (view.up * c - view.right * s) * half;
    if (stretch > 0) {
      const glm::vec3 v = worldSpace ? p.velocity : glm::vec3(toWorld * glm::vec4(p.velocity, 0));
      // Removing the part along the view leaves the motion seen on screen, which then replaces the
      // particle's own rotation. Slower than the threshold, it has no usable direction.
      const glm::vec3 flat = v - view.forward * glm::dot(v, view.forward);
      const float speed = glm::length(flat);
      if (speed > 1e-4f) {
        // Only the length grows: half 0.1, speed 5 and stretch 0.2 give an up of 0.2, while right
        // stays 0.1.
        up = flat / speed * half * (1 + speed * stretch);
        right = glm::normalize(glm::cross(view.forward, up)) * half;
      }
    }
    const uint32_t base = static_cast<uint32_t>(data.vertices.size());
    auto corner = [&](const glm::vec3& at, glm::vec2 uv) { data.vertices.push_back({at, normal, color, uv}); };
    if (look == Look::Quad) {
      corner(center - right + up, {0, 1});
      corner(center + right + up, {1, 1});
      corner(center + right - up, {1, 0});
      corner(center - right - up, {0, 0});
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(base + i);
    } else {
      corner(center + up, {0.5f, 1});
      // 0.866 is about the sine of 60 degrees, so an unstretched triangle is equilateral around
      // its centre.
      corner(center + right * 0.866f - up * 0.5f, {1, 0});
      corner(center - right * 0.866f - up * 0.5f, {0, 0});
      for (uint32_t i : {0u, 1u, 2u}) data.indices.push_back(base + i);
    }
  }
  mesh_.Commit();
}

}  // namespace ember
