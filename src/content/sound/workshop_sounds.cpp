#include "content/sound/workshop_sounds.h"

#include "content/sound/synth.h"

namespace ember {
namespace sound {
namespace {

/// Ends a mono loop without a seam: the last `fade` seconds are blended into
/// its start, as the beds are.
Signal Seamless(Signal made, float fade) {
  Stereo both(made.size());
  both.left = std::move(made);
  both.right = both.left;
  CrossfadeLoop(both, both.Frames() - Samples(fade), Samples(fade));
  return std::move(both.left);
}

/// An angle grinder on steel: the motor's whine at about 180 turns a second
/// with its gear's buzz, over the hiss and crackle of the disc biting.
Signal GrinderLoop() {
  Signal out(Samples(1.2f));
  Noise noise(2100);
  Biquad bite(Biquad::Kind::BandPass, 3800, 0.9f);
  Biquad grit(Biquad::Kind::HighPass, 2500);
  Biquad dc(Biquad::Kind::HighPass, 40);
  Oscillator motor(Wave::Saw), gear(Wave::Square);
  OnePole buzz(1400);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The load wavers as the disc is pressed and eased, a few times a second.
    const float load = 0.8f + 0.2f * std::sin(kTau * 3 * t) * std::sin(kTau * 0.83f * t);
    const float hz = 182 - 6 * load;
    float s = 0.28f * buzz.Process(motor.Next(hz)) + 0.08f * buzz.Process(gear.Next(hz * 4.02f));
    s += 0.1f * std::sin(kTau * hz * 9 * t);
    s += 0.55f * load * bite.Process(noise.White());
    // Crackle: now and then a spark's sharper tick in the grit.
    const float crackle = noise.Uniform() > 0.985f ? 1.0f : 0.25f;
    s += 0.22f * load * crackle * grit.Process(noise.White());
    out[i] = dc.Process(Saturate(s, 1.4f));
  }
  out = Seamless(std::move(out), 0.05f);
  Normalize(out, 0.7f);
  return out;
}

/// A spray gun's steady hiss of air and paint, with the compressor's faint
/// flutter under it.
Signal SprayLoop() {
  Signal out(Samples(1.2f));
  Noise noise(2200);
  Biquad hiss(Biquad::Kind::BandPass, 5200, 0.6f);
  Biquad air(Biquad::Kind::HighPass, 1800);
  Biquad low(Biquad::Kind::LowPass, 240);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float flutter = 1 + 0.08f * std::sin(kTau * 11 * t);
    float s = 0.7f * flutter * hiss.Process(noise.White()) + 0.25f * air.Process(noise.White());
    s += 0.15f * low.Process(noise.White()) * (1 + 0.5f * std::sin(kTau * 23 * t));
    out[i] = Saturate(s, 1.2f);
  }
  out = Seamless(std::move(out), 0.05f);
  Normalize(out, 0.6f);
  return out;
}

}  // namespace
}  // namespace sound

void AddWorkshopSounds(std::vector<SoundRecipe>& all) {
  // Mono, so that they sit on the tool in the hand; the tool's source loops them.
  using Make = sound::Signal (*)();
  const std::pair<const char*, Make> tools[] = {{"GrinderLoop", sound::GrinderLoop}, {"SprayLoop", sound::SprayLoop}};
  for (const auto& tool : tools)
    all.push_back(
        {tool.first,
         [name = tool.first, make = tool.second] { return std::make_shared<AudioClip>(name, make(), sound::kRate, 1); },
         false, kGarageSounds});
}

}  // namespace ember
