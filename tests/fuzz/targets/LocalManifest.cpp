#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"
#include "updater/manifest/ZuFilesInfo.h"

namespace helvon {

// The local manifest as a kill or an older client may have left it. Whatever it holds, a file recorded after it was
// opened must be found there on the next start.
HELVON_FUZZ_TARGET(LocalManifest) {
    const TemporaryFolder folder;
    const std::string path = folder / "files.txt";
    WriteFile(path, input);
    const ResourceData fetched{"lua/fetched.bytes", "0123456789abcdef0123456789abcdef", 5};
    {
        ZuFilesInfo files(path);
        files.HandleBadFiles();
        files.SetLocalData(fetched);
        files.Save();
    }
    const ZuFilesInfo again(path);
    const LocalResourceData* record = again.GetLocalData(fetched.FileName);
    if (!record || record->MD5 != fetched.MD5 || record->Length != fetched.Length)
        FuzzFault("a recorded download was lost");
}

}  // namespace helvon
