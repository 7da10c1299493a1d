/*
 * Lets a baked mesh travel through text content, encoding its bytes when the property is read and
 * decoding them when set.
 */
#include "engine/world/navigation/NavMeshData.h"

#include "engine/core/Cipher.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(NavMeshData, Asset) {
    type.property(
            "baked", [](NavMeshData& self) { return Base64Encode(self.bytes); },
            [](NavMeshData& self, const std::string& text) { self.bytes = Base64Decode(text); }, Content)
        .constructor<>();
}

}  // namespace helvon
