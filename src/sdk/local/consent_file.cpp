/*
 * Reads and writes the player's consent answer as a small JSON file, treating whatever it cannot
 * understand as no answer, so that the question is put again.
 */
#include "sdk/local/consent_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace ember::sdk {

std::optional<bool> ConsentFile::Read() const {
  if (path_.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return std::nullopt;
  std::ifstream in(path_);
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
  // at the warning below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_object() && json.contains("adsAllowed") && json["adsAllowed"].is_boolean())
    return json["adsAllowed"].get<bool>();
  Log::Warning("{}: not a consent answer; the player will be asked again", path_.string());
  return std::nullopt;
}

bool ConsentFile::Write(bool adsAllowed) const {
  if (path_.empty()) return true;
  std::error_code error;
  // A failure here shows up below, when the temporary file cannot be opened in a missing folder.
  std::filesystem::create_directories(path_.parent_path(), error);
  // Written beside and renamed over, so a crash never leaves half a file.
  const std::filesystem::path temporary = path_.string() + ".new";
  {
    // The stream closes at the end of this block, before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << nlohmann::json{{"adsAllowed", adsAllowed}}.dump(2) << '\n';
    if (!out) {
      Log::Warning("{}: cannot keep the consent answer", path_.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    Log::Warning("{}: cannot keep the consent answer: {}", path_.string(), error.message());
    return false;
  }
  return true;
}

}  // namespace ember::sdk
