#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"

namespace ember {

/// The player's preferences: typed values in memory, backed by one SQLite file.
/// What a frame changes is committed together (related keys never disagree), at
/// most four times a second and at once on pause, focus loss, scene change and
/// quit. A damaged file is moved aside, never overwritten; when writing fails the
/// game plays on with what it has in memory, warns once, and tries again.
class Prefs : public System {
 public:
  using System::System;
  ~Prefs() override;

  static constexpr double kCommitInterval = 0.25;  // real seconds between commits at most
  static constexpr double kRetryInterval = 1.0;    // real seconds between tries of a failing store

  /// DATA_DIR/MODE/prefs.db
  static std::filesystem::path PathFor(const std::filesystem::path& dataDir, const std::string& mode);
  /// Opens the store at `path` and reads it; values set before the first Open keep
  /// theirs. Opening another path saves and forgets the old store's values.
  void Open(std::filesystem::path path);
  const std::filesystem::path& Path() const { return path_; }
  /// True once values can reach the file.
  bool Writable() const { return store_.IsOpen(); }

  int GetInt(const std::string& key, int fallback = 0) const { return Read<int>(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Read<float>(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const {
    return Read<std::string>(key, fallback);
  }
  void SetInt(const std::string& key, int value) { Write(key, value); }
  void SetFloat(const std::string& key, float value) { Write(key, value); }
  void SetString(const std::string& key, std::string value) { Write(key, std::move(value)); }
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  /// Every key held, in order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
  }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Changes are committed at the end of the frame anyway; this costs nothing
  /// and exists so that callers can say they want them kept.
  void Save() {}
  /// Commits now, whatever the time; the hooks below use it.
  void Flush();
  bool Dirty() const { return deleteAll_ || !changes_.empty(); }
  /// Transactions that reached the file, for tests and the bench.
  int CommitCount() const { return commits_; }
  /// Every value held, as the game sees it now.
  const std::map<std::string, PrefValue>& Values() const { return values_; }
  /// A fingerprint of a set of values: equal sets give equal numbers, on any run.
  static uint64_t Fingerprint(const std::map<std::string, PrefValue>& values);
  /// Told just before each commit of a running game (false) and once it has
  /// reached the file (true), for the tools that check what a killed game leaves.
  std::function<void(bool reached)> commitWatch;

  void EndFrame() override;
  void Paused(bool paused) override {
    if (paused) Flush();
  }
  void FocusChanged(bool focused) override {
    if (!focused) Flush();
  }
  void SceneUnloaded() override { Flush(); }
  void Shutdown() override { Flush(); }

 private:
  template <class T>
  T Read(const std::string& key, const T& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  void Write(const std::string& key, PrefValue value);
  bool TryOpen();
  void SetAside();
  void Merge(std::map<std::string, PrefValue>& loaded);
  void Failed(StoreResult result);
  double Now() const { return GetWorld().time.unscaledTime; }

  std::filesystem::path path_;
  PrefsStore store_;
  std::map<std::string, PrefValue> values_;
  std::map<std::string, std::optional<PrefValue>> changes_;  // empty optional: deleted
  bool deleteAll_ = false;
  bool givenUp_ = false;  // the file is damaged and could not be moved: never write it
  bool failing_ = false;  // warned; quiet until a commit succeeds again
  double lastAttempt_ = -1e9;
  int commits_ = 0;
};

}  // namespace ember
