#pragma once

// The content updater. From its creation it runs the update sequence: the extraction (Extraction.h), the update check
// (UpdateCheck.h), and the hand-over, which loads the bundle manifest and starts the Lua game. Where the content cannot
// be made whole, a pop-up that offers only to quit takes the place of the hand-over. It also tears the game down, for
// a restart or when the app quits. Main thread only.

#include "shell/facade/Base.h"
#include "updater/download/DownloadScheduler.h"

namespace helvon {

class GameManager : public Manager {
public:
    // Whether the device is strong enough for outline shaders.
    static bool UsesOutlines();
    // Empty for a file that does not exist.
    static std::string ReadFileData(const std::string& path);

    // The update sequence. While one is running, another ends at once.
    Task CheckExtractResource();
    void InitStart() { StartTask(CheckExtractResource()); }
    // The hand-over.
    void OnResourceInited();
    // From the game's "Game.OnInitOK" until its teardown.
    bool IsInitialized() const { return initialize_; }
    DownStatus GetDownStatus() const { return downloads_.Status(); }

    // Ends the app after this frame, and tells the Lua game nothing.
    void Quit();
    // Deletes the data folder.
    static void ClearCache();
    void RestartApp() { StartTask(DestroyManager()); }
    // Unloads the bundles and closes the socket, the timers and the Lua state.
    Task TearDown();
    // The teardown, and then the restart.
    Task DestroyManager();
    // A new Lua state, the package configuration fetched again, and the update sequence, which brings the game back.
    Task Restart();

protected:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    // Takes the download settings and the content version from the package configuration; fetches nothing.
    void GetAppConstConfigFromServer();
    Task RunSequence();
    Task HandOver();
    void OnInitialize();
    void StopSequence();
    // Lets the game remove its panels.
    void BeginTeardown();
    void CloseManagers();

    DownloadScheduler downloads_;
    TaskHandle sequence_;
    bool initialize_ = false;
    bool isTearingDown_ = false;
    bool hasQuit_ = false;
};

}  // namespace helvon
