-- The texts that the client's own code asks for by number. 【x】 stands for the name of a language.

-- The launcher and the updater.
texts {
  [0] = { "Getting ready…", "正在准备…" },
  [1] = { "Checking for updates…", "正在检查更新…" },
  [2] = { "Downloading {0}", "正在下载 {0}" },
  [3] = { "No connection", "网络连接失败" },
  [4] = { "The download did not go through. Check your network and try again.", "下载未能完成，请检查网络后重试。" },
  [5] = { "Try again", "重试" },
  [6] = { "Quit", "退出" },
  [7] = { "The game could not be installed. Please try again later.", "游戏未能完成安装，请稍后再试。" },
  [8] = { "Installing the game…", "正在安装游戏…" },
  [9] = { "Setting things up…", "正在进行初始设置…" },
  [10] = { "Reading the game's files…", "正在读取游戏文件…" },
  [11] = { "Unpacking…", "正在解压…" },
  [12] = { "Language", "语言" },
  [13] = { "Play in 【x】?", "要使用【x】进行游戏吗？" },
  [14] = { "Back", "返回" },
  [15] = { "Yes, please", "确定" },
  [16] = { "Language", "语言" },
  [17] = { "Account", "账号" },
  [18] = { "Switch to 【x】?\nPlay on now, or quit and find it set next time.", "要切换为【x】吗？\n可以继续游戏，或退出并在下次启动时生效。" },
  [19] = { "Quit", "退出" },
  [20] = { "Continue", "继续" },
  [21] = { "A new version of Helvon is waiting for you in the store.", "Helvon 的新版本已在商店上架。" },
  [22] = { "Quit", "退出" },
  [23] = { "Update", "前往更新" },
  [24] = { "Which one would you like to play in?", "请选择游戏使用的语言" },
  [25] = { "The sign-in service does not answer. Please try again later.", "登录服务没有响应，请稍后再试。" },
}

-- The desktop's purchase sheet.
texts {
  [30] = { "Test purchase", "模拟购买" },
  [31] = { "No money moves. This desktop version never contacts a store: you only choose what the game is told.", "不会产生任何费用。桌面版不会连接任何商店，您只需选择游戏收到的结果。" },
  [32] = { "Cancel", "取消" },
  [33] = { "Confirm", "确认" },
}
