/*
 * Takes items through what a player can do with them: pick up, carry, drop, throw, examine, put
 * back at a place, store, and take out again from a screen. Each test builds a HandRig, adds boxes
 * with Item and mostly aims with LookAt; the InteractionManager finds the target and passes the
 * action on to the Hand or the Inventory, which the tests also call directly. The hand holds one
 * item at a time and changes its parent as it goes. These moves take time, so Advance comes before
 * a check of the final pose.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/inventory_screen.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/firstperson/touch_controls.h"
#include "support/test_world.h"

namespace ember::kits {
namespace {

/// Where the middle of a held box sits seen from the eye: on the line through `point`,
/// far enough out that it takes no more of the view than `share`.
void ExpectCarriedAt(const Object& box, const Object& eye, const Object& point, float share) {
  // In the eye's space the box's middle splits into a direction and a distance, checked apart. The
  // cross product of two unit vectors is near zero when they lie along one line.
  const glm::vec3 seen = eye.transform.InverseTransformPoint(box.transform.Position());
  // The point is a direct child of the eye, so its local position is already in the eye's space.
  const glm::vec3 line = glm::normalize(point.transform.LocalPosition());
  EXPECT_NEAR(glm::length(glm::cross(glm::normalize(seen), line)), 0, 1e-3f);
  // Half the box's diagonal, about 0.173, bounds it whichever way it is turned. The hold point is
  // 0.612 from the eye: a share of 0.5 would need only 0.346, so the point's distance wins, while
  // a share of 0.25 would need 0.693 and push the box farther out.
  const float radius = glm::length(glm::vec3(0.2f)) * 0.5f;
  EXPECT_NEAR(glm::length(seen), glm::max(radius / share, glm::length(point.transform.LocalPosition())), 2e-3f);
}

/// A player on a floor, with a hand and an inventory of two places, looking along +z.
struct HandRig {
  // The rig keeps a reference, so the world must outlive it; the tests declare the world first.
  test::TestWorld& t;
  Object* player = nullptr;
  Object* eye = nullptr;
  FirstPersonController* controller = nullptr;
  InteractionManager* interaction = nullptr;
  Hand* hand = nullptr;
  Inventory* inventory = nullptr;

  explicit HandRig(test::TestWorld& world) : t(world) {
    t->Get<Input>().SetScreenSize({1000, 500});
    t->BeginBuild();
    Object& floor = t->CreateObject("Floor");
    floor.layer = Layers::Ground;
    floor.AddComponent<BoxCollider>().size = {100, 1, 100};
    floor.transform.SetPosition({0, -0.5f, 0});

    player = &t->CreateObject("Player");
    player->layer = Layers::Player;
    player->AddComponent<CharacterMover>();
    auto& controls = player->AddComponent<TouchControls>();
    controller = &player->AddComponent<FirstPersonController>();
    Object& head = t->CreateObject("Head", player);
    head.transform.SetLocalPosition({0, 1.6f, 0});
    eye = &t->CreateObject("Eye", &head);
    auto& camera = eye->AddComponent<Camera>();
    controller->head = head;
    controller->controls = controls;
    // Both points hang below the eye, so what is carried or examined follows the view. The hold
    // point also has a turn of its own, which an item at rest must take on.
    Object& hold = t->CreateObject("HoldPoint", eye);
    hold.transform.SetLocalPosition({0.25f, -0.25f, 0.5f});
    hold.transform.SetLocalEulerAngles({0, -20, 0});
    Object& examine = t->CreateObject("ExaminePoint", eye);
    examine.transform.SetLocalPosition({0, 0, 0.4f});
    hand = &player->AddComponent<Hand>();
    hand->holdPoint = hold;
    hand->examinePoint = examine;
    hand->controller = controller;
    hand->controls = controls;
    inventory = &player->AddComponent<Inventory>();
    inventory->hand = *hand;
    // With two places, a third item is enough to meet a full inventory.
    inventory->capacity = 2;
    interaction = &player->AddComponent<InteractionManager>();
    interaction->camera = camera;
    interaction->controls = controls;
    interaction->controller = controller;
    interaction->hand = *hand;
    interaction->inventory = *inventory;
    t->EndBuild();
    t.Frames(2);
  }

  /// A 20 cm box lying at `at`, picked up by using it.
  InventoryItem& Item(const std::string& name, glm::vec3 at, bool body = false) {
    t->BeginBuild();
    Object& o = t->CreateObject(name);
    o.transform.SetPosition(at);
    // The tilt differs from the turn of the hand and of the shelf, so an item left as it lay would
    // fail the later rotation checks.
    o.transform.SetEulerAngles({10, 35, 0});
    o.AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(shapes::Box(glm::vec3(0.2f), Rgb(0x886644)));
    // The body is optional because items are let go in two ways: with one the item can be thrown,
    // without one Drop lays it on the floor.
    if (body) o.AddComponent<Rigidbody>();
    auto& item = o.AddComponent<InventoryItem>();
    item.itemName = name;
    item.Outliner = r;
    auto& use = o.AddComponent<Interactable>();
    // The listener holds the rig's address and a reference to the item, so both must still exist
    // whenever the box is used.
    use.onInteract.AddListener([this, &item](Object&) { hand->PickUp(item); });
    t->EndBuild();
    t.Frames(1);
    return item;
  }

  void LookAt(glm::vec3 point) {
    controller->LookAtPosition(point);
    // The frames let the manager aim again, so that Current and LastFrame belong to the new view.
    t.Frames(2);
  }
};

TEST(Hand, PicksUpCarriesInViewAndDropsOntoTheFloor) {
  test::TestWorld t;
  HandRig rig(t);
  InventoryItem& cup = rig.Item("Cup", {0, 1.0f, 1.5f});
  InventoryItem& other = rig.Item("Other", {0.6f, 0.1f, 1.5f});
  cup.holdEuler = {0, 90, 0};  // carried handle to the side
  rig.LookAt({0, 1.0f, 1.5f});
  ASSERT_EQ(rig.interaction->Current(), cup.GetComponent<Interactable>());
  rig.interaction->Interact();
  // The item travels into the hand over time, and the pose checks below hold only once it has come
  // to rest.
  t.Advance(0.4f);

  Object& o = cup.Owner();
  ASSERT_EQ(rig.hand->Held(), &cup);
  EXPECT_EQ(o.Parent(), rig.hand->holdPoint.Get());
  ExpectCarriedAt(o, *rig.eye, *rig.hand->holdPoint, rig.hand->holdShare);
  // At rest in the hand it takes the hold point's turn and its own hold angles: a true
  // rotation, whatever it was lying at, never a degenerate one.
  EXPECT_NEAR(std::abs(glm::dot(o.transform.LocalRotation(), EulerToQuat(cup.holdEuler))), 1, 1e-4f);
  EXPECT_NEAR(glm::length(o.transform.Rotation()), 1, 1e-4f);
  // Taking the item switches its collider off, draws it as an overlay and moves it to the Hand
  // layer. Drop has to undo all three, as the checks after it confirm.
  EXPECT_FALSE(o.GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(o.GetComponent<MeshRenderer>()->overlay);
  EXPECT_EQ(o.layer, Layers::Hand);
  EXPECT_FLOAT_EQ(o.GetComponent<MeshRenderer>()->outlineColor.a, 0);
  EXPECT_FALSE(rig.hand->PickUp(other)) << "one object at a time";

  rig.LookAt({0, 0, 3});
  ASSERT_TRUE(rig.hand->Drop());
  t.Frames(2);
  EXPECT_EQ(rig.hand->Held(), nullptr);
  EXPECT_EQ(o.Parent(), nullptr);
  EXPECT_TRUE(o.GetComponent<BoxCollider>()->Enabled());
  EXPECT_FALSE(o.GetComponent<MeshRenderer>()->overlay);
  EXPECT_EQ(o.layer, Layers::Default);
  // No body: it rests on the floor in front of the player.
  EXPECT_NEAR(o.GetComponent<MeshRenderer>()->WorldBounds().min.y, 0, 0.02f);
  EXPECT_GT(o.transform.Position().z, 0.2f);
  // The hand is empty by now, so a second Drop has nothing to let go and returns false.
  EXPECT_FALSE(rig.hand->Drop());
  // Its outline faded as it was taken; aimed at again, it shows.
  rig.LookAt(o.transform.Position());
  EXPECT_EQ(rig.interaction->Current(), cup.GetComponent<Interactable>());
  EXPECT_FLOAT_EQ(o.GetComponent<MeshRenderer>()->outlineColor.a, 1);
}

TEST(Hand, ThrowsWhatHasABodyAndDropsNothingInsideAWall) {
  test::TestWorld t;
  HandRig rig(t);
  InventoryItem& ball = rig.Item("Ball", {0, 1.6f, 1.0f}, true);
  ASSERT_TRUE(rig.hand->PickUp(ball));
  t.Advance(0.3f);
  ASSERT_TRUE(rig.hand->Throw());
  t.Advance(0.3f);
  // The hold point is about half a metre ahead, so only a throw, not a mere fall, brings the ball
  // past z = 2 in 0.3 s.
  EXPECT_GT(ball.Owner().transform.Position().z, 2.0f);

  // A wall a hand's breadth ahead: the dropped object starts on the near side.
  t->BeginBuild();
  Object& wall = t->CreateObject("Wall");
  // The near face lies at 0.65 - 0.05 = 0.6, the limit the book's middle is checked against. Held
  // 0.5 m ahead, a 20 cm box already reaches the wall, so Drop cannot simply let it go farther
  // forward.
  wall.transform.SetPosition({0, 1.5f, 0.65f});
  wall.AddComponent<BoxCollider>().size = {4, 3, 0.1f};
  t->EndBuild();
  InventoryItem& book = rig.Item("Book", {0.5f, 0.1f, 0.2f});
  ASSERT_TRUE(rig.hand->PickUp(book));
  t.Advance(0.3f);
  rig.LookAt({0, 1.6f, 3});
  ASSERT_TRUE(rig.hand->Drop());
  EXPECT_LT(book.Owner().transform.Position().z, 0.6f);
}

TEST(Hand, ExaminingTurnsTheObjectWithTheDragInsteadOfTheView) {
  test::TestWorld t;
  HandRig rig(t);
  InventoryItem& box = rig.Item("Box", {0, 1.0f, 1.0f});
  ASSERT_FALSE(rig.hand->StartExamine()) << "nothing held";
  ASSERT_TRUE(rig.hand->PickUp(box));
  t.Advance(0.3f);
  ASSERT_TRUE(rig.hand->StartExamine());
  t.Advance(0.5f);
  Object& o = box.Owner();
  // Freezing the controller leaves the drag free to turn the object, as the touch below does.
  EXPECT_TRUE(rig.controller->Frozen());
  EXPECT_EQ(o.Parent(), rig.hand->examinePoint.Get());
  ExpectCarriedAt(o, *rig.eye, *rig.hand->examinePoint, rig.hand->examineShare);

  const float yaw = rig.controller->Yaw();
  const glm::quat before = o.transform.Rotation();
  Input& input = t->Get<Input>();
  // This touch starts in the right half of the screen, where a drag turns the view when nothing is
  // being examined.
  input.InjectTouchDown(1, {700, 250});
  t.Frames(1);
  input.InjectTouchMove(1, {800, 250});
  t.Frames(2);
  input.InjectTouchUp(1, {800, 250});
  t.Frames(1);
  EXPECT_NEAR(rig.controller->Yaw(), yaw, 1e-3f) << "the view stays";
  // The dot product of two unit quaternions is the cosine of half the angle between them, so less
  // than 0.99 means a turn of more than about 16 degrees.
  EXPECT_LT(std::abs(glm::dot(before, o.transform.Rotation())), 0.99f) << "the object turned";
  // The object turns about its own middle, so its place in the view must be the same as before the
  // drag.
  ExpectCarriedAt(o, *rig.eye, *rig.hand->examinePoint, rig.hand->examineShare);
  // During examining nothing counts as aimed at, and storing is refused although an item is held
  // and the inventory has room.
  EXPECT_EQ(rig.interaction->Current(), nullptr);
  EXPECT_FALSE(rig.interaction->PutInInventory()) << "not while examining";

  rig.hand->StopExamine();
  t.Advance(0.5f);
  EXPECT_FALSE(rig.controller->Frozen());
  EXPECT_EQ(o.Parent(), rig.hand->holdPoint.Get());

  // A cut-scene takes the view: the object goes back to the hand first.
  ASSERT_TRUE(rig.hand->StartExamine());
  // No frame runs before the checks, so examining has to end inside this call, with the item kept
  // in the hand.
  rig.interaction->BeginCutscene(false);
  EXPECT_FALSE(rig.hand->Examining());
  EXPECT_EQ(rig.hand->Held(), &box);
  rig.interaction->EndCutscene(false);
  // No freeze may be left over from the examining that was broken off, or the player could not
  // move after the cut-scene.
  EXPECT_FALSE(rig.controller->Frozen());

  // Dropping while examining gives the look back and lets go.
  ASSERT_TRUE(rig.hand->StartExamine());
  // This is shorter than the 0.5 s given to the move earlier, so Drop may come while the object is
  // still on its way.
  t.Advance(0.1f);
  ASSERT_TRUE(rig.hand->Drop());
  EXPECT_FALSE(rig.controller->Frozen());
  EXPECT_FALSE(rig.hand->Examining());
  EXPECT_EQ(o.Parent(), nullptr);
}

TEST(Hand, PutsBackOnlyAtItsOwnFreePlaceAndDocksThere) {
  test::TestWorld t;
  HandRig rig(t);
  t->BeginBuild();
  Object& shelf = t->CreateObject("Shelf");
  shelf.transform.SetPosition({0, 1.2f, 2});
  shelf.transform.SetEulerAngles({0, 90, 0});
  auto& zone = shelf.AddComponent<BoxCollider>();
  zone.size = {0.5f, 0.3f, 0.5f};
  // As a trigger the zone gives the manager's ray something to find without being a solid
  // obstacle.
  zone.isTrigger = true;
  PutBackPlace& place = shelf.AddComponent<PutBackPlace>();
  t->EndBuild();
  InventoryItem& jar = rig.Item("Jar", {0.8f, 0.1f, 0.5f});
  InventoryItem& twin = rig.Item("Twin", {-0.8f, 0.1f, 0.5f});
  // Jar and twin name the same place and the stray names none, which lets the test tell a wrong
  // place from a taken one.
  jar.putBackPlace = place;
  twin.putBackPlace = place;
  InventoryItem& stray = rig.Item("Stray", {0, 0.1f, -0.8f});
  int docked = 0;
  rig.hand->onPutBack.AddListener([&](InventoryItem&, PutBackPlace&) { ++docked; });

  // A stray object has no place here: the ray finds none.
  ASSERT_TRUE(rig.hand->PickUp(stray));
  rig.LookAt(shelf.transform.Position());
  // The search ran and found nothing, which is a different result from a frame in which no search
  // was made.
  EXPECT_TRUE(rig.interaction->LastFrame().lookedForPutBack);
  EXPECT_EQ(rig.interaction->LastFrame().putBack, nullptr);
  rig.hand->Drop();

  ASSERT_TRUE(rig.hand->PickUp(jar));
  rig.LookAt(shelf.transform.Position());
  ASSERT_EQ(rig.interaction->LastFrame().putBack, &place);
  // With the jar in the hand and its free place aimed at, the same Interact that picks things up
  // puts the jar back.
  rig.interaction->Interact();
  EXPECT_TRUE(rig.hand->Docking());
  // The place counts as taken as soon as docking starts, before the jar arrives, so nothing else
  // can claim it meanwhile.
  EXPECT_TRUE(place.Occupied());
  EXPECT_EQ(rig.interaction->Current(), nullptr);
  // The margin of 0.1 s past dockTime lets the jar arrive; by then the event has fired once and
  // the hand is empty.
  t.Advance(place.dockTime + 0.1f);
  EXPECT_EQ(docked, 1);
  EXPECT_FALSE(rig.hand->Held());
  EXPECT_TRUE(jar.Docked());
  EXPECT_NEAR(glm::distance(jar.Owner().transform.Position(), shelf.transform.Position()), 0, 1e-3f);
  // A quaternion and its negative are the same rotation, so the absolute value is compared: 1
  // means that the jar has taken the shelf's turn exactly.
  EXPECT_NEAR(std::abs(glm::dot(jar.Owner().transform.Rotation(), shelf.transform.Rotation())), 1, 1e-4f);
  EXPECT_FALSE(rig.hand->PickUp(jar)) << "a docked object stays";

  // The place is taken: the twin is not offered it, and a direct put-back fails.
  ASSERT_TRUE(rig.hand->PickUp(twin));
  rig.LookAt(shelf.transform.Position());
  EXPECT_EQ(rig.interaction->LastFrame().putBack, nullptr);
  // A refused PutBack must change nothing: the twin stays in the hand and the event count stays at
  // 1.
  EXPECT_FALSE(rig.hand->PutBack(place));
  EXPECT_EQ(rig.hand->Held(), &twin);
  EXPECT_EQ(docked, 1);
}

TEST(Inventory, StoresFromTheHandOrTheWorldUpToItsCapacityAndGivesBack) {
  test::TestWorld t;
  HandRig rig(t);
  InventoryItem& a = rig.Item("A", {0, 1.0f, 1.2f});
  InventoryItem& b = rig.Item("B", {0.5f, 0.1f, 1.0f});
  InventoryItem& c = rig.Item("C", {-0.5f, 0.1f, 1.0f});
  int stored = 0;
  rig.inventory->onStored.AddListener([&](InventoryItem&) { ++stored; });
  EXPECT_FALSE(rig.inventory->TakeOut(0)) << "empty";

  rig.LookAt({0, 1.0f, 1.2f});
  // With an empty hand the aimed item goes in; further down, with b in the hand, the held one
  // does.
  ASSERT_TRUE(rig.interaction->PutInInventory()) << "the aimed item, straight from the world";
  EXPECT_FALSE(a.Owner().ActiveInHierarchy());
  ASSERT_TRUE(rig.hand->PickUp(b));
  // No time has passed since PickUp, so b is stored before it has settled in the hand.
  ASSERT_TRUE(rig.interaction->PutInInventory()) << "the held item";
  EXPECT_FALSE(rig.hand->Held());
  EXPECT_FALSE(b.Owner().ActiveInHierarchy());
  EXPECT_TRUE(b.GetComponent<BoxCollider>()->Enabled()) << "its colliders are given back while it is away";
  EXPECT_EQ(stored, 2);
  EXPECT_TRUE(rig.inventory->Full());

  ASSERT_TRUE(rig.hand->PickUp(c));
  EXPECT_FALSE(rig.interaction->PutInInventory()) << "full";
  // A refused store must not cost the player the item, so c is still held.
  EXPECT_EQ(rig.hand->Held(), &c);
  EXPECT_FALSE(rig.inventory->TakeOut(0)) << "the hand is busy";
  rig.hand->Drop();

  b.canBeHeld = false;
  // TakeOut passes the item to the hand, so one that cannot be held has to stay stored. Index 1 is
  // b, the second item put in.
  EXPECT_FALSE(rig.inventory->TakeOut(1));
  EXPECT_TRUE(rig.inventory->Contains(b));
  // Only indices 0 and 1 are filled, so 5 is past the end and is refused.
  EXPECT_FALSE(rig.inventory->TakeOut(5));
  ASSERT_TRUE(rig.inventory->TakeOut(0));
  t.Advance(0.3f);
  EXPECT_EQ(rig.hand->Held(), &a);
  EXPECT_TRUE(a.Owner().ActiveInHierarchy());
  EXPECT_EQ(a.Owner().Parent(), rig.hand->holdPoint.Get());
  // The list closes up when an item leaves: b was at index 1 and is now the only entry, at index
  // 0.
  EXPECT_EQ(rig.inventory->Items(), std::vector<InventoryItem*>{&b});
}

TEST(Inventory, TheScreenShowsTheItemsAndATapTakesOneOutIntoTheHand) {
  test::TestWorld t;
  HandRig rig(t);
  InventoryItem& a = rig.Item("Wallet", {0.5f, 0.1f, 1.0f});
  InventoryItem& b = rig.Item("Phone", {-0.5f, 0.1f, 1.0f});
  // Only the wallet gets an icon, so the phone's slot has to show the fallback.
  a.icon = std::make_shared<Texture>(4, 4);
  t->BeginBuild();
  Object& ui = t->CreateObject("Ui");
  ui.AddComponent<Canvas>();
  ui.AddComponent<UiRect>();
  Object& panel = t->CreateObject("Panel", &ui);
  panel.AddComponent<UiRect>().Stretch();
  // The screen sits on the very panel it shows and hides, so Open has to work while its own object
  // is inactive.
  auto& screen = panel.AddComponent<InventoryScreen>();
  screen.inventory = *rig.inventory;
  screen.manager = *rig.interaction;
  screen.panel = panel;
  screen.fallbackIcon = std::make_shared<Texture>(2, 2);
  Object& note = t->CreateObject("Empty", &panel);
  screen.emptyNote = note;
  for (int i = 0; i < 2; ++i) {
    Object& slot = t->CreateObject("Slot", &panel);
    slot.AddComponent<UiRect>().Anchor({0, 0}, {10 + 120.0f * i, 10}, {100, 100});
    slot.AddComponent<Image>();
    Object& icon = t->CreateObject("Icon", &slot);
    icon.AddComponent<UiRect>().Stretch();
    Object& name = t->CreateObject("Name", &slot);
    name.AddComponent<UiRect>().Stretch();
    // Slots match stored items by index: slot 0 shows the first item, slot 1 the second.
    screen.slots.push_back({slot.AddComponent<Button>(), icon.AddComponent<Image>(), name.AddComponent<Text>()});
  }
  t->EndBuild();
  t.Frames(1);
  // The panel was built active, so by the first frame the screen has closed it without being
  // asked.
  EXPECT_FALSE(panel.ActiveSelf());

  screen.Open();
  t.Frames(1);
  EXPECT_TRUE(note.ActiveSelf()) << "nothing stored yet";
  // Opening switches the manager to Menu and freezes the controller; Close has to undo both, or
  // the player would stay stuck.
  EXPECT_EQ(rig.interaction->state, InteractionManager::State::Menu);
  EXPECT_TRUE(rig.controller->Frozen());
  screen.SlotClicked(0);
  EXPECT_TRUE(screen.IsOpen()) << "an empty slot does nothing";
  screen.Close();
  EXPECT_EQ(rig.interaction->state, InteractionManager::State::Free);
  EXPECT_FALSE(rig.controller->Frozen());

  // Store takes items straight from where they lie, so the hand stays free for the tap below.
  ASSERT_TRUE(rig.inventory->Store(a));
  ASSERT_TRUE(rig.inventory->Store(b));
  screen.Open();
  t.Frames(1);
  EXPECT_FALSE(note.ActiveSelf());
  EXPECT_EQ(screen.slots[0].label->text, "Wallet");
  EXPECT_EQ(screen.slots[0].icon->texture, a.icon);
  EXPECT_EQ(screen.slots[1].icon->texture, screen.fallbackIcon) << "no icon of its own";
  // Firing the button's own event, rather than calling SlotClicked, also checks that the screen
  // has tied each button to its slot.
  screen.slots[1].button->onClick.Invoke();
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_EQ(rig.hand->Held(), &b);
  EXPECT_EQ(rig.interaction->state, InteractionManager::State::Free);
  screen.Open();
  t.Frames(1);
  EXPECT_FALSE(screen.slots[1].icon->Owner().ActiveSelf()) << "the slot it left is empty";
  // Slot 0 still holds the wallet, but the phone is in the hand, so the take fails and a failed
  // take leaves the panel open.
  screen.SlotClicked(0);
  EXPECT_TRUE(screen.IsOpen()) << "the hand is busy: the wallet stays";
  EXPECT_TRUE(rig.inventory->Contains(a));

  // A cut-scene closes the panel; when it ends the player walks and looks again.
  rig.interaction->BeginCutscene(false);
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_FALSE(panel.ActiveSelf());
  // Closing the panel normally frees the controller, so the cut-scene's own freeze has to outlast
  // that.
  EXPECT_TRUE(rig.controller->Frozen()) << "the cut-scene holds the view";
  rig.interaction->EndCutscene(false);
  EXPECT_EQ(rig.interaction->state, InteractionManager::State::Free);
  EXPECT_FALSE(rig.controller->Frozen());
}

}  // namespace
}  // namespace ember::kits
