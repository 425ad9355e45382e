#pragma once

namespace ember::shaders {

/// GLSL ES 3.00 bodies; programs prepend the version line and their #defines
/// (LIT, UNLIT, WATER, FOLIAGE, SHADOW_CASTER, OUTLINE).
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace ember::shaders
