/*
 * Turns axe contact and gun rays into damage on animals; contact is filtered by the "Enemy" tag
 * and rays by animal type.
 */
#include "game/gameplay/enemy_dmg.h"

#include "engine/physics/collider.h"
#include "game/world/ai.h"
#include "game/world/hit_able.h"

namespace {

/// Melee amounts before the animal's own doubling for a better axe.
int MeleeDamage(AIType type) { return type == AIType::Wolf ? 60 : 50; }

Ai* AnimalOf(ember::Object& object) { return object.GetComponentInParent<Ai>(); }

}  // namespace

void EnemyDmg::DamageObj(ember::Object& other, int Dmg) {
  Ai* animal = AnimalOf(other);
  if (!animal) return;
  switch (animal->aiType) {
    case AIType::Rabbit:
    case AIType::Wolf:
    case AIType::Chicken:
      animal->SetDamage(Dmg);
      break;
  }
}

void EnemyDmg::OnTriggerEnter(ember::Collider& other) {
  ember::Object& object = other.Owner();
  if (!object.CompareTag("Enemy")) return;
  // The tag alone does not tell a tree from an animal, so both are looked up. A wolf takes 60
  // here, other animals 50.
  if (HitAble* tree = object.GetComponentInParent<HitAble>()) tree->GetHit();
  if (Ai* animal = AnimalOf(object)) animal->SetDamage(MeleeDamage(animal->aiType));
}
