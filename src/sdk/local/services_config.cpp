/*
 * Turns the text of services.json into a ServicesConfig. ParseServicesConfig first builds the JSON
 * tree, then Read walks it with one Reader per object, each filling in fields of a config that
 * starts out with the defaults. A wrong type throws FieldError from any depth, which
 * ParseServicesConfig catches to return plain defaults instead of a half-filled config. Unknown
 * keys only cause a warning.
 */
#include "sdk/local/services_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/local/json_place.h"

namespace ember::sdk {
namespace {

using Json = nlohmann::json;

/// A field of the wrong type; `what` names it by its path in the file.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Walks one object of the file, checking the type of every field it reads
/// and warning once about any key it does not know (usually a typo).
class Reader {
 public:
  // Rejects anything but an object, so a null or a list under "ads" is reported as "ads should be
  // an object". Every key starts out as unknown until Find is asked for it.
  Reader(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
    if (!json_.is_object()) throw FieldError(fmt::format("{} should be an object", Where()));
    for (const auto& [key, value] : json_.items()) known_[key] = false;
  }
  // The warnings come when the Reader goes out of scope, so all known keys have to be read before
  // then.
  ~Reader() {
    for (const auto& [key, used] : known_)
      if (!used) Log::Warning("services.json: unknown field {}", Name(key));
  }

  // Like the other readers below, leaves out untouched when the key is absent; that is how the
  // struct's defaults survive.
  void Bool(const char* key, bool& out) {
    if (const Json* v = Find(key)) {
      if (!v->is_boolean()) throw FieldError(fmt::format("{} should be true or false", Name(key)));
      out = v->get<bool>();
    }
  }
  void Number(const char* key, float& out) {
    if (const Json* v = Find(key)) {
      if (!v->is_number()) throw FieldError(fmt::format("{} should be a number", Name(key)));
      out = v->get<float>();
    }
  }
  void Fetch(const char* key, FetchOutcome& out) {
    if (const Json* v = Find(key)) {
      std::string text = v->is_string() ? v->get<std::string>() : "";
      if (text == "success")
        out = FetchOutcome::Success;
      else if (text == "failure")
        out = FetchOutcome::Failure;
      else if (text == "throttled")
        out = FetchOutcome::Throttled;
      else
        throw FieldError(fmt::format("{} should be \"success\", \"failure\" or \"throttled\"", Name(key)));
    }
  }
  /// Remote values: strings stay as they are, numbers and booleans keep their
  /// JSON spelling, objects and arrays their compact JSON text.
  void Values(const char* key, std::map<std::string, std::string>& out) {
    if (const Json* v = Find(key)) {
      if (!v->is_object()) throw FieldError(fmt::format("{} should be an object", Name(key)));
      for (const auto& [name, value] : v->items()) {
        // A null has no text to serve, so it counts as an error, not as an empty value.
        if (value.is_null()) throw FieldError(fmt::format("{}.{} has no value", Name(key), name));
        out[name] = value.is_string() ? value.get<std::string>() : value.dump();
      }
    }
  }
  // Marks the key as known but doesn't check its type; the Reader built on the result does that.
  const Json* Object(const char* key) { return Find(key); }
  // Joins the path with dots: "fetch" inside "remoteConfig" becomes "remoteConfig.fetch", while a
  // top-level key stays bare.
  std::string Name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

 private:
  const Json* Find(const char* key) {
    auto it = json_.find(key);
    if (it == json_.end()) return nullptr;
    // Marked on lookup, before the type is checked, so a recognised key isn't also called unknown.
    known_[key] = true;
    return &*it;
  }
  std::string Where() const { return path_.empty() ? "the file" : path_; }

  // A reference, so the parsed tree must outlive the Reader.
  const Json& json_;
  std::string path_;
  std::map<std::string, bool> known_;
};

// Serves both remote configurations. Passing the parent's full name down makes errors read like
// "secondAnalytics.remote.fetch".
void ReadRemote(Reader& parent, const char* key, RemoteServiceConfig& out) {
  const Json* json = parent.Object(key);
  if (!json) return;
  Reader r(*json, parent.Name(key));
  r.Fetch("fetch", out.fetch);
  r.Number("throttleSeconds", out.throttleSeconds);
  r.Values("values", out.values);
}

ServicesConfig Read(const Json& json) {
  ServicesConfig config;
  // Stays in scope to the end, so its check for unknown keys runs after every section has been
  // looked up.
  Reader root(json, "");
  root.Bool("noNetwork", config.noNetwork);
  if (const Json* ads = root.Object("ads")) {
    Reader r(*ads, "ads");
    r.Bool("noFill", config.ads.noFill);
    r.Bool("failDisplay", config.ads.failDisplay);
    r.Bool("failStartUp", config.ads.failStartUp);
    r.Bool("consentRequired", config.ads.consentRequired);
  }
  if (const Json* store = root.Object("store")) {
    Reader r(*store, "store");
    r.Bool("failStartUp", config.store.failStartUp);
    r.Bool("failPurchase", config.store.failPurchase);
  }
  if (const Json* analytics = root.Object("analytics")) {
    Reader r(*analytics, "analytics");
    r.Bool("failStartUp", config.analytics.failStartUp);
  }
  ReadRemote(root, "remoteConfig", config.remoteConfig);
  if (const Json* second = root.Object("secondAnalytics")) {
    Reader r(*second, "secondAnalytics");
    r.Bool("failStartUp", config.secondAnalytics.failStartUp);
    ReadRemote(r, "remote", config.secondAnalytics.remote);
  }
  return config;
}

/// The parser's own words, without its code and its (byte-based) place.
std::string Reason(std::string_view what) {
  size_t at = what.find(" at line ");
  size_t colon = at == std::string_view::npos ? at : what.find(": ", at);
  if (colon == std::string_view::npos) return std::string(what);
  return std::string(what.substr(colon + 2));
}

}  // namespace

ServicesConfig ParseServicesConfig(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser reports a byte offset, which is turned into a line and column of the original
    // text.
    auto [line, column] = ParseErrorPlace(text, error.byte);
    Log::Error("services.json: malformed at line {}, column {} ({}); the default services serve", line, column,
               Reason(error.what()));
    return {};
  }
  try {
    return Read(json);
  } catch (const FieldError& error) {
    Log::Error("services.json: {}; the default services serve", error.what());
    // Fields read before the faulty one are discarded too, so one wrong type resets the whole
    // configuration.
    return {};
  }
}

ServicesConfig LoadServicesConfig(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk, so the parser's offsets match the file.
  std::ifstream file(path, std::ios::binary);
  // Only a file that can't be opened is silent; an empty one goes to the parser and is logged as
  // malformed.
  if (!file) return {};
  std::stringstream text;
  text << file.rdbuf();
  return ParseServicesConfig(text.str());
}

std::string ServicesConfigPath(const std::string& dataDir) { return dataDir + "/services.json"; }

}  // namespace ember::sdk
