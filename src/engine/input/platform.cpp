/*
 * Translates SDL's event queue into calls on the world and its Input system, and carries Input's
 * wishes for pointer capture and text entry back to SDL. PumpEvents drains the queue first,
 * injecting touches, keys and text that wait for Input's next BeginFrame, and then compares what
 * Input wants with what SDL was last told. That last-told state, along with what the left button
 * is currently playing, lives in one static State that outlasts each pump. Post works the other
 * way, building SDL events that a later pump reads as if a device had sent them.
 */
#include "engine/input/platform.h"

#include <SDL2/SDL.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/sdl_keys.h"

namespace ember::Platform {
namespace {

// Gives zero for an unknown window. When SDL reports no drawable size, the window size stands in
// for it, which treats one window unit as one pixel.
glm::vec2 DrawableSize(uint32_t windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return glm::vec2(0);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
  return glm::vec2(w, h);
}

/// Window coordinates to drawable pixels (they differ on high-density screens).
glm::vec2 ToPixels(uint32_t windowId, glm::vec2 point) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // Without a window there is no scale to work out, so the point passes through unchanged. Events
  // made by Post leave the window id at zero and take this path.
  if (!window) return point;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const glm::vec2 drawable = DrawableSize(windowId);
  if (w <= 0 || h <= 0) return point;
  // In an 800 by 600 window with a 1600 by 1200 drawable, the point 100, 50 becomes 200, 100.
  return point * drawable / glm::vec2(w, h);
}

// Kept between pumps because a press and its release can arrive in different frames, and the
// release must end whatever the press began.
struct State {
  bool captured = false;
  bool textInput = false;
  bool mouseDown = false;  // the left button plays a finger
  bool leftKey = false;    // the left button went down while captured
  bool sizeKnown = false;
};
State& Current() {
  static State state;
  return state;
}

void HandleWindowEvent(World& world, Input& input, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      input.SetScreenSize(DrawableSize(e.windowID));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!world.Focused()) world.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (world.Focused()) world.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      world.RequestQuit();
      break;
    default:
      break;
  }
}

}  // namespace

std::string Init() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return SDL_GetError();
  return {};
}

void Post(const DeviceEvent& d) {
  using Kind = DeviceEvent::Kind;
  // Zeroed so that fields not set below hold plain defaults; a stray key repeat flag, for one,
  // would make the pump drop the event.
  SDL_Event e{};
  switch (d.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      e.type = d.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = d.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      // The pump maps this scancode back to a key. A key without a scancode, such as a mouse
      // button, becomes the unknown code and is dropped there.
      e.key.keysym.scancode = ScancodeFromKey(d.key);
      break;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
      e.type = d.kind == Kind::FingerDown   ? SDL_FINGERDOWN
               : d.kind == Kind::FingerMove ? SDL_FINGERMOTION
                                            : SDL_FINGERUP;
      e.tfinger.fingerId = d.finger;
      e.tfinger.x = d.position.x;
      e.tfinger.y = d.position.y;
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      e.type = d.kind == Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = d.key == Key::MouseRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
      e.button.state = d.kind == Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(d.position.x);
      e.button.y = static_cast<int>(d.position.y);
      break;
    case Kind::MouseMove:
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<int>(d.position.x);
      e.motion.y = static_cast<int>(d.position.y);
      e.motion.xrel = static_cast<int>(d.delta.x);
      e.motion.yrel = static_cast<int>(d.delta.y);
      break;
    case Kind::Text:
      e.type = SDL_TEXTINPUT;
      // Text longer than the event's fixed buffer is cut to fit, with the terminating zero kept.
      SDL_strlcpy(e.text.text, d.text.c_str(), sizeof(e.text.text));
      break;
    case Kind::FocusLost:
    case Kind::FocusGained:
      e.type = SDL_WINDOWEVENT;
      e.window.event = d.kind == Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case Kind::Background:
      e.type = SDL_APP_DIDENTERBACKGROUND;
      break;
    case Kind::Foreground:
      e.type = SDL_APP_DIDENTERFOREGROUND;
      break;
    case Kind::Quit:
      e.type = SDL_QUIT;
      break;
  }
  SDL_PushEvent(&e);
}

void PumpEvents(World& world) {
  Input& input = world.Get<Input>();
  State& state = Current();
  // The flag stays false until a window is current, so each pump tries again; after that, size
  // changes come from window events.
  if (!state.sizeKnown) {
    // The window was made before the first pump: take its size once.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
      input.SetScreenSize(DrawableSize(SDL_GetWindowID(window)));
      state.sizeKnown = true;
    }
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        world.RequestQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        // The "will" and "did" events both lead here, and once the world is paused the second one
        // does nothing.
        if (!world.Paused()) world.SetPaused(true);
        break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        if (world.Paused()) world.SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(world, input, e.window);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const Key key = KeyFromScancode(e.key.keysym.scancode);
        // Keys the game does not read and SDL's auto-repeats stop here, so holding a key injects a
        // single down.
        if (key == Key::None || e.key.repeat) break;
        if (e.type == SDL_KEYDOWN)
          input.InjectKeyDown(key);
        else
          input.InjectKeyUp(key);
        break;
      }
      case SDL_TEXTINPUT:
        input.InjectText(e.text.text);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Fingers report 0..1 of the window.
        const glm::vec2 p = glm::vec2(e.tfinger.x, e.tfinger.y) * input.ScreenSize();
        const auto id = static_cast<int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) input.InjectTouchDown(id, p);
        if (e.type == SDL_FINGERMOTION) input.InjectTouchMove(id, p);
        if (e.type == SDL_FINGERUP) input.InjectTouchUp(id, p);
        break;
      }
      case SDL_MOUSEMOTION:
        // SDL marks mouse events it made from fingers with this id; the finger events already
        // cover them.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Captured motion is relative and drives the look. Otherwise motion counts only while the
        // button plays a finger, so a hovering mouse produces no touch.
        if (state.captured)
          input.InjectMouseDelta(ToPixels(e.motion.windowID, glm::vec2(e.motion.xrel, e.motion.yrel)));
        else if (state.mouseDown)
          input.InjectTouchMove(kMouseTouchId, ToPixels(e.motion.windowID, glm::vec2(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // The right button is a key whether or not the pointer is captured, and never acts as a
        // finger.
        if (e.button.button == SDL_BUTTON_RIGHT) {
          down ? input.InjectKeyDown(Key::MouseRight) : input.InjectKeyUp(Key::MouseRight);
          break;
        }
        if (e.button.button != SDL_BUTTON_LEFT) break;
        const glm::vec2 p = ToPixels(e.button.windowID, glm::vec2(e.button.x, e.button.y));
        // The capture state at the press decides between key and finger. The release goes by what
        // the press began, so a click that started while captured still ends as a key up if the
        // pointer was freed in between.
        if (down && state.captured) {
          state.leftKey = true;
          input.InjectKeyDown(Key::MouseLeft);
        } else if (down) {
          state.mouseDown = true;
          input.InjectTouchDown(kMouseTouchId, p);
        } else if (state.leftKey) {
          state.leftKey = false;
          input.InjectKeyUp(Key::MouseLeft);
        } else if (state.mouseDown) {
          state.mouseDown = false;
          input.InjectTouchUp(kMouseTouchId, p);
        }
        break;
      }
      default:
        break;
    }
  }

  // Asked after the drain, because PointerCaptured depends on the world's focus, which the events
  // above may have changed.
  const bool capture = input.PointerCaptured();
  if (capture != state.captured) {
    if (capture && state.mouseDown) {
      // The finger the mouse was playing ends where it is.
      state.mouseDown = false;
      // With mouseDown already cleared, the button's later release injects nothing, so no touch up
      // follows the cancel.
      input.InjectTouchCancel(kMouseTouchId);
    }
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    // Events of this batch were read under the old capture state; the new one applies from the
    // next pump.
    state.captured = capture;
  }
  // Remembering the last value means SDL is told to start or stop once per change, not on each
  // pump.
  if (input.TextInputActive() != state.textInput) {
    state.textInput = input.TextInputActive();
    if (state.textInput)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

}  // namespace ember::Platform
