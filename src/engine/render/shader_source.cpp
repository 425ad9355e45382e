/*
 * Holds the GLSL text for two pairs of shaders, one for surfaces and one for the sky, with
 * preprocessor defines cutting the surface pair into its variants. The surface vertex stage moves
 * each point in world space and hands on position, normal, colour and shadow coordinates; the
 * fragment stage turns them into base colour, then light, then fog. The sky pair shares only a
 * clip-space point and works the rest out per pixel. Names and types of the values passed between
 * stages must agree within a pair, and uniform names are shared with the C++ side, so rename in
 * both places.
 */
#include "engine/render/shader_source.h"

namespace ember::shaders {

// Every displacement happens in world space before projection, so lighting, fog and shadow lookup
// see the moved point, though the normal is not recomputed for sway or waves. Sway grows with
// aHeight and is clamped at zero, keeping the base still: 0.03 of sway at height 2 swings 0.06 m
// on x and 0.036 m on z. Waves add at most 0.04 m either way. The outline widens with distance to
// hold its width on screen: 0.002 at 10 m pushes 0.02 m. It normalises aSmoothNormal, which must
// therefore not be zero.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aHeight;
layout(location = 5) in vec3 aSmoothNormal;

// The depth pass and the shading pass must land on the same depths exactly.
invariant gl_Position;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uTime;
uniform vec2 uSway;          // metres of sway per metre of height, cycles per second
uniform float uOutlineWidth; // metres per metre of distance
uniform mat4 uShadowMatrix;

out vec3 vWorld;
out vec3 vShadow;            // the sun's shadow map coordinates (linear: the map is orthographic)
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;

void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
#ifdef FOLIAGE
  float h = max(aHeight, 0.0);
  float phase = dot(world.xz, vec2(0.37, 0.23));
  float t = uTime * uSway.y * 6.2831853;
  world.xz += vec2(sin(t + phase), cos(t * 0.83 + phase * 1.7) * 0.6) * (uSway.x * h);
#endif
#ifdef WATER
  world.y += (sin(world.x * 0.7 + uTime * 1.3) + cos(world.z * 0.6 + uTime * 1.1)) * 0.02;
#endif
#ifdef OUTLINE
  world += normalize(uNormalMatrix * aSmoothNormal) * uOutlineWidth * length(world - uCameraPos);
#endif
  vWorld = world;
  vNormal = uNormalMatrix * aNormal;
#ifndef SHADOW_CASTER
  // Pushed a little along the normal, against shadow acne on the surface itself.
  vShadow = (uShadowMatrix * vec4(world + normalize(vNormal) * 0.04, 1.0)).xyz;
#endif
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The light arrays hold 8, as do the loop and the View's arrays, so raising the count means
// changing them all. Attenuation is (1 - d²/range²)², 0.5625 at half range and zero at the edge,
// so skipping lights beyond it leaves no seam. A cone cosine of -2 fails the -1.5 test and so
// marks a point light. Back faces flip the normal to light sheets from both sides. Additive
// surfaces fade to black in fog, because adding the fog's colour would brighten what lies behind;
// otherwise emission keeps 0.3 of its strength in full fog.
const char* const kSurfaceFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vShadow;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec3 uCameraPos;
uniform float uTime;
uniform sampler2D uTexture;
uniform float uHasTexture;
uniform vec3 uFogColor;
uniform vec3 uFog;           // start, 1 / (end - start), 1 when fog is on
uniform float uAdditive;

#if defined(LIT) || defined(WATER) || defined(FOLIAGE)
#define LIGHTING
uniform vec3 uAmbient;
uniform vec3 uSunDir;        // towards the light
uniform vec3 uSunColor;
uniform vec3 uMoonDir;
uniform vec3 uMoonColor;
uniform int uLightCount;
uniform vec4 uLightPos[8];   // xyz, range
uniform vec4 uLightColor[8]; // rgb * intensity, cosine of the cone's edge (-2 for points)
uniform vec4 uLightDir[8];   // spot direction, cosine where the cone is full
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadow;        // texel, strength
uniform vec2 uShadowFade;    // centre distance, 1 / fade length

// SHADOW_TAPS (1 or 4 filtered lookups) is set only in the programs for what
// receives the sun's shadow: a software rasteriser runs both sides of a branch,
// so what has no shadow to look up gets a program without the lookups.
float SunVisibility(float dist) {
#ifndef SHADOW_TAPS
  return 1.0;
#else
  vec3 s = vShadow;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
#if SHADOW_TAPS == 4
  float o = uShadow.x * 0.75;
  float lit = 0.25 * (texture(uShadowMap, s + vec3(-o, -o, 0.0)) + texture(uShadowMap, s + vec3(o, -o, 0.0)) +
                      texture(uShadowMap, s + vec3(-o, o, 0.0)) + texture(uShadowMap, s + vec3(o, o, 0.0)));
#else
  float lit = texture(uShadowMap, s);
#endif
  float fade = clamp((dist - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
  return mix(1.0, lit, uShadow.y * (1.0 - fade));
#endif
}

vec3 Lighting(vec3 n, float dist) {
  vec3 light = uAmbient * (0.8 + 0.2 * n.y);
  float sun = max(dot(n, uSunDir), 0.0);
  if (sun > 0.0) light += uSunColor * sun * SunVisibility(dist);
  light += uMoonColor * max(dot(n, uMoonDir), 0.0);
  for (int i = 0; i < 8; ++i) {
    if (i >= uLightCount) break;
    vec3 d = uLightPos[i].xyz - vWorld;
    float dist2 = dot(d, d);
    float range = uLightPos[i].w;
    if (dist2 >= range * range) continue;
    vec3 l = d * inversesqrt(max(dist2, 1e-6));
    float k = 1.0 - dist2 / (range * range);
    float atten = k * k;
    if (uLightColor[i].w > -1.5) {
      float c = dot(-l, uLightDir[i].xyz);
      atten *= smoothstep(uLightColor[i].w, uLightDir[i].w, c);
    }
    light += uLightColor[i].rgb * atten * max(dot(n, l), 0.0);
  }
  return light;
}
#endif

void main() {
#ifdef OUTLINE
  vec4 base = uColor;
#else
  vec4 base = vColor * uColor;
#endif
  if (uHasTexture > 0.5) base *= texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 color = base.rgb;
  float alpha = base.a;
  float dist = length(vWorld - uCameraPos);
#ifdef WATER
  vec2 q = vWorld.xz;
  n = normalize(n + vec3(sin(q.x * 2.1 + uTime * 1.7) + sin(q.y * 1.3 - uTime * 1.2), 0.0,
                         cos(q.y * 2.3 + uTime * 1.5) + cos(q.x * 1.1 + uTime)) * 0.06);
#endif
#ifdef LIGHTING
  color *= Lighting(n, dist);
#endif
#ifdef WATER
  vec3 v = normalize(uCameraPos - vWorld);
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 3.0);
  vec3 h = normalize(uSunDir + v);
  color += uSunColor * pow(max(dot(n, h), 0.0), 80.0) * 0.8 + uMoonColor * pow(max(dot(n, normalize(uMoonDir + v)), 0.0), 60.0);
  color = mix(color, uFogColor * 0.6 + uAmbient * 0.4, fresnel * 0.5);
  alpha = mix(alpha, 1.0, fresnel * 0.6);
#endif
  float fog = uFog.z * clamp((dist - uFog.x) * uFog.y, 0.0, 1.0);
  if (uAdditive > 0.5) {
    color = (color + uEmission.rgb) * alpha * (1.0 - fog);
    fragColor = vec4(color, 1.0);
    return;
  }
  color = mix(color, uFogColor, fog) + uEmission.rgb * (1.0 - 0.7 * fog);
  fragColor = vec4(color, alpha);
}
)";

// Needs a draw of three vertices and no buffers, as positions come from gl_VertexID: 0, 1 and 2
// give (-1,-1), (3,-1) and (-1,3), whose long edge passes through (1,1) and so covers the viewport
// without a diagonal seam. With z equal to w the depth is 1, the cleared value, so the depth test
// must accept equality or the sky vanishes. The corners run counter-clockwise on screen, so
// culling back faces while GL_CW is the front, as the shadow pass sets it, would drop the
// triangle.
const char* const kSkyVertex = R"(
out vec2 vClip;
void main() {
  // One triangle over the whole viewport, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vClip = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the far plane and subtracts the eye, so uInvViewProj and uCameraPos must
// belong to the same camera. Layers go from back to front: gradient, glow, stars, moon, sun,
// clouds; reordering them would let stars shine through the moon. Discs compare cosines, so a
// larger disc needs a smaller value. The 0.12 added to up keeps the cloud division finite at the
// horizon. With uClouds at 0.5, cover starts at noise 0.5 and is full at 0.85. Haze follows the
// uColor tint so that the fog colour stays untinted.
const char* const kSkyFragment = R"(
precision highp float;
in vec2 vClip;
out vec4 fragColor;

uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform float uTime;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform vec3 uSunDir;
uniform float uSunOn;
uniform vec3 uMoonDir;
uniform float uMoonOn;
uniform float uDay;          // 0 night .. 1 day
uniform float uClouds;       // cover 0..1
uniform float uCloudSpeed;
uniform float uStars;
uniform vec2 uDiscs;         // cosines of the sun's and the moon's radius
uniform float uHorizonFog;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Hash3(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float Noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}

void main() {
  vec4 far = uInvViewProj * vec4(vClip, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float up = dir.y;
  float above = max(up, 0.0);

  vec3 dayZenith = vec3(0.24, 0.45, 0.78), dayHorizon = vec3(0.66, 0.77, 0.88);
  vec3 nightZenith = vec3(0.008, 0.014, 0.04), nightHorizon = vec3(0.04, 0.06, 0.11);
  float g = pow(above, 0.45);
  vec3 sky = mix(mix(nightHorizon, dayHorizon, uDay), mix(nightZenith, dayZenith, uDay), g);

  float sunUp = uSunOn * uSunDir.y;
  if (uSunOn > 0.5) {
    float toSun = dot(dir, uSunDir);
    // Warm glow around a low sun at dusk and dawn.
    float low = (1.0 - smoothstep(0.0, 0.35, abs(uSunDir.y))) * smoothstep(-0.2, 0.0, uSunDir.y);
    sky += vec3(0.9, 0.42, 0.16) * low * pow(max(toSun, 0.0), 6.0) * (1.0 - g * 0.6);
    sky += vec3(1.0, 0.9, 0.7) * pow(max(toSun, 0.0), 200.0) * 0.5 * smoothstep(-0.1, 0.1, uSunDir.y);
  }

  if (uStars > 0.0 && up > 0.0) {
    vec3 cell = floor(dir * 180.0);
    float h = Hash3(cell);
    float star = step(0.9965, h) * (0.5 + 0.5 * sin(uTime * (1.0 + h * 3.0) + h * 60.0));
    sky += vec3(0.85, 0.9, 1.0) * star * uStars * (1.0 - uDay) * smoothstep(0.0, 0.25, up);
  }

  if (uMoonOn > 0.5) {
    float m = dot(dir, uMoonDir);
    float disc = smoothstep(uDiscs.y, uDiscs.y + 0.00015, m);
    vec3 side = dir - uMoonDir * m;
    float mottled = 0.82 + 0.18 * Noise(side.xy * 900.0 + side.z * 400.0);
    sky = mix(sky, vec3(0.86, 0.88, 0.95) * mottled, disc);
    sky += vec3(0.25, 0.3, 0.45) * pow(max(m, 0.0), 400.0) * (1.0 - uDay);
  }
  if (uSunOn > 0.5) {
    float disc = smoothstep(uDiscs.x, uDiscs.x + 0.00025, dot(dir, uSunDir));
    sky = mix(sky, vec3(1.0, 0.95, 0.82) * 1.4, disc);
  }

  if (uClouds > 0.0 && up > 0.0) {
    vec2 p = dir.xz / (up + 0.12) * 1.6 + vec2(uTime * uCloudSpeed, uTime * uCloudSpeed * 0.4);
    float n = Noise(p) * 0.55 + Noise(p * 2.3 + 7.1) * 0.3 + Noise(p * 5.1 - 3.7) * 0.15;
    float cover = smoothstep(1.0 - uClouds, 1.0 - uClouds + 0.35, n) * smoothstep(0.0, 0.18, up);
    vec3 lit = mix(vec3(0.09, 0.1, 0.14), vec3(0.96, 0.96, 0.98), uDay);
    lit += vec3(0.6, 0.3, 0.15) * max(0.0, 1.0 - abs(sunUp) * 4.0) * uDay;
    sky = mix(sky, lit * (0.8 + 0.2 * n), cover * 0.9);
  }

  sky *= uColor.rgb;
  // The fog's colour takes over towards the horizon, so far hills melt into the sky.
  float haze = uHorizonFog * (1.0 - smoothstep(0.0, 0.22, up));
  sky = mix(sky, uFogColor, clamp(haze, 0.0, 1.0));
  fragColor = vec4(sky, 1.0);
}
)";

}  // namespace ember::shaders
