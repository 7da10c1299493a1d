#pragma once

#include "engine/core/Task.h"
#include "updater/manifest/ResourceData.h"

namespace helvon {

inline constexpr int kManifestTries = 10;  // At one base, before the player is asked.

// Fetches the server's manifest from the first CDN base whose text has the configured checksum and at least one good
// line. It is empty when none has. A base that does not answer is tried for as long as the player asks to retry.
TaskOf<ServerManifest> DownloadFilesText();

}  // namespace helvon
