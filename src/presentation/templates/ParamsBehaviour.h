/*
 * Holds three lists that start at ten entries and can be replaced whole.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {

// Ten values of each kind, set on a template or from code.
class ParamsBehaviour : public Component {
public:
    // Sets only the starting size. The setters accept a list of any length, so readers should
    // check the size before indexing.
    static constexpr size_t kCount = 10;

    void SetIntParams(std::vector<int> values) { iniParams = std::move(values); }
    void SetFloatParams(std::vector<float> values) { floatParams = std::move(values); }
    void SetStringParams(std::vector<std::string> values) { strParams = std::move(values); }
    const std::vector<int>& GetIntParams() const { return iniParams; }
    const std::vector<float>& GetFloatParams() const { return floatParams; }
    const std::vector<std::string>& GetStringParams() const { return strParams; }

    // Parentheses matter: they make ten zeros, while braces would make one entry of value 10.
    std::vector<int> iniParams = std::vector<int>(kCount);
    std::vector<float> floatParams = std::vector<float>(kCount);
    std::vector<std::string> strParams = std::vector<std::string>(kCount);
};

}  // namespace helvon
