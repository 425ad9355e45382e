#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace ember {
struct Material;
}
class DemoCutscene;

/// What every case places: the evidence, the prints, the forced looks, the
/// numbered markers and the suspect, each made in code.
namespace ember::crimescene {

/// The evidence the cases use.
enum class Evidence { Knife, Wallet, Phone, Crowbar, Glove };
const char* EvidenceName(Evidence kind);
MeshData EvidenceModel(Evidence kind);

/// Walks its object from `from` to `to` (world points) at `speed` each time it is shown.
class Stroll : public Component {
 public:
  glm::vec3 from{0}, to{0};
  float speed = 1.2f;  // m/s
  void OnEnable() override;
  void Update() override;

 private:
  float t_ = 0;
};

/// A forced look at `at`: the DemoCutscene with its target, its speaker and
/// its curtain, under `parent`.
DemoCutscene& AddForcedLook(World& world, Object& parent, const std::string& name, glm::vec3 at);

/// A piece of evidence lying at `at`: it can be aimed at, taken into the bag,
/// and later held and docked at its put-back place at `slot` (on a table),
/// which shows its outline there. Returns the item's object.
Object& AddEvidence(World& world, Object& parent, Evidence kind, glm::vec3 at, float yaw, glm::vec3 slot, float slotYaw,
                    const std::shared_ptr<Material>& material);

/// A print to scan: a hand print on a wall (facing `yaw`) or a foot print on
/// the floor, hidden until the search. Its children are the highlight ring,
/// the forced look of the scan, and nothing more.
Object& AddPrint(World& world, Object& parent, bool hand, glm::vec3 at, float yaw,
                 const std::shared_ptr<Material>& material);

/// The numbered evidence marker, a yellow tent with its number, as the template "EvidenceMarker".
inline constexpr const char* kMarkerTemplate = "EvidenceMarker";
void RegisterMarker(World& world);

/// The look of the one who did it: a dark hood, jeans.
Object& BuildSuspect(World& world, Object* parent, const std::string& name, bool walking,
                     const std::shared_ptr<Material>& material = nullptr);
/// A police officer in a blue shirt and cap.
Object& BuildOfficer(World& world, Object* parent, const std::string& name, bool walking);
/// A police car: the game's car in white with a light bar that flashes.
Object& BuildPoliceCar(World& world, Object& parent, glm::vec3 at, float yaw);

}  // namespace ember::crimescene
