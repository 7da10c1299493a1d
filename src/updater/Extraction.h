#pragma once

#include "engine/core/Task.h"

namespace helvon {

// On the first start and after every app update, copies "Res.txt" and "files.txt" from the package into the data
// folder; all else stays in the package. It counts as done only at its end, so a kill has the next start do it again.
Task ExtractIfDue();
// The same whether or not it is due: the data folder is then as at a first start, but for the files that it holds
// alike with the package.
Task Extract();

}  // namespace helvon
