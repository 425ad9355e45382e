#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_video.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace ember {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec4 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vFill = aFill;
  gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec4 vFill;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
  int shade = int(vFill.x + 0.5);
  vec4 color = vColor;
  if (shade == 3) {
    color.a *= texture(uTexture, vUv).r;
  } else {
    color *= texture(uTexture, vUv);
  }
  if (shade == 1 || shade == 2) {
    vec2 halfSize = vShape.xy;
    float radius = shade == 2 ? min(halfSize.x, halfSize.y) : min(vShape.z, min(halfSize.x, halfSize.y));
    float d = RoundedBox(vLocal, halfSize, radius);
    float aa = max(fwidth(d), 1e-3);
    float soft = shade == 1 ? vFill.z : 0.0;
    float coverage = soft > 0.0 ? 1.0 - smoothstep(-soft, soft, d) : clamp(0.5 - d / aa, 0.0, 1.0);
    if (vShape.w > 0.0) coverage *= clamp(0.5 + (d + vShape.w) / aa, 0.0, 1.0);
    if (shade == 2 && vFill.y < 0.9999) {
      // Angle clockwise from the top on a y-down screen.
      float angle = atan(vLocal.x, -vLocal.y) - vFill.z;
      angle *= vFill.w;
      float turn = fract(angle / 6.2831853 + 1.0);
      float arc = length(vLocal) * 6.2831853;
      float edge = min((vFill.y - turn) * arc, turn * arc + 0.5);
      coverage *= clamp(0.5 + edge, 0.0, 1.0);
    }
    color.a *= coverage;
  }
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("interface shader: ") + log);
  }
  return shader;
}

Camera* MainCamera(World& world, const Ref<Camera>& preferred) {
  if (Camera* c = preferred.Get(); c && c->IsActiveAndEnabled()) return c;
  // A single live main camera among the renderer's is found without a walk
  // over the whole scene, which would cost more than the canvas it draws.
  if (const Renderer* renderer = world.FindSystem<Renderer>())
    if (Camera* sole = renderer->SoleMainCamera()) return sole;
  Camera* first = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->Owner().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

/// The size of the default framebuffer, which the 3D view was drawn over. Input
/// hears of the window only through the platform's events, so its screen size
/// can lag or differ (pictures taken without them); the framebuffer cannot.
glm::ivec2 FramebufferSize(glm::vec2 fallback) {
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &w, &h);
  if (w <= 0 || h <= 0) return glm::ivec2(fallback);
  return {w, h};
}

/// The camera's viewport in framebuffer pixels from the bottom left, rounded as
/// the 3D renderer rounds it, so a board's depth meets the scene's pixel for pixel.
glm::ivec4 ViewRect(const Camera& camera, glm::ivec2 framebuffer) {
  return glm::ivec4(glm::round(camera.viewport * glm::vec4(framebuffer, framebuffer)));
}

}  // namespace

struct UiRenderer::Gpu {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0, white = 0, atlas = 0;
  GLint matrix = -1, sampler = -1;
  uint64_t atlasVersion = 0;
  struct Cached {
    std::weak_ptr<Texture> key;  // a dead texture's slot is dropped, never reused
    uint64_t version;
    GLuint id;
  };
  std::vector<Cached> textures;
  void* context = nullptr;

  ~Gpu() {
    if (SDL_GL_GetCurrentContext() != context) return;  // the context and its objects are gone
    for (auto& c : textures) glDeleteTextures(1, &c.id);
    glDeleteTextures(1, &white);  // the glyph page stays with the context, for the next world
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }

  void Create() {
    context = SDL_GL_GetCurrentContext();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("interface shader did not link");
    matrix = glGetUniformLocation(program, "uMatrix");
    sampler = glGetUniformLocation(program, "uTexture");

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = sizeof(UiVertex);
    auto attrib = [&](GLuint index, GLint count, GLenum type, GLboolean norm, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, count, type, norm, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attrib(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    attrib(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attrib(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
    attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
    attrib(5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, fill));
    glBindVertexArray(0);

    const uint8_t one[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, GL_RGBA8, GL_RGBA, one, false, false);
    atlas = SharedGlyphPage();
  }

  /// The glyph page's texture belongs to the GL context, as the page itself
  /// belongs to the process: a software rasteriser keeps the last texture it
  /// read alive until it draws again, so a fresh one for each world would
  /// stand beside the last one's while the next world loads. Each renderer
  /// uploads the page once, before its first glyph.
  static GLuint SharedGlyphPage() {
    static uint64_t generation = 0;
    static GLuint page = 0;
    if (generation != Window::ContextGeneration() || !page) {
      generation = Window::ContextGeneration();  // an old context took its page with it
      page = MakeTexture(GlyphAtlas::kSize, GlyphAtlas::kSize, GL_R8, GL_RED, nullptr, false, false);
    }
    return page;
  }

  static GLuint MakeTexture(int w, int h, GLint internal, GLenum format, const void* pixels, bool nearest,
                            bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
  }

  GLuint Bind(const UiTextureRef& ref) {
    if (ref.atlas) {
      GlyphAtlas& a = GlyphAtlas::Get();
      glBindTexture(GL_TEXTURE_2D, atlas);
      if (a.Version() != atlasVersion) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (a.Rows() > 0)
          glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, a.Rows(), GL_RED, GL_UNSIGNED_BYTE,
                          a.Pixels().data());
        atlasVersion = a.Version();
      }
      return atlas;
    }
    if (!ref.texture) {
      glBindTexture(GL_TEXTURE_2D, white);
      return white;
    }
    const Texture& t = *ref.texture;
    if (t.gpu && t.gpu->external) {
      // A render target's picture lives on the GPU only: sample it where it is drawn.
      glBindTexture(GL_TEXTURE_2D, t.gpu->id);
      return t.gpu->id;
    }
    for (Cached& c : textures)
      if (c.key.lock() == ref.texture) {
        glBindTexture(GL_TEXTURE_2D, c.id);
        if (c.version != t.Version()) {
          // Texture rows run bottom-up, as GL expects.
          glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
          glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       t.Pixels().data());
          c.version = t.Version();
        }
        return c.id;
      }
    const GLuint id =
        MakeTexture(t.Width(), t.Height(), GL_RGBA8, GL_RGBA, t.Pixels().data(), t.filterNearest, t.repeat);
    textures.push_back({ref.texture, t.Version(), id});
    return id;
  }
};

UiRenderer::UiRenderer(World& world) : System(world) {}
UiRenderer::~UiRenderer() = default;

void UiRenderer::Shutdown() { gpu_.reset(); }

const UiMesh& UiRenderer::BuildMesh() {
  World& world = GetWorld();
  GlyphAtlas& atlas = GlyphAtlas::Get();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = atlas.Generation();
    mesh_.Clear();
    std::vector<Graphic*> graphics;
    const std::vector<Canvas*> canvases = world.Get<Ui>().Canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
      mesh_.canvas = static_cast<int>(i);
      graphics.clear();
      Ui::CollectGraphics(*canvases[i], graphics);
      for (Graphic* g : graphics) {
        const UiRect* rect = g->GetComponent<UiRect>();
        if (!rect) continue;
        rect->DrawMapping(mesh_.scale, mesh_.offset);
        mesh_.tint = rect->InheritedTint();
        const ScreenRect layout = rect->LayoutRect();
        const float px = rect->CanvasScale();
        world.Call(*g, [&] { g->Build(mesh_, layout, px); });
      }
    }
    // A full atlas started over mid-way: glyphs placed before are stale.
    if (atlas.Generation() == generation) break;
  }
  return mesh_;
}

void UiRenderer::Render() {
  drawnQuads_ = 0;
  if (!SDL_GL_GetCurrentContext()) return;  // headless
  World& world = GetWorld();
  const std::vector<Canvas*> canvases = world.Get<Ui>().Canvases();
  if (canvases.empty()) return;
  BuildMesh();
  if (mesh_.Batches().empty()) return;
  if (gpu_ && gpu_->context != SDL_GL_GetCurrentContext()) gpu_.reset();
  if (!gpu_) {
    if (failed_) return;
    try {
      gpu_ = std::make_unique<Gpu>();
      gpu_->Create();
    } catch (const std::exception& error) {
      // Said once; the game plays on without its interface drawn.
      Log::Error("{}", error.what());
      gpu_.reset();
      failed_ = true;
      return;
    }
  }
  Gpu& gpu = *gpu_;
  std::erase_if(gpu.textures, [](Gpu::Cached& c) {
    if (!c.key.expired()) return false;
    glDeleteTextures(1, &c.id);
    return true;
  });
  // Screen canvases lay out in Input's units, where touches land; they are
  // stretched over the whole framebuffer.
  const glm::vec2 screen = world.Get<Input>().ScreenSize();
  const glm::ivec2 framebuffer = FramebufferSize(screen);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(gpu.program);
  glUniform1i(gpu.sampler, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.Vertices().size() * sizeof(UiVertex)),
               mesh_.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.Indices().size() * sizeof(uint32_t)),
               mesh_.Indices().data(), GL_STREAM_DRAW);

  const glm::mat4 screenMatrix = glm::ortho(0.0f, screen.x, screen.y, 0.0f, -1.0f, 1.0f);
  int current = -1;
  bool skip = false;  // a world canvas with no camera to see it
  for (const UiMesh::Batch& batch : mesh_.Batches()) {
    if (batch.canvas != current) {
      current = batch.canvas;
      skip = false;
      const Canvas& canvas = *canvases[static_cast<size_t>(current)];
      glm::mat4 m = screenMatrix;
      glm::ivec4 rect(0, 0, framebuffer);
      if (canvas.space == Canvas::Space::World) {
        Camera* camera = MainCamera(world, canvas.camera);
        if (camera) rect = ViewRect(*camera, framebuffer);
        skip = camera == nullptr || rect.z <= 0 || rect.w <= 0;
        if (skip) continue;
        const float aspect = static_cast<float>(rect.z) / static_cast<float>(rect.w);
        m = camera->ProjectionMatrix(aspect) * camera->ViewMatrix() * canvas.UnitsToWorld(camera);
        glEnable(GL_DEPTH_TEST);  // hidden behind trees like anything else
        glDepthFunc(GL_LEQUAL);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      glViewport(rect.x, rect.y, rect.z, rect.w);
      glUniformMatrix4fv(gpu.matrix, 1, GL_FALSE, glm::value_ptr(m));
    }
    if (skip) continue;
    gpu.Bind(batch.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
    drawnQuads_ += batch.indexCount / 6;
  }
  // Leave GL as the world's renderer leaves it for whoever draws next.
  glBindVertexArray(0);
  glUseProgram(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
}

}  // namespace ember
