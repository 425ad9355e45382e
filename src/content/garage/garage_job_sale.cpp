// Job 5: the clean car stands for sale in the bay. The player walks over and
// a buyer comes up the road; talking to him brings his offer. Accepting sells
// the car; turning him down sends him off, and a while later the next buyer
// comes by with an offer of his own.
//
// What moves each step on: the path's zone (1), the zone by the car (2, which
// brings the first buyer); accepting an offer wins.
#include "content/garage/garage_jobs.h"
#include "content/garage/garage_place.h"
#include "content/garage/garage_stage.h"
#include "content/models/human.h"
#include "content/widgets/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/game_level.h"

namespace ember::garage {
namespace {

using namespace site;

constexpr glm::vec2 kStart{10, -0.5f};
constexpr glm::vec2 kPathZone{17, -0.5f};
constexpr glm::vec2 kBeside{20.4f, 0.6f};        // by the car's front corner, looking up the road
constexpr glm::vec2 kBuyerComes{35, -2.2f};      // where each buyer walks in from
constexpr glm::vec2 kBuyerStands{23.0f, -0.9f};  // in front of the car, facing the player
constexpr float kTalkReach = 3.6f;               // metres from the buyer the talk button is offered
constexpr float kNextBuyerSeconds = 7;           // after a refusal, until the next one appears
constexpr float kWalkSpeed = 1.5f;               // m/s

/// A buyer: walks up from the road to the car, offers to talk while the player
/// is near and he has not yet made his offer, and walks off when turned down.
class Buyer : public Component {
 public:
  bool first = true;  // the first buyer of the job; later ones say they have come
  void Start() override { Walk(OnPad(kBuyerStands)); }
  void Leave() {
    leaving_ = true;
    Walk(OnPad(kBuyerComes + glm::vec2(3, 0)));
  }
  void Update() override {
    Transform& t = Owner().transform;
    const glm::vec3 to = target_ - t.Position();
    const float left = glm::length(glm::vec2(to.x, to.z));
    Animator* figure = GetComponent<Animator>();
    if (left > 0.05f) {
      const float step = std::min(left, kWalkSpeed * GetWorld().time.deltaTime);
      t.SetPosition(t.Position() + glm::normalize(glm::vec3(to.x, 0, to.z)) * step);
      t.SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
      if (figure) figure->SetBool("Walk", true);
    } else if (walking_) {
      walking_ = false;
      if (figure) figure->SetBool("Walk", false);
      if (leaving_) {
        GetWorld().Destroy(Owner());
        return;
      }
      Arrived();
    }
    Offer();
  }
  void OnDisable() override { ShowTalk(false); }

 private:
  void Walk(glm::vec3 to) {
    target_ = to;
    walking_ = true;
  }
  void Arrived() {
    here_ = true;
    if (GameManager* hub = GameManager::Instance.Get()) {
      if (hub->Player) {
        const glm::vec3 d = hub->Player->transform.Position() - Owner().transform.Position();
        Owner().transform.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      }
      if (!first) hub->ShowObjectiveePanalWithTxt("A new buyer has come by: hear his offer");
    }
  }
  /// The talk button is his while he waits to be heard and the player stands near.
  void Offer() {
    GameManager* hub = GameManager::Instance.Get();
    GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
    if (!level || !level->spawner || level->spawner->CurrentAi.Get() != &Owner()) return;
    const Collider* body = GetComponent<Collider>();
    bool near = false;
    if (hub->Player) near = glm::distance(hub->Player->transform.Position(), Owner().transform.Position()) < kTalkReach;
    ShowTalk(here_ && !leaving_ && body && body->Enabled() && near);
  }
  void ShowTalk(bool on) {
    GameManager* hub = GameManager::Instance.Get();
    GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
    if (!level || !level->TalkBtn || !level->spawner || level->spawner->CurrentAi.Get() != &Owner()) return;
    const bool panelOpen = level->OrderPanal && level->OrderPanal->ActiveSelf();
    if (level->TalkBtn->ActiveSelf() != (on && !panelOpen)) level->TalkBtn->SetActive(on && !panelOpen);
  }
  glm::vec3 target_{0};
  bool walking_ = false, leaving_ = false, here_ = false;
};

/// After a refusal: sends the buyer off and brings the next one a while later.
class NextBuyer : public Component {
 public:
  Ref<GameLevel> level;
  void Refused() {
    if (!level || !level->spawner) return;
    if (Object* gone = level->spawner->CurrentAi.Get())
      if (Buyer* b = gone->GetComponent<Buyer>()) b->Leave();
    CancelInvoke();
    Invoke(&NextBuyer::Bring, kNextBuyerSeconds);
  }

 private:
  void Bring() {
    if (!level || !level->spawner) return;
    level->spawner->SpawnAi();
    if (Object* next = level->spawner->CurrentAi.Get())
      if (Buyer* b = next->GetComponent<Buyer>()) b->first = false;
  }
};

/// The buyers the spawner picks from: three people, each his own look.
void RegisterBuyers(World& world, AiSpawner& spawner) {
  struct Look {
    const char* name;
    uint32_t shirt, trousers;
    bool cap;
    int seed;
  };
  static constexpr Look kBuyers[] = {
      {"BuyerInGreen", 0x4f7a48, 0x2f3a4a, true, 31},
      {"BuyerInGrey", 0x8a8f96, 0x24303c, false, 47},
      {"BuyerInYellow", 0xd9a43a, 0x3a3330, false, 59},
  };
  for (const Look& b : kBuyers) {
    world.templates.Add(b.name, [b, &world](Object& root) {
      models::HumanLook look;
      look.shirt = Rgb(b.shirt);
      look.trousers = Rgb(b.trousers);
      look.cap = b.cap;
      look.seed = b.seed;
      Object& figure = models::BuildHuman(world, &root, "Figure", look, std::make_shared<Material>());
      (void)figure;
      root.transform.SetPosition(OnPad(kBuyerComes));
      auto& body = root.AddComponent<BoxCollider>();
      body.size = {0.7f, 1.8f, 0.5f};
      body.center = {0, 0.9f, 0};
      root.AddComponent<Buyer>();
    });
    spawner.Ais.push_back(b.name);
  }
}

}  // namespace

void BuildCustomerSale(World& world, GameManager& hub, GameLevel& level, const player::PlayerRig& rig, Object& canvas,
                       const LevelRow& row) {
  (void)row;
  (void)hub;  // the buyers reach the hub themselves
  Object& cast = world.CreateObject("Level5");
  Ref<GameLevel> l = level;
  auto& gate = cast.AddComponent<StepGate>();
  gate.level = level;

  level.PlayerPos = {Marker(world, cast, "Start", kStart, 90), Marker(world, cast, "BesideTheCar", kBeside, 100)};
  vehicle::Car car = ShowCar(world, 0, kBay, 180, &cast);
  Object& body = car.controller->Owner();
  body.SetName("DummyCar");
  if (auto* box = body.GetComponent<BoxCollider>()) box->SetEnabled(true);
  level.DummyCar = body;

  // The buyers and the one who brings them; it stays off, so it brings no one at the start.
  Object& spawnerObject = world.CreateObject("AiSpawner", &cast);
  spawnerObject.SetActive(false);
  auto& spawner = spawnerObject.AddComponent<AiSpawner>();
  RegisterBuyers(world, spawner);
  level.spawner = spawner;
  auto& next = cast.AddComponent<NextBuyer>();
  next.level = level;
  Ref<NextBuyer> nextBuyer = next;
  level.Prices = {1800, 2100, 2400, 2750, 3200};

  // The coins that fly when the deal is done.
  if (rig.hands && !rig.hands->CashParti && rig.camera) {
    Object& burst = world.CreateObject("CashParti", &rig.camera->Owner());
    burst.transform.SetLocalPosition({0, -0.1f, 1.2f});
    auto& coins = burst.AddComponent<ParticleSystem>();
    coins.playOnAwake = false;
    coins.looping = false;
    coins.duration = 1;
    coins.rateOverTime = 0;
    coins.bursts.push_back({0, 40, 1, 0.05f});
    coins.shape = ParticleSystem::Shape::Sphere;
    coins.radius = 0.2f;
    coins.startSpeed = FloatRange{1.5f, 3.5f};
    coins.startLifetime = FloatRange{0.8f, 1.4f};
    coins.startSize = FloatRange{0.04f, 0.07f};
    coins.startColor = ColorRange(Rgb(0xffd34a));
    coins.gravityModifier = 0.6f;
    coins.look = ParticleSystem::Look::Triangle;
    coins.blend = Material::Blend::Transparent;
    rig.hands->CashParti = coins;
  }

  // The talk button, and the offer with its two answers.
  ButtonWidget talk = Place(AddButton(
                                canvas, "Hear his offer", Icon::Account, [l] { l->OpenOrder(); }, Key::E),
                            "TalkBtn", {0.5f, 1}, {0, -220}, {520, kButtonHeight});
  level.TalkBtn = talk.root;
  Object& offerLayer = world.CreateObject("OfferCanvas");
  Canvas& offerCanvas = AddScreenCanvas(offerLayer, 9);
  Dialog offer = AddDialog(offerCanvas, "The buyer's offer");
  offer.root->SetName("OrderPanal");
  Object& priceRow = offer.AddRow("Price", 130);
  UiRect& coinBox = AddBox(priceRow, "Coin").Anchor({0.5f, 0.5f}, {-150, 0}, {90, 90});
  IconImage& coin = coinBox.Owner().AddComponent<IconImage>();
  coin.icon = Icon::Coins;
  coin.color = Rgb(0xffd34a);
  UiRect& priceBox = AddBox(priceRow, "Amount").Anchor({0.5f, 0.5f}, {50, 0}, {300, 110});
  Text& price = AddLabel(priceBox.Owner(), "", 84, FontStyle::Bold, palette::kText);
  level.OrderPrice = price;
  offer.AddButton(
      "Sell at this price", Icon::Check, [l] { l->AcceptOrder(); }, Key::E);
  offer.AddButton(
      "Turn him down", Icon::Close,
      [l, nextBuyer] {
        l->RejectOrder();
        nextBuyer->Refused();
      },
      Key::Q);
  offer.root->SetActive(false);
  level.OrderPanal = offer.root;

  // Guide arrows, the first two inside the zones they lead to so they go with them.
  Object& path = WalkUpZones(world, cast, level, gate, kPathZone, kBay);
  Object& byCar = *cast.FindChild("Zones/CarZone");
  level.Arrows = {
      Arrow(world, path, "Arrow 0", {{kPathZone.x, 2.2f, kPathZone.y}}),
      Arrow(world, cast, "Arrow 1", {}),
      Arrow(world, byCar, "Arrow 2", {{kBay.x, 2.6f, kBay.y}}),
  };
}

}  // namespace ember::garage
