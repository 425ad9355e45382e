/*
 * Keeps one table of sound recipes and a process-wide bank of the clips made from them. The table
 * is built once, and a recipe's index in it is also the index of its clip in the bank, so the
 * order must stay fixed after that. RegisterSounds hands out loaders that ask the bank by index,
 * and BakeSounds lets a background thread fill the same entries ahead of time. Whichever side
 * reaches an entry first makes the clip under that entry's lock, and the other finds it ready.
 */
#include "content/sound/catalogue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "content/sound/animal_sounds.h"
#include "content/sound/level_sounds.h"
#include "content/sound/makers.h"
#include "content/sound/monster_voices.h"
#include "content/sound/vehicle_sounds.h"
#include "content/sound/workshop_sounds.h"
#include "engine/audio/speech.h"

namespace ember {

namespace {

using Mono = sound::Signal (*)();

std::function<std::shared_ptr<AudioClip>()> MonoClip(const std::string& name,
                                                     const std::function<sound::Signal()>& make) {
  // Name and make are captured by value because the recipe runs long after the arguments from
  // Build are gone.
  return [name, make] { return std::make_shared<AudioClip>(name, make(), sound::kRate, 1); };
}

std::function<std::shared_ptr<AudioClip>()> StereoClip(const std::string& name, sound::Stereo (*make)()) {
  return [name, make] {
    const sound::Stereo sound = make();
    return std::make_shared<AudioClip>(name, sound.left, sound.right, sound::kRate);
  };
}

/// A spoken line starts with the speech engine's pause of a quarter second or
/// more; a line said on cue starts on its first sound instead, a few
/// milliseconds of lead-in kept.
std::shared_ptr<AudioClip> WithoutLeadIn(std::shared_ptr<AudioClip> line) {
  if (!line) return line;
  const std::vector<float>& s = line->Samples();
  // If no sample reaches the threshold, heard is the end of the line and just the last 10 ms are
  // kept.
  const auto heard = std::find_if(s.begin(), s.end(), [](float v) { return std::fabs(v) >= 0.01f; });
  // Counted in samples of all channels together: at 22050 Hz, 220 for mono and 440 for stereo.
  const auto keep = static_cast<std::ptrdiff_t>(line->SampleRate() / 100) * line->Channels();  // 10 ms
  const auto from = std::distance(s.begin(), heard) > keep ? heard - keep : s.begin();
  if (from == s.begin()) return line;
  return std::make_shared<AudioClip>(line->Name(), std::vector<float>(from, s.end()), line->SampleRate(),
                                     line->Channels());
}

std::function<std::shared_ptr<AudioClip>()> Spoken(const std::string& name, const std::string& text) {
  // The speech engine is called when the clip is made, not while the table is built.
  return [name, text] { return WithoutLeadIn(Speech::Say(name, text)); };
}

std::vector<SoundRecipe> Build() {
  using namespace sound;
  std::vector<SoundRecipe> all;
  auto mono = [&](const char* name, Mono make) { all.push_back({name, MonoClip(name, make), false}); };
  auto variants = [&](const char* stem, Signal (*make)(uint32_t), uint32_t count) {
    for (uint32_t v = 0; v < count; ++v) {
      // The number is both the end of the name and the argument to make: "AxeChop" with a count of
      // 3 gives AxeChop0 to AxeChop2.
      std::string name = stem + std::to_string(v);
      all.push_back({name, MonoClip(name, [make, v] { return make(v); }), false});
    }
  };
  auto loop = [&](const char* name, Stereo (*make)()) { all.push_back({name, StereoClip(name, make), true}); };

  variants("FootstepEarth", FootstepEarth, 4);
  variants("FootstepGrass", FootstepGrass, 4);
  variants("AxeChop", AxeChop, 3);
  mono("TreeFall", TreeFall);
  mono("Swing", Swing);
  mono("Eat", Eat);
  mono("Splash", Splash);
  mono("FishingCast", FishingCast);
  mono("GunShot", GunShot);
  mono("Sizzle", Sizzle);
  mono("Death", Death);
  mono("DoorOpen", DoorOpen);
  mono("CarDoor", CarDoor);
  mono("EngineStart", EngineStart);
  AddVehicleSounds(all);
  AddWorkshopSounds(all);
  AddLevelSounds(all);
  all.push_back({"ObjectPut", MonoClip("ObjectPut", [] { return Thud(0.4f, 1700); }), false});
  all.push_back({"Put", MonoClip("Put", [] { return Thud(0.8f, 1710); }), false});
  all.push_back({"LogPick", MonoClip("LogPick", [] { return Thud(0.6f, 1720); }), false});

  mono("Click", Click);
  mono("PickUp", PickUp);
  mono("Craft", Craft);
  mono("Typing", Typing);
  mono("Buy", Buy);
  mono("Win", Win);
  mono("Lose", Lose);

  const size_t forestFrom = all.size();  // the woods' creatures and beds, to the music
  mono("OwlHoot", OwlHoot);
  mono("WolfHowl", WolfHowl);
  mono("MonsterApproach", MonsterApproach);
  mono("MonsterScream", MonsterScream);
  mono("RabbitHit", RabbitHit);
  AddMonsterSounds(all);
  AddAnimalSounds(all);
  loop("WindLoop", WindLoop);
  loop("ForestBirdsLoop", BirdsLoop);
  loop("NightCricketsLoop", CricketsLoop);
  loop("FireLoop", FireLoop);
  // Overwrites the modes of everything added since forestFrom, including what the two Add calls
  // put in, so a sound for other modes must not be added in between.
  for (size_t i = forestFrom; i < all.size(); ++i) all[i].modes = kForestSounds;
  mono("ZombieDeath", ZombieDeath);
  // Applies to the entry added last, so it must directly follow that line.
  all.back().modes = kCheckpointSounds;

  loop("MusicMenu", MenuMusic);
  loop("MusicDay", DayMusic);
  loop("MusicNight", NightMusic);
  all.back().modes = kForestSounds;  // only the forest has nights

  const auto spoken = [&](const char* name, const char* text, unsigned modes) {
    all.push_back({name, Spoken(name, text), false, modes});
  };
  spoken("VoiceFollowMe", "Follow me.", kCheckpointSounds);
  spoken("VoiceComeIn0", "Come in.", kCheckpointSounds);
  spoken("VoiceComeIn1", "Next, come in please.", kCheckpointSounds);
  spoken("VoiceChildHelp", "Help! Is anybody there? Please help me!", kForestSounds);
  spoken("VoiceScanHelp", "Point the scanner at them to check.", kCheckpointSounds);
  return all;
}

}  // namespace

unsigned SoundModeOf(const std::string& mode) {
  if (mode == "forest") return kForestSounds;
  if (mode == "checkpoint") return kCheckpointSounds;
  if (mode == "crime-scene") return kCrimeSceneSounds;
  if (mode == "garage") return kGarageSounds;
  if (mode == "ads-panel") return kAdsPanelSounds;
  return kEveryMode;
}

const std::vector<SoundRecipe>& SoundCatalogue() {
  static const std::vector<SoundRecipe> catalogue = Build();
  return catalogue;
}

namespace {

/// The clips of the running mode, each made at most once a process and shared
/// by every world after it: a return to the menu or a new game synthesises
/// nothing. Another mode's clips are not kept for it.
class SoundBank {
 public:
  // Calling SoundCatalogue here finishes the table before the bank, so at exit the bank goes first
  // and its baker can still read the table while it is being stopped.
  SoundBank() : entries_(SoundCatalogue().size()) {}
  ~SoundBank() { StopBaker(); }

  std::shared_ptr<AudioClip> Get(size_t index) {
    Entry& entry = entries_[index];
    std::lock_guard lock(entry.mutex);  // waits while the baker makes this one
    // A make that returns null leaves the entry empty, and the next request tries again.
    if (!entry.clip) entry.clip = SoundCatalogue()[index].make();
    return entry.clip;
  }

  void StartBaking(unsigned modes) {
    std::lock_guard lock(startMutex_);
    // A thread stays joinable after its work is done, so a repeated call returns here too. Once
    // WaitForBaker has joined it, the same call starts a new thread, which finds the clips there
    // and makes none.
    if (baker_.joinable() && modes == modes_) return;
    // The old baker must end before clips are dropped, or it could make one of them again;
    // assigning to a thread that is still joinable would also end the process.
    StopBaker();
    modes_ = modes;
    const std::vector<SoundRecipe>& catalogue = SoundCatalogue();
    // Going from forest (1) to checkpoint (2), a clip with modes 1 is dropped as 1 & 2 is 0, while
    // one for every mode stays.
    for (size_t i = 0; i < entries_.size(); ++i)
      if (!(catalogue[i].modes & modes)) {
        std::lock_guard entryLock(entries_[i].mutex);
        entries_[i].clip.reset();
      }
    baker_ = std::thread([this, modes, &catalogue] {
      for (size_t i = 0; i < entries_.size() && !stop_; ++i) {
        if (!(catalogue[i].modes & modes)) continue;
        Entry& entry = entries_[i];
        std::unique_lock lock(entry.mutex, std::try_to_lock);  // one the game asked for is being made already
        if (lock.owns_lock() && !entry.clip) entry.clip = catalogue[i].make();
      }
    });
  }

  void WaitForBaker() {
    // Held for the whole wait, so a StartBaking on another thread waits as well.
    std::lock_guard lock(startMutex_);
    if (baker_.joinable()) baker_.join();
  }

 private:
  void StopBaker() {
    // The baker looks at the flag between clips, so the join can last as long as the clip in hand
    // takes. The flag is cleared afterwards, or the next baker would stop at once.
    stop_ = true;
    if (baker_.joinable()) baker_.join();
    stop_ = false;
  }

  struct Entry {
    std::mutex mutex;
    std::shared_ptr<AudioClip> clip;
  };
  // Sized once in the constructor: an Entry holds a mutex and can't be moved, so the vector can't
  // grow.
  std::vector<Entry> entries_;
  std::mutex startMutex_;
  std::thread baker_;
  unsigned modes_ = 0;  // what the baker bakes
  std::atomic<bool> stop_{false};
};

SoundBank& Bank() {
  static SoundBank bank;
  return bank;
}

}  // namespace

void RegisterSounds(Resources& resources, unsigned modes) {
  const std::vector<SoundRecipe>& catalogue = SoundCatalogue();
  // Only the index is captured; no clip is made until the resource is asked for.
  for (size_t i = 0; i < catalogue.size(); ++i)
    if (catalogue[i].modes & modes) resources.Add<AudioClip>(catalogue[i].name, [i] { return Bank().Get(i); });
}

void BakeSounds(unsigned modes) { Bank().StartBaking(modes); }

void WaitForBakedSounds() { Bank().WaitForBaker(); }

}  // namespace ember
