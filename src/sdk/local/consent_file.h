#pragma once
#include <filesystem>
#include <optional>

namespace ember::sdk {

/// The player's answer to the consent form, kept in the data folder as
/// consent.json: {"adsAllowed": true}. Outside the preference store on
/// purpose, so that resetting a game's progress does not ask again.
class ConsentFile {
 public:
  /// An empty path keeps the answer in memory only (tests).
  explicit ConsentFile(std::filesystem::path path = {}) : path_(std::move(path)) {}
  static std::filesystem::path In(const std::filesystem::path& dataDir) { return dataDir / "consent.json"; }

  /// The stored answer; none when absent or unreadable (a warning says which).
  std::optional<bool> Read() const;
  /// Replaces the file whole; false (with a warning) when it cannot be written.
  bool Write(bool adsAllowed) const;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ember::sdk
