/*
 * Aims at the camera's position; without a main camera the rotation stays.
 */
#include "game/world/look_at_camera.h"

#include "engine/render/camera.h"

void LookAtCamera::Update() {
  if (ember::Camera* camera = ember::Camera::Main(GetWorld()))
    GetTransform().LookAt(camera->Owner().transform.Position());
}
