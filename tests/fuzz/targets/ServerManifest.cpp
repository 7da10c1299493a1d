#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"
#include "updater/manifest/ResourceData.h"

namespace helvon {

// The manifest that the content server publishes.
HELVON_FUZZ_TARGET(ServerManifest) {
    for (const auto& [name, record] : ResourceData::GetResourceDataByFile(input)) {
        if (!PathInside("data", name)) FuzzFault("a name that leads out of the data folder was taken");
        // The local manifest stores the line that the record writes.
        const std::optional<ResourceData> again = ResourceData::GetFromString(record.Parse2String());
        if (!again || again->FileName != name || again->MD5 != record.MD5 || again->Length != record.Length)
            FuzzFault("a record does not read back as it was");
    }
}

}  // namespace helvon
