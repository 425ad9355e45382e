#pragma once
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ember {

class Object;
class World;

/// Content that is asked for by name and is not there.
class ResourceError : public std::runtime_error {
 public:
  explicit ResourceError(const std::string& what) : std::runtime_error(what) {}
};

/// Builds an object tree under the given root; the root already carries the name.
using TemplateBuilder = std::function<void(Object& root)>;
/// Builds a whole scene into the world.
using SceneBuilder = std::function<void(World& world)>;

/// Templates by name.
class Templates {
 public:
  void Add(const std::string& name, TemplateBuilder builder) { builders_[name] = std::move(builder); }
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  const TemplateBuilder& Get(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw ResourceError("no template named '" + name + "'");
    return it->second;
  }

 private:
  std::unordered_map<std::string, TemplateBuilder> builders_;
};

/// Typed resources by name (meshes, clips, materials, pictures), made on first
/// use by their loader and kept until the world ends.
class Resources {
 public:
  template <class T>
  void Add(const std::string& name, std::function<std::shared_ptr<T>()> loader) {
    entries_[Key<T>(name)] = Entry{[loader] { return std::any(loader()); }, {}};
  }
  template <class T>
  void Put(const std::string& name, std::shared_ptr<T> value) {
    entries_[Key<T>(name)] = Entry{{}, std::any(std::move(value))};
  }
  template <class T>
  bool Has(const std::string& name) const {
    return entries_.count(Key<T>(name)) != 0;
  }
  template <class T>
  std::shared_ptr<T> Get(const std::string& name) {
    auto it = entries_.find(Key<T>(name));
    if (it == entries_.end()) throw ResourceError("no resource named '" + name + "' of type " + typeid(T).name());
    if (!it->second.value.has_value()) it->second.value = it->second.loader();
    auto value = std::any_cast<std::shared_ptr<T>>(it->second.value);
    if (!value) throw ResourceError("resource '" + name + "' failed to load");
    return value;
  }

 private:
  struct Entry {
    std::function<std::any()> loader;
    std::any value;
  };
  template <class T>
  static std::string Key(const std::string& name) {
    return std::string(typeid(T).name()) + "/" + name;
  }
  std::unordered_map<std::string, Entry> entries_;
};

/// The build list: scenes by name and index.
class SceneList {
 public:
  void Add(const std::string& name, SceneBuilder builder) { scenes_.push_back({name, std::move(builder)}); }
  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int Count() const { return static_cast<int>(scenes_.size()); }
  const std::string& Name(int index) const { return At(index).name; }
  const SceneBuilder& Builder(int index) const { return At(index).builder; }

 private:
  struct Scene {
    std::string name;
    SceneBuilder builder;
  };
  const Scene& At(int index) const {
    if (index < 0 || index >= Count()) throw ResourceError("no scene at build index " + std::to_string(index));
    return scenes_[static_cast<size_t>(index)];
  }
  std::vector<Scene> scenes_;
};

}  // namespace ember
