#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace ember {

/// Every uniform any of the renderer's programs reads; locations are looked up
/// once, and a program without one gets -1, which GL ignores.
enum class U {
  Model,
  NormalMatrix,
  ViewProj,
  InvViewProj,
  CameraPos,
  Time,
  Sway,
  OutlineWidth,
  Color,
  Emission,
  Texture,
  HasTexture,
  FogColor,
  Fog,
  Additive,
  Ambient,
  SunDir,
  SunColor,
  MoonDir,
  MoonColor,
  LightCount,
  LightPos,
  LightColor,
  LightDir,
  ShadowMap,
  ShadowMatrix,
  Shadow,
  ShadowFade,
  SunOn,
  MoonOn,
  Day,
  Clouds,
  CloudSpeed,
  Stars,
  Discs,
  HorizonFog,
  Count
};

/// A linked GL program. Move-only; compile and link errors throw with the log.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const std::string& name, const std::string& defines, const char* vertex, const char* fragment);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return id_; }
  /// Drops the name without deleting it, when its context is already gone.
  void Forget() { id_ = 0; }
  GLint operator[](U u) const { return locations_[static_cast<size_t>(u)]; }

 private:
  GLuint id_ = 0;
  std::array<GLint, static_cast<size_t>(U::Count)> locations_{};
};

}  // namespace ember
