#include "platform/Settings.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"

namespace helvon {

// The settings file, which the user writes by hand.
HELVON_FUZZ_TARGET(Settings) {
    const TemporaryFolder folder;
    WriteFile(folder / "settings.json", input);
    try {
        Settings::Load(folder / "settings.json");
    } catch (const Error&) {
    }
}

}  // namespace helvon
