/*
 * Turns the frame's touches and key presses into calls on selectables. BeginFrame routes touches
 * first, then keys, and both rely on Raycast, which walks canvases and graphics from last drawn to
 * first so that the one on top wins. A touch that begins on an interactable selectable is recorded
 * as a press, and later frames find its target by touch id, wherever the finger has moved. A
 * selectable's pressedBy_ counts the presses now inside it, so each change to a press's inside
 * flag must be matched there.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"

namespace ember {

void Ui::Register(Canvas& canvas) {
  if (std::ranges::find(canvases_, Ref<Canvas>(canvas)) == canvases_.end()) canvases_.emplace_back(canvas);
}

void Ui::Unregister(Canvas& canvas) {
  // Entries whose reference is empty are swept out along with the canvas itself.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Raw() == &canvas || c.Empty(); });
}

std::vector<Canvas*> Ui::Canvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : canvases_)
    if (Canvas* canvas = c.Get(); canvas && canvas->IsActiveAndEnabled()) out.push_back(canvas);
  // Registration order breaks ties, so equal orders draw as they were made.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // World canvases come first whatever their sortOrder, so screen canvases draw over them: a
    // world canvas of order 5 still precedes a screen canvas of order 0.
    if (a->space != b->space) return a->space == Canvas::Space::World;
    return a->sortOrder < b->sortOrder;
  });
  return out;
}

namespace {
void Collect(const Object& object, std::vector<Graphic*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) out.push_back(g);
  for (const Object* child : object.Children()) Collect(*child, out);
}

/// The selectables of an object active with its parents and of its active
/// children, in the order a search of its children finds them.
void CollectSelectables(const Object& object, std::vector<Selectable*>& out) {
  // Selectables that are not interactable are gathered too, because RouteKeys updates their key
  // hints as well.
  for (const auto& c : object.Components())
    if (auto* s = dynamic_cast<Selectable*>(c.get())) out.push_back(s);
  for (const Object* child : object.Children())
    if (child->ActiveSelf()) CollectSelectables(*child, out);
}
}  // namespace

void Ui::CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) { Collect(canvas.Owner(), out); }

Graphic* Ui::Raycast(glm::vec2 pixel) const {
  const std::vector<Canvas*> canvases = Canvases();
  std::vector<Graphic*> graphics;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    if (canvas->space != Canvas::Space::Screen || !canvas->blocksRaycasts) continue;
    graphics.clear();
    CollectGraphics(*canvas, graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      // A graphic that takes no touches is passed over, so whatever lies behind it can still be
      // hit.
      if (!(*g)->raycastTarget) continue;
      const UiRect* rect = (*g)->GetComponent<UiRect>();
      if (rect && rect->DrawnRect().Contains(pixel)) return *g;
    }
  }
  return nullptr;
}

bool Ui::IsPointerOverUi(glm::vec2 pixel) const { return Raycast(pixel) != nullptr; }
bool Ui::IsPointerOverUi(int64_t touchId) const { return std::ranges::find(over_, touchId) != over_.end(); }
bool Ui::TouchClaimed(int64_t touchId) const { return std::ranges::find(claimed_, touchId) != claimed_.end(); }

Selectable* Ui::SelectableUnder(Graphic* hit) const {
  return hit ? hit->Owner().GetComponentInParent<Selectable>() : nullptr;
}

bool Ui::Inside(const Selectable& target, glm::vec2 pixel) const {
  Graphic* hit = Raycast(pixel);
  // A hit on a descendant counts, such as a label on a button, but an unrelated graphic drawn on
  // top makes this false even within the target's box.
  return hit && (&hit->Owner() == &target.Owner() || hit->Owner().IsChildOf(target.Owner()));
}

void Ui::SetTextFocus(Selectable* field) {
  Selectable* old = textFocus_.Get();
  if (old == field) return;
  // Stored before OnFocusLost runs, so code called from that handler already sees the new focus.
  textFocus_ = field;
  if (old) GetWorld().Call(*old, [&] { old->OnFocusLost(); });
  GetWorld().Get<Input>().SetTextInput(field != nullptr);
}

void Ui::BeginFrame() {
  RouteTouches();
  RouteKeys();
}

void Ui::RouteTouches() {
  Input& input = GetWorld().Get<Input>();
  over_.clear();
  for (const Touch& touch : input.Touches()) {
    Graphic* hit = Raycast(touch.position);
    if (hit && touch.Active()) over_.push_back(touch.id);
    const PointerEvent event{touch.id, touch.position, touch.delta, touch.startPosition};

    if (touch.phase == TouchPhase::Began) {
      // Any hit claims the touch, even a graphic with no selectable above it, so TouchClaimed
      // holds for a plain panel too.
      if (hit) claimed_.push_back(touch.id);
      Selectable* target = SelectableUnder(hit);
      // The old focus is dropped before OnPointerDown, so a target that takes the focus in its
      // handler keeps it.
      if (Selectable* focus = textFocus_.Get(); focus && focus != target) SetTextFocus(nullptr);
      if (target && target->IsInteractable()) {
        presses_.push_back({touch.id, Ref<Selectable>(target), true});
        ++target->pressedBy_;
        GetWorld().Call(*target, [&] { target->OnPointerDown(event); });
      }
      continue;
    }

    auto press = std::ranges::find_if(presses_, [&](const Press& p) { return p.touch == touch.id; });
    if (press != presses_.end()) {
      Selectable* target = press->target.Get();
      const bool inside = target && touch.phase != TouchPhase::Canceled && Inside(*target, touch.position);
      // The count changes only when the finger crosses the edge: sliding off takes 1 away and
      // sliding back adds it again. A cancelled touch counts as outside, so its share comes off
      // here and is not taken a second time below.
      if (target && inside != press->inside) target->pressedBy_ += inside ? 1 : -1;
      press->inside = inside;
      // A finger that moved and lifted in one frame still drags to where it lifted.
      if (target && touch.phase != TouchPhase::Canceled && touch.delta != glm::vec2(0))
        GetWorld().Call(*target, [&] { target->OnPointerDrag(event); });
      if (!touch.Active()) {
        if (target) {
          if (inside) --target->pressedBy_;
          GetWorld().Call(*target, [&] { target->OnPointerUp(event, inside); });
        }
        presses_.erase(std::ranges::find_if(presses_, [&](const Press& p) { return p.touch == touch.id; }));
      }
    }
    if (!touch.Active()) std::erase(claimed_, touch.id);
  }
  // Touches that vanished without an end (a cleared input) release their targets.
  std::erase_if(presses_, [&](const Press& p) {
    if (input.FindTouch(p.touch)) return false;
    // Only a press still inside holds a share of the count; one that slid off gave it back
    // already. No OnPointerUp is sent for these.
    if (Selectable* s = p.target.Get(); s && p.inside) --s->pressedBy_;
    return true;
  });
  std::erase_if(claimed_, [&](int64_t id) { return !input.FindTouch(id); });
}

void Ui::RouteKeys() {
  Input& input = GetWorld().Get<Input>();
  // Keys released end the presses they began, even on a button hidden since.
  for (auto it = keyHeld_.begin(); it != keyHeld_.end();) {
    if (input.KeyHeld(it->first)) {
      ++it;
      continue;
    }
    if (Selectable* s = it->second.Get()) {
      s->keyDown_ = false;
      GetWorld().Call(*s, [&] { s->OnKeyUp(); });
    }
    it = keyHeld_.erase(it);
  }

  // Gather first: a key that opens a panel must not also press the panel's button.
  std::vector<Selectable*> keyed, found;
  for (Canvas* canvas : Canvases()) {
    if (canvas->space != Canvas::Space::Screen) continue;
    found.clear();
    if (canvas->Owner().ActiveChain()) CollectSelectables(canvas->Owner(), found);
    for (Selectable* s : found) {
      // Hints are refreshed before the text focus check below, so they stay current while the
      // player types.
      if (Object* hint = s->keyHint.Get()) hint->SetActive(input.HasKeyboard() && s->key != Key::None);
      if (s->key != Key::None && s->IsInteractable()) keyed.push_back(s);
    }
  }
  if (textFocus_.Get()) return;  // typing goes to the field
  std::vector<Ref<Selectable>> pressed;
  // A key works a button only where a finger could press it: not under a dialog.
  for (Selectable* s : keyed)
    if (input.KeyPressed(s->key)) {
      const UiRect* rect = s->GetComponent<UiRect>();
      // The raycast at the centre of the drawn box tells whether something covers it. A selectable
      // without a UiRect has no place to test and passes.
      if (!rect || Inside(*s, rect->DrawnRect().Center())) pressed.emplace_back(s);
    }
  for (const Ref<Selectable>& ref : pressed) {
    Selectable* s = ref.Get();
    // A handler run earlier in this loop may have destroyed or disabled this one, so it is looked
    // up and tested again.
    if (!s || !s->IsInteractable()) continue;
    s->keyDown_ = true;
    // The key is stored beside its selectable, so the release is matched to the key that was
    // pressed even if the selectable's own key changes meanwhile.
    keyHeld_.emplace_back(s->key, ref);
    GetWorld().Call(*s, [&] { s->OnKeyDown(); });
  }
}

void Ui::FocusChanged(bool focused) {
  if (!focused) SetTextFocus(nullptr);
}

}  // namespace ember
