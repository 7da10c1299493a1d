/*
 * Gives names to the translation ids that the launcher's panels pass to ZuTranslator; a number
 * must change together with the translations it selects.
 */
#pragma once

#include "shell/text/ZuTranslator.h"

namespace helvon {

// The translation ids of the launcher. Two of them serve twice.
struct LauncherText {
    static constexpr int kStarting = 0;
    static constexpr int kNoConnection = 3;
    static constexpr int kConfigFailed = 4;
    static constexpr int kRetry = 5;
    static constexpr int kQuit = 6;
    static constexpr int kNotInstalled = 7;
    static constexpr int kChooserTitle = 12;
    static constexpr int kChooserSubtitle = 24;
    // The language panel replaces the mark 【x】 in this text with the name of the picked language.
    static constexpr int kFirstChoiceQuestion = 13;
    static constexpr int kFirstChoiceCancel = 14;
    static constexpr int kFirstChoiceConfirm = 15;
    static constexpr int kLanguageButton = 16;
    static constexpr int kAccountButton = 17;
    static constexpr int kChangeQuestion = 18;
    static constexpr int kChangeAndQuit = 19;
    static constexpr int kChangeAndGoOn = 20;
    static constexpr int kUpdateNeeded = 21;
    static constexpr int kUpdateQuit = 22;
    static constexpr int kUpdateStore = 23;
    // Shares id 20 with kChangeAndGoOn, so rewording that translation alters both places.
    static constexpr int kUpdateLater = 20;
    static constexpr int kInitTimeout = 25;
    // Shares id 19 with kChangeAndQuit in the same way.
    static constexpr int kInitTimeoutQuit = 19;
};

}  // namespace helvon
