/*
 * Passes a use to one hub call: the first flag set wins, and with none set nothing happens.
 */
#include "game/gameplay/pick_able.h"

#include "game/gameplay/game_manager.h"

void PickAble::PickUpObject(ember::Object& g) {
  GameManager& hub = *GameManager::Instance;
  if (IseatAble)
    hub.Eat(g);
  else if (IsLog)
    hub.PickLog(g);
  else if (IsBagItem)
    hub.PutInBag(BagItem{idx, itemName, stackCount}, Owner());
  else if (IsCraftingTable)
    hub.OpenCrafting();
  else if (IsCutter)
    hub.CutItem(g);
  else if (IsBed)
    hub.Sleep();
  else if (IsFlesh)
    hub.PickFlesh(Owner());
}
