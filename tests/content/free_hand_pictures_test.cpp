/*
 * Plays the forest scene in a hidden window and takes a lantern from the crafting table through
 * the whole course of aiming, carrying, examining and storing, saving a picture at each stage.
 * TableItem makes the objects, a listener on each links interaction to the hand, and the inventory
 * panel shows what was stored. The stages depend on each other: each starts from the state the one
 * before left in the hand or inventory. A short film of the camp, shown on a screen over the HUD,
 * ends the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/hud/inventory_panel.h"
#include "content/hud/item_models.h"
#include "content/hud/item_pictures.h"
#include "content/models/catalogue.h"
#include "content/modes.h"
#include "content/widgets/widgets.h"
#include "engine/animation/timeline.h"
#include "engine/animation/video_player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/inventory_screen.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// An object on the camp's crafting table that the hand can take, with its picture for the inventory.
kits::InventoryItem& TableItem(World& world, Object& table, const char* name, MeshData model, glm::vec3 at,
                               glm::vec3 euler) {
  Object& o = world.CreateObject(name, &table);
  o.transform.SetLocalPosition(at);
  o.transform.SetLocalEulerAngles(euler);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(model, name);
  r.material = std::make_shared<Material>();
  const Bounds b = r.mesh->LocalBounds();
  auto& box = o.AddComponent<BoxCollider>();
  // Fits the box to the mesh. Bounds running from 0 to 0.3 in y, for example, give a height of 0.3
  // and a centre at 0.15, so a model whose origin is at its base is still covered.
  box.size = b.max - b.min;
  box.center = (b.max + b.min) * 0.5f;
  auto& item = o.AddComponent<kits::InventoryItem>();
  item.itemName = name;
  item.Outliner = r;
  Ref<kits::InventoryItem> self = item;
  hud::PictureBooth& booth = hud::Booth(world);
  // The last use of `model`, which is moved away here, so the mesh above has to be built first.
  // The picture is delivered through a callback, which holds a Ref and tests it before writing the
  // icon.
  hud::OnPicture(booth, hud::AddPicture(booth, {name, std::move(model), {0, 30, 0}}, 192),
                 [self](std::shared_ptr<Texture> picture) {
                   if (self) self->icon = std::move(picture);
                 });
  auto& use = o.AddComponent<kits::Interactable>();
  use.interactionText = "Take";
  return item;
}

// Pictures of the free hand in the camp: aiming at a thing on the table, carrying it,
// examining it, and the inventory; run by hand with --gtest_also_run_disabled_tests
// --gtest_filter=*SavesFreeHand*, into EMBER_PICTURES or here.
TEST(FreeHandPictures, DISABLED_SavesFreeHand) {
  const std::filesystem::path folder = test::PicturesFolder();
  test::TestWorld t;
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  // `why` carries the reason there is no window, so a machine that cannot open one reports a skip
  // and not a failure.
  if (!window) GTEST_SKIP() << why;
  test::PlayForestIn(t, *window);
  GameManager& hub = *GameManager::Instance;
  kits::InteractionManager& kit = *hub.interactionmanageer;
  kits::Hand& hand = *kit.hand;
  kits::Inventory& inventory = *kit.inventory;
  // Runs a frame first so that the picture shows the latest state. A failed ASSERT leaves only
  // this lambda, so the later stages still run.
  auto save = [&](const char* what) {
    t.Frames(1);
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / (std::string("free_hand_") + what + ".png")).string()));
  };

  Object* table = t->Find("ENV (Clone)/Camp/CraftingTable");
  ASSERT_NE(table, nullptr);
  t->BeginBuild();
  kits::InventoryItem& lantern =
      TableItem(t.world(), *table, "Lantern", models::Lantern(), {0.35f, 0.905f, 0.05f}, {0, 25, 0});
  kits::InventoryItem& rounds =
      TableItem(t.world(), *table, "Rounds", hud::BulletsModel(), {0.05f, 0.905f, 0.15f}, {0, -30, 0});
  Ref<kits::Hand> grip = hand;
  for (kits::InventoryItem* item : {&lantern, &rounds}) {
    Ref<kits::InventoryItem> which = *item;
    // This is what makes kit.Interact() below put the item in the hand. Both references are
    // captured by value and tested when the listener runs.
    item->GetComponent<kits::Interactable>()->onInteract.AddListener([grip, which](Object&) {
      if (grip && which) grip->PickUp(*which);
    });
  }
  kits::InventoryScreen& screen =
      hud::BuildInventoryPanel(*t->Find("PanelsCanvas")->GetComponent<Canvas>(), inventory, kit);
  t->EndBuild();
  t.Advance(2, 0.05f);

  // Puts the player 1.3 from the table on the side its Forward points away from, just above the
  // floor.
  hub.Player->transform.SetPosition(table->transform.Position() - table->transform.Forward() * 1.3f +
                                    glm::vec3(0, 0.05f, 0));
  hub.FpeGamemenu->LookAtPosition(lantern.Owner().transform.Position() + glm::vec3(0, 0.12f, 0));
  t.Advance(0.5f, 0.05f);
  // Interact acts on whatever is current, so the aim must have settled on the lantern before it is
  // called.
  ASSERT_EQ(kit.Current(), lantern.GetComponent<kits::Interactable>());
  save("aim");

  kit.Interact();
  t.Advance(0.5f, 0.05f);
  ASSERT_EQ(hand.Held(), &lantern);
  // The target is 6 out on the player's own side of the table, behind where the player stands, so
  // the view turns away from the table.
  hub.FpeGamemenu->LookAtPosition(table->transform.Position() + table->transform.Forward() * -6.0f +
                                  glm::vec3(0, 1.4f, 0));
  t.Advance(0.5f, 0.05f);
  save("holding");

  ASSERT_TRUE(hand.StartExamine());
  t.Advance(0.6f, 0.05f);
  Input& input = t->Get<Input>();
  // One finger, id 3 throughout, drags 100 pixels right and 60 up. Frames run between the events
  // so that each is handled before the next arrives.
  input.InjectTouchDown(3, {900, 360});
  t.Frames(1, 0.05f);
  input.InjectTouchMove(3, {1000, 300});
  t.Frames(2, 0.05f);
  input.InjectTouchUp(3, {1000, 300});
  t.Frames(1, 0.05f);
  save("examining");
  hand.StopExamine();
  t.Advance(0.5f, 0.05f);

  // The lantern goes in from the hand, while the rounds are stored directly without being picked
  // up.
  ASSERT_TRUE(kit.PutInInventory());
  ASSERT_TRUE(inventory.Store(rounds));
  screen.Open();
  t.Advance(0.3f, 0.05f);
  save("inventory");
  screen.Close();
  // Two items were stored, so slot 0 is taken out twice. Each is dropped before the next, leaving
  // the hand free to receive it.
  for (int i = 0; i < 2; ++i) {
    inventory.TakeOut(0);
    t.Advance(0.3f, 0.05f);
    hand.Drop();
  }
  screen.Open();
  t.Advance(0.3f, 0.05f);
  save("inventory_empty");
  screen.Close();

  // A film of the camp from across the fire, shown on a screen over the HUD.
  t->BeginBuild();
  Object& stage = t->CreateObject("CampFilm");
  stage.transform.SetPosition(table->transform.Position() + glm::vec3(-3, 1.8f, 6));
  stage.transform.LookAt(table->transform.Position() + glm::vec3(0, 0.8f, 0));
  auto& camera = stage.AddComponent<Camera>();
  camera.fieldOfView = 50;
  camera.depth = -10;
  // The camera stays disabled in the scene and is handed to the clip below, as the view the film
  // is seen through.
  camera.SetEnabled(false);
  auto& film = stage.AddComponent<Timeline>();
  // Keeps the film from running on its own before player.Play() starts it.
  film.playOnAwake = false;
  film.duration = 6;
  auto clip = std::make_shared<VideoClip>();
  clip->name = "Camp";
  clip->timeline = film;
  clip->camera = camera;
  // Half the size of the 960 by 540 screen it is shown on, so the proportions match and the
  // picture is not stretched.
  clip->size = {480, 270};
  Object& tv = t->CreateObject("FilmScreen", t->Find("PanelsCanvas"));
  tv.AddComponent<UiRect>().Anchor({0.5f, 0.5f}, {0, 0}, {960, 540});
  auto& picture = tv.AddComponent<Image>();
  picture.cornerRadius = 24;
  picture.outlineWidth = 6;
  picture.outlineColor = Rgb(0x17120f);
  auto& player = tv.AddComponent<VideoPlayer>();
  player.clip = clip;
  player.targetImage = picture;
  t->EndBuild();
  player.Play();
  t.Advance(1, 0.05f);
  save("video");
  // The window was declared after the world and is destroyed before it, so the renderer must let
  // go of it first.
  t->Get<Renderer>().SetWindow(nullptr);
}

}  // namespace
}  // namespace ember
