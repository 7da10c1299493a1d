#pragma once

// The scene's named configuration assets. In audit mode the toolkit's text styles take theirs from here.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace helvon {

class AuditConfigManager : public Component {
public:
    // Logs a name that the list lacks; the first asset of a name wins.
    std::shared_ptr<Asset> GetConfig(const std::string& name);

    std::vector<std::shared_ptr<Asset>> configs;

private:
    void OnCreate() override;

    OrderedMap<std::string, std::shared_ptr<Asset>> _configMap;
    bool built_ = false;
};

}  // namespace helvon
