#pragma once

#include "tools/pack/Bakery.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {

// Paints the sprites onto as few textures as will hold them, named `atlasName` and a number. A large sprite, such as
// a backdrop, gets a texture to itself.
void BakeSprites(const std::string& atlasName, const std::vector<AssetRecipe>& recipes, const Bakery& bakery,
                 BundleWriter& bundle);

}  // namespace helvon
