#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/dynamic_mesh.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/color.h"

namespace ember {

/// A value drawn uniformly between two bounds when a particle is born.
struct FloatRange {
  float min = 0, max = 0;
  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}
  float Draw(Random& random) const { return random.Range(min, max); }
};

/// A colour drawn between two colours when a particle is born.
struct ColorRange {
  Color a{1}, b{1};
  ColorRange(const Color& color = Color(1)) : a(color), b(color) {}
  ColorRange(const Color& first, const Color& second) : a(first), b(second) {}
  Color Draw(Random& random) const { return a == b ? a : glm::mix(a, b, random.Value()); }
};

/// `count` particles at `time` seconds into each cycle, `cycles` times
/// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.05f;
};

struct Particle {
  glm::vec3 position{0};  // world space, or the object's space when not simulating in world space
  glm::vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;  // degrees in the view plane
  float spin = 0;      // degrees per second
  Color color{1};
};

/// Flames, sparks, smoke, blood, foam: small camera-facing quads or triangles
/// with their own colour, drawn as one world-space mesh refilled each
/// LateUpdate through the MeshRenderer of this object (added when missing).
/// Shapes open along the object's forward axis (z).
class ParticleSystem : public Component {
 public:
  // --- main ---
  float duration = 5;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;  // plays each time it is enabled
  float startDelay = 0;
  FloatRange startLifetime{1};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};    // degrees
  FloatRange angularVelocity{0};  // degrees per second
  ColorRange startColor{};
  float gravityModifier = 0;  // 1 falls at 9.81 m/s²
  float drag = 0;             // velocity lost per second, as a fraction
  int maxParticles = 1000;
  bool worldSpace = true;  // particles stay where they were born as the object moves
  bool realTime = false;

  // --- emission ---
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  // --- shape ---
  enum class Shape { Cone, Sphere, Hemisphere, Box };
  Shape shape = Shape::Cone;
  float angle = 25;  // cone half-angle, degrees
  float radius = 1;  // cone base, sphere
  glm::vec3 boxSize{1};

  // --- over lifetime (0 at birth, 1 at death); multiply the start values ---
  Curve sizeOverLifetime;
  Gradient colorOverLifetime;

  // --- looks ---
  enum class Look { Quad, Triangle };
  Look look = Look::Quad;
  /// Stretches each particle along its motion by speed × stretch (sparks).
  float stretch = 0;
  /// Drawn with this material, or an unlit one of `blend`; transparent
  /// particles are sorted far to near.
  std::shared_ptr<Material> material;
  Material::Blend blend = Material::Blend::Additive;

  /// Starts a cycle; does nothing while one is emitting (see Restart).
  void Play();
  /// Clears and starts a fresh cycle, bursts and all (a muzzle flash per shot).
  void Restart() {
    Stop(true);
    playing_ = false;
    Play();
  }
  /// Stops emitting; what is alive lives out its life unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Emits at once, playing or not.
  void Emit(int count);
  /// Playing: emitting, or waiting for its delay, or with particles alive after the last cycle.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  size_t ParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Seconds since it started playing, after the delay.
  float Time() const { return time_; }
  /// The world-space mesh it fills, drawn by this object's MeshRenderer.
  const std::shared_ptr<ember::Mesh>& GetMesh() const { return mesh_.GetMesh(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Simulate(float dt);
  void EmitBursts(float from, float to);
  void Spawn(const glm::mat4& toWorld);
  void Build();

  std::vector<Particle> particles_;
  std::vector<uint32_t> order_;  // drawing order when sorted, reused
  DynamicMesh mesh_;
  float time_ = 0;
  float delayLeft_ = 0;
  float owed_ = 0;  // fraction of a particle carried to the next frame
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace ember
