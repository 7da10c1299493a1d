#include "updater/UpdateScreens.h"

#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/lua/LuaHelper.h"
#include "updater/GameManager.h"
#include "updater/download/SizeText.h"

namespace helvon {
namespace {

constexpr int kDownloadedText = 2;

void Quit() {
    LuaHelper::GetGameManager()->Quit();
}

}  // namespace

void UpdateScreens::ShowTitle(Title title) {
    MainUIManager::SetTitleByTranslateID(static_cast<int>(title));
}

void UpdateScreens::ShowProgress(double max, double progress) {
    MainUIManager::SetProgress(static_cast<float>(max), static_cast<float>(progress));
}

void UpdateScreens::ShowDownloads(double sumBytes, int64_t receivedBytes, int64_t bytesPerSecond) {
    const auto received = static_cast<double>(receivedBytes);
    ShowProgress(sumBytes, received);
    MainUIManager::SetTitle(fmt::format("{}/{} {}", Translate(kDownloadedText, GetFileSize(received)),
                                        GetFileSize(sumBytes), GetDownLoadSpeed(bytesPerSecond)));
}

void UpdateScreens::OfferRetryOrQuit(std::function<void()> retry) {
    MainUIManager::ShowPopup(Translate(LauncherText::kNoConnection), Translate(LauncherText::kConfigFailed),
                             std::move(retry), &Quit, Translate(LauncherText::kRetry), Translate(LauncherText::kQuit));
}

void UpdateScreens::OfferOnlyQuit(bool isOffline) {
    const std::string title = isOffline ? Translate(LauncherText::kNoConnection) : "";
    const std::string content = isOffline ? "" : Translate(LauncherText::kNotInstalled);
    MainUIManager::ShowPopupOneBtn(title, content, &Quit, Translate(LauncherText::kQuit));
}

}  // namespace helvon
