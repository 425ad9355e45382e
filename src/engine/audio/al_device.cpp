/*
 * Opens an OpenAL device with a mixing context, for the machine's output or as a loopback that
 * renders into memory, and closes both on destruction. Open stores each handle as soon as it
 * exists, so an early return leaves the cleanup to the destructor. Open and Render both make the
 * context current through MakeCurrent.
 */
#include "engine/audio/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ember {

namespace {

// The header keeps the handles as void* and so needs no OpenAL include; these two cast them back.
ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

/// Linux lists its sound cards here; with none, opening the default device
/// only fills standard error with the sound libraries' complaints.
bool MachineHasNoSoundCard() {
  // With an error_code the check does not throw; a failed look counts as not Linux.
  std::error_code error;
  if (!std::filesystem::exists("/proc/self", error)) return false;  // not Linux: let the library decide
  std::ifstream cards("/proc/asound/cards");
  if (!cards) return true;  // no sound driver at all
  std::string first;
  std::getline(cards, first);
  return first.find("no soundcards") != std::string::npos;
}

}  // namespace

std::shared_ptr<AlDevice> AlDevice::Open(Kind kind, int sampleRate, std::string& failure) {
  std::shared_ptr<AlDevice> out(new AlDevice());
  out->kind_ = kind;
  out->sampleRate_ = sampleRate;
  ALCdevice* device = nullptr;
  if (kind == Kind::Loopback) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      failure = "the sound library has no loopback device";
      return nullptr;
    }
    // Extension functions are looked up at run time. A null result leaves device null and ends in
    // the failure below.
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    device = openLoopback ? openLoopback(nullptr) : nullptr;
  } else if (!MachineHasNoSoundCard()) {
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    failure = kind == Kind::Loopback ? "the loopback device did not open" : "no sound device";
    return nullptr;
  }
  out->device_ = device;
  // The output limiter is what keeps loud sums from clipping; ask for it on both kinds.
  std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (kind == Kind::Loopback) {
    // Render relies on this format: two floats for each frame.
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
  } else {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, sampleRate});
  }
  // The list is read as key and value pairs up to a zero, so this goes last.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    failure = "the sound device refused a mixing context";
    return nullptr;  // the destructor closes the device
  }
  out->context_ = context;
  out->MakeCurrent();
  // The device may run at another rate than the one asked for. Asked for 44100 and running at
  // 48000, SampleRate() gives 48000.
  ALCint frequency = sampleRate;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
  out->sampleRate_ = frequency;
  return out;
}

AlDevice::~AlDevice() {
  if (context_) {
    // A context must not be current when destroyed, and it has to go before its device. Another
    // device's current context is left alone.
    if (alcGetCurrentContext() == Context(context_)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
  }
  if (device_) alcCloseDevice(Device(device_));
}

void AlDevice::MakeCurrent() const {
  if (alcGetCurrentContext() != Context(context_)) alcMakeContextCurrent(Context(context_));
}

std::vector<float> AlDevice::Render(int frames) {
  // 512 frames give 1024 floats, and zero or fewer give an empty vector. An output device returns
  // silence of the full length.
  std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2, 0.0f);
  if (kind_ != Kind::Loopback || frames <= 0) return out;
  static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  MakeCurrent();
  if (render) render(Device(device_), out.data(), frames);
  return out;
}

}  // namespace ember
