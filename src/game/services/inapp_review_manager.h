#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

/// Starts the store's own review flow; the store decides whether a form shows.
class InappReviewManager : public ember::Component {
 public:
  void showRateMenu();

 private:
  ember::Routine requireRate();
};
