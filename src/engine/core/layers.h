#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

/// Physics and render layers, 32 of them, named once for the whole game.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Ground = 8;
inline constexpr int Player = 9;
inline constexpr int Interactable = 10;
inline constexpr int Creature = 11;
inline constexpr int Hand = 12;  // what the player holds; drawn by its own camera

/// The layer of a name, or -1.
int FromName(std::string_view name);
std::string_view Name(int layer);
/// A mask of the named layers.
template <class... N>
uint32_t Mask(N... names) {
  return (0u | ... | (FromName(names) >= 0 ? 1u << FromName(names) : 0u));
}
inline constexpr uint32_t All = 0xffffffffu;
}  // namespace Layers

}  // namespace ember
