#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {

// Values set on a template, for whoever wants them.
class ParamBehaviour : public Component {
public:
    std::vector<int> intParams;
    std::vector<std::string> strParams;
};

}  // namespace helvon
