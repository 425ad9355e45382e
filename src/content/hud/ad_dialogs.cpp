#include "content/hud/hud.h"
#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"

namespace ember::hud {
namespace {

/// A canvas of its own over the game with one notice; the facade removes it.
void BuildDialog(Object& root, Icon icon, const char* text) {
  AddScreenCanvas(root, 20);
  root.GetComponent<Canvas>()->blocksRaycasts = false;  // the game goes on under it
  AddNoticeBox(root, "Notice", text, icon);
}

}  // namespace

void RegisterAdDialogs(World& world) {
  world.templates.Add(kNoAdDialog, [](Object& root) {
    BuildDialog(root, Icon::Video, "No video is ready right now. Try again soon.");
  });
  world.templates.Add(kNoNetworkDialog, [](Object& root) {
    BuildDialog(root, Icon::Alert, "No connection. Check the network and try again.");
  });
}

}  // namespace ember::hud
