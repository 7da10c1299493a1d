#pragma once

#include "tools/pack/Plan.h"

namespace helvon {

// Opens the written bundles as the app would, loads every asset and builds every scene. No hook runs.
void CheckContent(const Plan& plan, const std::string& packagedFolder, const std::string& cdnFolder);

}  // namespace helvon
