#pragma once

// How recipes become the entries of a bundle. A new kind of asset takes a baker in the table here, a word in
// content/kit/core/assets.lua, and, unless it is stored as its Content fields, a format in engine/assets/AssetFormats.

#include "tools/pack/Bakery.h"
#include "tools/pack/BundleWriter.h"

namespace helvon {

void BakeAssets(const BundlePlan& plan, const Bakery& bakery, BundleWriter& bundle);

}  // namespace helvon
