#pragma once

#include <map>
#include <string>

namespace helvon {

// A zip archive of the entries, by name; a name that ends in "/" is a folder. The bytes depend on nothing else.
std::string WriteZip(const std::map<std::string, std::string>& entries);

}  // namespace helvon
