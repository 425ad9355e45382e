/*
 * Runs a clip's timeline while its camera draws into a render texture, then puts that texture on
 * the target image or mesh. Play, Pause and Stop change state_ and switch the camera with it,
 * while Update watches for the end and hands over to Finish. Running film is controlled through
 * filmed_, because the public clip field can be reassigned at any time.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/timeline.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace ember {

void VideoPlayer::Start() {
  if (playOnAwake && clip && state_ == State::Stopped) Play();
}

float VideoPlayer::Time() const { return clip && clip->timeline ? clip->timeline->Time() : 0; }

float VideoPlayer::Length() const { return clip && clip->timeline ? clip->timeline->Duration() : 0; }

void VideoPlayer::Film(bool on) {
  if (!filmed_ || !filmed_->camera) return;
  Camera& camera = *filmed_->camera;
  if (on) camera.target = target_;
  camera.SetEnabled(on);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> next, bool play) {
  if (next != clip) Stop();
  clip = std::move(next);
  if (play) Play();
}

void VideoPlayer::Play() {
  if (!clip || !clip->timeline || !clip->camera) {
    Log::Warning("VideoPlayer '{}': no clip with a timeline and a camera to play", Owner().Path());
    return;
  }
  Timeline& film = *clip->timeline;
  // Resuming needs the same clip as before. If clip was reassigned during a pause, this is skipped
  // and the old film is stopped below.
  if (state_ == State::Paused && filmed_ == clip) {
    state_ = State::Playing;
    film.Resume();
    Film(true);
    return;
  }
  if (filmed_ && filmed_ != clip) Stop();
  // Clips of equal size share one texture; another size gets a new one, which ShowPicture then
  // hands to the targets.
  if (!target_ || target_->Width() != clip->size.x || target_->Height() != clip->size.y)
    target_ = std::make_shared<RenderTexture>(clip->size.x, clip->size.y);
  // Must be set before Film(true), which takes the camera from filmed_.
  filmed_ = clip;
  if (!film.Owner().ActiveSelf()) film.Owner().SetActive(true);
  // Held at its end, so that the last frame is the one left on the picture.
  film.wrapMode = Timeline::WrapMode::Hold;
  film.Play();
  state_ = State::Playing;
  Film(true);
}

void VideoPlayer::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (filmed_ && filmed_->timeline) filmed_->timeline->Pause();
  Film(false);
}

void VideoPlayer::Stop() {
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  // With the camera off nothing more is drawn into target_, so it keeps the last picture.
  Film(false);
  if (filmed_ && filmed_->timeline) filmed_->timeline->Stop();
}

void VideoPlayer::Finish() {
  loopPointReached.Invoke();
  if (state_ != State::Playing) return;  // a listener paused, stopped or changed it
  if (isLooping) {
    // The camera is still on and state_ still Playing, so only the timeline needs restarting.
    filmed_->timeline->Play();
    return;
  }
  Stop();
}

void VideoPlayer::Update() {
  if (state_ != State::Playing || !filmed_ || !filmed_->timeline) return;
  const Timeline& film = *filmed_->timeline;
  if (!film.IsPlaying() || film.Time() >= film.Duration()) Finish();
}

// Runs in every state, so a target assigned while paused or stopped still gets the picture.
void VideoPlayer::LateUpdate() { ShowPicture(); }

void VideoPlayer::ShowPicture() {
  // The target has its texture once the camera has drawn into it.
  if (!target_ || !target_->colorTexture) return;
  const std::shared_ptr<Texture>& picture = target_->colorTexture;
  if (Image* image = targetImage.Get(); image && image->texture != picture) image->texture = picture;
  if (MeshRenderer* screen = targetRenderer.Get();
      screen && (!screen->material || screen->material->texture != picture)) {
    // A copy of its own, so other meshes sharing the material do not show the film.
    auto own = screen->material ? std::make_shared<Material>(*screen->material) : std::make_shared<Material>();
    own->texture = picture;
    screen->material = std::move(own);
  }
}

// Does nothing unless playing. Enabling the component again does not resume the film; that takes a
// call to Play.
void VideoPlayer::OnDisable() { Pause(); }

}  // namespace ember
