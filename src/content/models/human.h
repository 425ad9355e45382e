#pragma once
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/render/material.h"

/// People: one jointed figure for children, adults, soldiers and the dead
/// that walk. The figure stands with its feet at its object's origin, facing
/// +z; its joints are "Body" (the hips), "Body/Torso", "Body/Torso/Head",
/// "Body/Torso/ArmL" and "ArmR" with their "ForearmL"/"ForearmR", and
/// "Body/LegL" and "LegR" with their "ShinL"/"ShinR".
namespace ember::models {

struct HumanLook {
  float height = 1.75f;  // metres, feet to crown
  float headScale = 1;   // children's heads are large for their size
  float build = 1;       // width of the shoulders and limbs
  Color skin = Rgb(0xd9a27e);
  Color hair = Rgb(0x3b2a1e);
  Color shirt = Rgb(0x4f6d8c);
  Color trousers = Rgb(0x3a3f4a);
  Color shoes = Rgb(0x2a221c);
  bool longHair = false;
  bool cap = false;  // a peaked cap in the shirt's colour
  bool skirt = false;
  // Soldiers: a helmet in `gear`'s colour, a vest over the shirt and a rifle
  // held across the chest.
  bool helmet = false;
  bool vest = false;
  bool rifle = false;
  Color gear = Rgb(0x4b5234);
  Color eyes = Rgb(0x1d1a18);
  int bloodStains = 0;        // dark patches on the clothes, 0 to 6
  bool bandage = false;       // a white wrap round the left forearm and the brow
  bool torn = false;          // ragged sleeves and a hanging jaw: the dead that walk
  bool shamble = false;       // walks and runs with the arms out, and attacks (ShambleController)
  int seed = 0;               // varies the facets
  std::string rest = "Idle";  // the state the figure returns to when nothing else is set
};

/// Builds the figure under `parent` with an animator on its root (HumanController);
/// the jointed body hangs under the root's child "Figure", scaled to the height.
Object& BuildHuman(World& world, Object* parent, std::string name, const HumanLook& look,
                   const std::shared_ptr<Material>& material);

/// States "Idle", "Walk", "Run", "Sit", "Dance", "Wave", "Guard" (a rifle held
/// ready) and "Attack" (both arms clawing), each entered while its bool of the
/// same name is set (a run before a walk, before a dance, a wave, a sit) and
/// left for "Idle" when it is cleared. "Dead" (a fall onto the back, held)
/// comes before all and is entered while the bool "Dead" or "dead" is set.
/// The figure starts in `rest`, whose bool starts set.
std::shared_ptr<const AnimatorController> HumanController(const std::string& rest = "Idle");
/// The same states for the dead that walk: arms out on the walk and the run.
std::shared_ptr<const AnimatorController> ShambleController(const std::string& rest = "Idle");

/// The figure's clips by state name, for cut-scenes that play them directly.
std::shared_ptr<const AnimationClip> HumanClip(const std::string& state);

}  // namespace ember::models
