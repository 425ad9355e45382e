#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Text;
}

/// The interaction label over the view: grows in with a text and a colour, shrinks away.
class PlayerUi : public ember::Component {
 public:
  ember::Ref<ember::Text> IntereactionLable;

  void EnableInteraction(const std::string& Lable, float r, float g, float b, float a);
  void DisableInteraction();
};
