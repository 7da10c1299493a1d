#pragma once

namespace helvon {

// Loads the language list and every language's table from the data folder, to which it first copies those that are
// only packaged, and hands the list to the language chooser. A packaged file that cannot be read is logged and counts
// as empty; any other failure throws and ends the loading.
void LoadTranslateConfig();

}  // namespace helvon
