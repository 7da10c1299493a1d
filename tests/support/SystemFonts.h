#pragma once

namespace helvon {

// Gives the current world the app's default fonts, straight from the system and without any bundle.
void UseSystemFonts();

}  // namespace helvon
