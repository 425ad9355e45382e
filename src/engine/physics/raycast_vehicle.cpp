/*
 * Simulates a car as a Bullet raycast vehicle on an engine rigid body. The setters only store
 * drive, brake, steering and grip for each wheel; they take effect in updateAction, which the
 * dynamics world calls as it steps. There the inputs are copied to the wheels, the vehicle casts
 * its rays through GroundRays and pushes the chassis, and the outcome is copied into the wheel
 * states. Wheel and WheelsOnGround therefore report the last step, while ForwardSpeed reads the
 * body directly.
 */
#include "engine/physics/raycast_vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace ember {
namespace {

/// The wheels' rays: the nearest solid thing that is not part of the car.
/// Bullet's own caster stops at triggers, which would hide the ground.
class GroundRays : public btVehicleRaycaster {
 public:
  // Takes a reference to the pointer, not its value, because Attach sets it long after this object
  // is built.
  GroundRays(btCollisionWorld& world, const Rigidbody*& self) : world_(world), self_(self) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
      Nearest(const btVector3& from, const btVector3& to, const Rigidbody* self)
          : ClosestRayResultCallback(from, to), self(self) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider::Body* body = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // The chassis must be known before a ray is cast: with a null self, static colliders,
        // which have no rigid body, would match it and be skipped as part of the car.
        return body && !body->IsTrigger() && body->collider->AttachedRigidbody() != self;
      }
      const Rigidbody* self;
    } nearest(from, to, self_);
    world_.rayTest(from, to, nearest);
    // A null result tells Bullet that the wheel hangs in the air.
    if (!nearest.hasHit()) return nullptr;
    result.m_hitPointInWorld = nearest.m_hitPointWorld;
    result.m_hitNormalInWorld = nearest.m_hitNormalWorld.normalized();
    // Bullet casts over rest length plus radius and derives the spring from this fraction. With
    // 0.3 and 0.35 the ray is 0.65 long, so a hit at 0.8 leaves a spring of 0.52 - 0.35 = 0.17, if
    // the travel allows it.
    result.m_distFraction = nearest.m_closestHitFraction;
    return const_cast<btCollisionObject*>(nearest.m_collisionObject);
  }

 private:
  btCollisionWorld& world_;
  const Rigidbody*& self_;
};

}  // namespace

/// Steps inside the physics world as one of its actions. The Bullet vehicle
/// holds a bare pointer to its body, so it is made anew whenever the body is.
struct RaycastVehicle::Impl : btActionInterface {
  Impl(Rigidbody& body, std::vector<WheelSetup> wheels)
      : chassis(body),
        dynamics(body.GetWorld().Get<PhysicsWorld>().GetImpl().dynamics),
        setups(std::move(wheels)),
        drive(setups.size(), 0.0f),
        brake(setups.size(), 0.0f),
        steering(setups.size(), 0.0f),
        states(setups.size()),
        rays(dynamics, self) {
    for (const WheelSetup& w : setups) grip.push_back(w.grip);
    dynamics.addAction(this);
  }
  // The world holds a bare pointer to this action and would call it after it is gone.
  ~Impl() override { dynamics.removeAction(this); }

  /// The simulated body of the chassis, when it is simulated.
  Collider::Body* Simulated() const {
    const Rigidbody* body = chassis.Get();
    if (!body || !body->IsActiveAndEnabled() || body->isKinematic) return nullptr;
    // KindOf makes at most one collider of an object Dynamic, so the first match is the only one.
    for (Collider* c : body->Owner().GetComponents<Collider>())
      if (c->body && c->body->kind == BodyKind::Dynamic && c->body->object && c->body->inWorld) return c->body;
    return nullptr;
  }

  // Makes a new Bullet vehicle for the given body. Only spin is carried over here, as updateAction
  // sets drive, brake, steering and grip again in each step.
  void Attach(Collider::Body& body) {
    attached = body.Rigid();
    self = chassis.Get();
    vehicle = std::make_unique<btRaycastVehicle>(btRaycastVehicle::btVehicleTuning(), attached, &rays);
    vehicle->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward, as everywhere in the game
    btRaycastVehicle::btVehicleTuning tuning;
    for (size_t i = 0; i < setups.size(); ++i) {
      const WheelSetup& s = setups[i];
      // Bullet measures from the centre of mass, which sits at the collider's centre.
      const glm::vec3 rest = (s.center + glm::vec3(0, s.restLength, 0) - body.offset) * body.scale;
      // The spring hangs from a point one rest length above the wheel's centre and points down. A
      // centre at height 0.4, a rest length of 0.3 and a collider offset of 0.6 at scale 1 put it
      // at 0.1 above the centre of mass.
      btWheelInfo& w = vehicle->addWheel(ToBt(rest), btVector3(0, -1, 0), btVector3(-1, 0, 0), s.restLength, s.radius,
                                         tuning, s.front);
      w.m_suspensionStiffness = s.stiffness;
      w.m_wheelsDampingCompression = s.compressionDamping;
      w.m_wheelsDampingRelaxation = s.reboundDamping;
      // Bullet wants this one value in centimetres: 0.2 metres becomes 20.
      w.m_maxSuspensionTravelCm = s.maxTravel * 100;
      w.m_maxSuspensionForce = s.maxSpringForce;  // Bullet's default of 6000 drops a loaded car on its belly
      w.m_rollInfluence = s.rollInfluence;
      // Keeps the wheels from snapping back to angle zero when the vehicle is remade.
      w.m_rotation = states[i].spin;
    }
  }

  void updateAction(btCollisionWorld*, btScalar dt) override {
    Collider::Body* body = Simulated();
    if (!body) {
      // Only the contact flag is cleared; the other values stay as the last simulated step left
      // them.
      for (WheelState& s : states) s.grounded = false;
      return;
    }
    // Has to come before the lines below, since attached and vehicle are null until the first
    // simulated step.
    if (body->Rigid() != attached || chassis.Get() != self || !vehicle) Attach(*body);
    attached->setActivationState(DISABLE_DEACTIVATION);  // a parked car must wake for the pedal
    for (size_t i = 0; i < setups.size(); ++i) {
      btWheelInfo& w = vehicle->getWheelInfo(static_cast<int>(i));
      w.m_engineForce = drive[i];
      // 3000 newtons over a step of 0.02 seconds become 60 newton seconds. The engine force above
      // stays a force, because Bullet multiplies it by the step itself.
      w.m_brake = brake[i] * dt;  // Bullet takes the brake as an impulse per step
      w.m_steering = steering[i];
      w.m_frictionSlip = grip[i];
    }
    vehicle->updateVehicle(dt);
    for (size_t i = 0; i < setups.size(); ++i) {
      const btWheelInfo& w = vehicle->getWheelInfo(static_cast<int>(i));
      WheelState& s = states[i];
      s.grounded = w.m_raycastInfo.m_isInContact;
      s.springLength = w.m_raycastInfo.m_suspensionLength;
      s.steering = w.m_steering;
      s.spin = w.m_rotation;
      // Bullet reports 1 for full grip and less as the tyre slides, so 0.3 becomes a skid of 0.7.
      // A wheel in the air does not skid.
      s.skid = s.grounded ? glm::clamp(1.0f - w.m_skidInfo, 0.0f, 1.0f) : 0.0f;
      s.contactPoint = ToGlm(w.m_raycastInfo.m_contactPointWS);
      s.contactNormal = ToGlm(w.m_raycastInfo.m_contactNormalWS);
    }
  }
  void debugDraw(btIDebugDraw*) override {}

  Ref<Rigidbody> chassis;
  btDiscreteDynamicsWorld& dynamics;
  std::vector<WheelSetup> setups;
  // One entry per wheel, in the order of setups. The sizes are fixed at construction, so an index
  // is valid for all of these or for none.
  std::vector<float> drive, brake, steering, grip;
  std::vector<WheelState> states;
  const Rigidbody* self = nullptr;  // what the rays skip
  GroundRays rays;
  btRigidBody* attached = nullptr;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

RaycastVehicle::RaycastVehicle(Rigidbody& chassis, const std::vector<WheelSetup>& wheels)
    : impl_(std::make_unique<Impl>(chassis, wheels)) {}
RaycastVehicle::~RaycastVehicle() = default;
// Moving hands over the pointer and leaves Impl where it is, which matters because Bullet and the
// rays hold its address. A moved-from vehicle has no Impl and can only be destroyed or assigned
// to.
RaycastVehicle::RaycastVehicle(RaycastVehicle&&) noexcept = default;
RaycastVehicle& RaycastVehicle::operator=(RaycastVehicle&&) noexcept = default;

size_t RaycastVehicle::WheelCount() const { return impl_->setups.size(); }
// In this and the calls below, at() throws for a wheel that does not exist. A value stays in force
// until it is set again.
void RaycastVehicle::SetDriveForce(size_t wheel, float newtons) { impl_->drive.at(wheel) = newtons; }
void RaycastVehicle::SetBrakeForce(size_t wheel, float newtons) { impl_->brake.at(wheel) = std::max(newtons, 0.0f); }
void RaycastVehicle::SetSteering(size_t wheel, float radians) { impl_->steering.at(wheel) = radians; }
void RaycastVehicle::SetGrip(size_t wheel, float grip) { impl_->grip.at(wheel) = std::max(grip, 0.0f); }
WheelState RaycastVehicle::Wheel(size_t wheel) const { return impl_->states.at(wheel); }

float RaycastVehicle::ForwardSpeed() const {
  const Collider::Body* body = impl_->Simulated();
  if (!body) return 0;
  const btRigidBody* rigid = body->Rigid();
  // The third column of the basis is the body's own z axis in world space, so the speed is
  // negative in reverse and sideways sliding adds nothing.
  const btVector3 forward = rigid->getWorldTransform().getBasis().getColumn(2);
  return rigid->getLinearVelocity().dot(forward);
}

int RaycastVehicle::WheelsOnGround() const {
  int count = 0;
  for (const WheelState& s : impl_->states) count += s.grounded ? 1 : 0;
  return count;
}

}  // namespace ember
