/*
 * Keeps typed values in memory and carries changes to the store in batches. Setting and deleting
 * touch only memory: values_ is what readers see at once, while changes_ and deleteAll_ record
 * what the file still lacks. Flush commits that pending set and clears it only on success, so a
 * failed commit can be repeated whole. EndFrame decides when the next try is due, and TryOpen
 * brings the store up whenever it is closed.
 */
#include "engine/prefs/prefs.h"

#include <chrono>

#include "engine/core/log.h"

namespace ember {

Prefs::~Prefs() {
  if (Dirty() && store_.IsOpen()) store_.Commit(deleteAll_, changes_);
}

uint64_t Prefs::Fingerprint(const std::map<std::string, PrefValue>& values) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  auto mix = [&hash](const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      hash ^= static_cast<const unsigned char*>(data)[i];
      hash *= 1099511628211ull;
    }
  };
  // The map iterates in key order, so the order in which values were set does not affect the
  // result.
  for (const auto& [key, value] : values) {
    mix(key.data(), key.size() + 1);  // with its terminator, so "ab"+"c" differs from "a"+"bc"
    const unsigned char type = static_cast<unsigned char>(value.index());
    // The type is mixed in because int 0 and float 0 have the same bytes and would otherwise hash
    // alike.
    mix(&type, 1);
    if (const int* i = std::get_if<int>(&value)) mix(i, sizeof *i);
    if (const float* f = std::get_if<float>(&value)) mix(f, sizeof *f);
    if (const std::string* s = std::get_if<std::string>(&value)) mix(s->data(), s->size());
  }
  return hash;
}

std::filesystem::path Prefs::PathFor(const std::filesystem::path& dataDir, const std::string& mode) {
  return dataDir / mode / "prefs.db";
}

void Prefs::Open(std::filesystem::path path) {
  // On the first Open path_ is empty, so earlier changes stay pending for the new store. On a
  // switch, Flush has to run while path_ still names the old one.
  if (!path_.empty() && path != path_) {
    // Another store (another mode): what was read or changed belongs to the old one.
    Flush();
    store_.Close();
    values_.clear();
    changes_.clear();
    deleteAll_ = false;
  }
  path_ = std::move(path);
  givenUp_ = false;
  failing_ = false;
  TryOpen();
}

bool Prefs::TryOpen() {
  if (store_.IsOpen()) return true;
  if (path_.empty() || givenUp_) return false;
  std::map<std::string, PrefValue> loaded;
  StoreResult result = store_.Open(path_, loaded);
  if (result == StoreResult::Damaged) {
    SetAside();
    if (givenUp_) return false;
    // The store reads the rows before its integrity check, so a damaged file may already have put
    // some in here.
    loaded.clear();
    result = store_.Open(path_, loaded);
  }
  if (result == StoreResult::Ok) {
    Merge(loaded);
    return true;
  }
  // A folder that takes no writes may still hold the values of the last run.
  if (!failing_ && store_.OpenReadOnly(path_, loaded) == StoreResult::Ok) Merge(loaded);
  // This sets failing_, which also keeps later retries from reading the file again through the
  // read-only way.
  Failed(result);
  return false;
}

// Pending changes win over the file: if it holds 5 and the game has set 8, 8 stays. A key deleted
// meanwhile has an empty entry in changes_, so it does not come back either.
void Prefs::Merge(std::map<std::string, PrefValue>& loaded) {
  if (deleteAll_) return;  // the player already cleared everything since the game started
  for (auto& [key, value] : loaded)
    if (!changes_.count(key)) values_[key] = std::move(value);
}

void Prefs::SetAside() {
  std::string reason = store_.LastMessage();
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  std::filesystem::path aside = path_;
  aside += ".damaged-" + std::to_string(stamp.count());
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  if (error) {
    // Stops TryOpen and Flush from touching the file until Open is called again.
    givenUp_ = true;
    Log::Warning(
        "preferences file {} is damaged ({}) and could not be moved aside ({}); it is left as it is and "
        "nothing is saved until the game starts again",
        path_.string(), reason, error.message());
    return;
  }
  // The journal belongs to the damaged file; it goes with it.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = path_;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    if (std::filesystem::exists(side)) std::filesystem::rename(side, sideAside, error);
  }
  Log::Warning("preferences file {} is damaged ({}); moved it to {} and starting with default preferences",
               path_.string(), reason, aside.filename().string());
}

void Prefs::Failed(StoreResult result) {
  if (failing_) return;
  failing_ = true;
  if (result == StoreResult::Busy)
    Log::Warning("preferences file {} is busy: another copy of the game holds it; playing on and trying again",
                 path_.string());
  else
    Log::Warning("cannot save preferences to {} ({}); playing on and trying again", path_.string(),
                 store_.LastMessage());
}

void Prefs::Write(const std::string& key, PrefValue value) {
  values_[key] = value;
  changes_[key] = std::move(value);
}

void Prefs::DeleteKey(const std::string& key) {
  if (!values_.erase(key) && !changes_.count(key)) return;
  changes_[key] = std::nullopt;
}

void Prefs::DeleteAll() {
  values_.clear();
  // Earlier writes are dropped, but later ones survive, since a commit empties the table before it
  // applies changes_.
  changes_.clear();
  deleteAll_ = true;
}

void Prefs::Flush() {
  if (!Dirty() || path_.empty() || givenUp_) return;
  // Set before the attempt, so failed tries are spaced out as well.
  lastAttempt_ = Now();
  if (!TryOpen()) return;
  if (commitWatch) commitWatch(false);
  StoreResult result = store_.Commit(deleteAll_, changes_);
  // After Busy the connection is kept for the next try; the pending changes stay in both cases.
  if (result != StoreResult::Ok) {
    // A file that broke under us is set aside at the next open.
    if (result != StoreResult::Busy) store_.Close();
    Failed(result);
    return;
  }
  changes_.clear();
  deleteAll_ = false;
  ++commits_;
  if (commitWatch) commitWatch(true);
  if (failing_) Log::Info("preferences are being saved again to {}", path_.string());
  failing_ = false;
}

void Prefs::EndFrame() {
  if (!Dirty()) return;
  double wait = failing_ ? kRetryInterval : kCommitInterval;
  // With a commit at 10.0, a change at 10.1 waits until 10.25. The small tolerance keeps rounding
  // from costing one more frame, and the very low starting value of lastAttempt_ lets the first
  // change go out in its own frame.
  if (Now() - lastAttempt_ >= wait - 1e-9) Flush();
}

}  // namespace ember
