#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class AiControl;

/// The soldier at the checkpoint. He stays at his post; his escort leads a
/// judged person away along one of his two paths.
class SoldierAi : public ember::Component {
 public:
  std::vector<ember::Ref<ember::Object>> KillPath, SavePath;
  std::string Assistent;  // template of the escort; it carries a Mover
  ember::Ref<AiControl> MyAi;

  void GoOnKillPath();
  void GoOnSavePath();

 private:
  void SendEscort(const std::vector<ember::Ref<ember::Object>>& path);
};

/// The escort: walks a path of points with a person following him.
class Mover : public ember::Component {
 public:
  std::vector<ember::Ref<ember::Object>> MovePath;
  float moveSpeed = 2;  // m/s
  ember::Ref<AiControl> myai;

  void StartMoving();
  void Update() override;
  bool IsMoving() const { return isMoving; }

 private:
  int currentIndex = 0;
  bool isMoving = false;
};
