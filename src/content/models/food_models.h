#pragma once
#include "engine/render/mesh.h"

/// What the player eats and where the fish are caught.
namespace ember::models {

/// An apple the size of a fist, stalk and leaf up, origin at its middle.
MeshData AppleModel();
/// A fat trout about 40 cm long along +z, lying on its side as caught.
MeshData FishModel();
/// A short jetty of planks on two pairs of posts, running 3 m out along +z.
MeshData JettyModel();

}  // namespace ember::models
