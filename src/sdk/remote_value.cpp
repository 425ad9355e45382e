#include <algorithm>
#include <cctype>
#include <charconv>

#include "sdk/remote_config.h"

namespace ember::sdk {

double RemoteValue::AsDouble() const {
  // from_chars ignores the locale: "12.9" reads the same everywhere.
  std::string_view text = text_;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return 0;
  return value;
}

bool RemoteValue::AsBool() const {
  std::string lower = text_;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "yes" || lower == "on") return true;
  return AsDouble() != 0;
}

}  // namespace ember::sdk
