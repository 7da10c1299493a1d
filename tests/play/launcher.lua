-- Visits every screen of the launcher, in the language that the SDK reports, and finds every text whole. The central
-- server's address is taken away, so that the boot stays in the launcher.

local function look(screen)
  wait(0.3)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/launcher-%d-%s.png"):format(folder, AppConst.Language, screen)) end
end

wait_until(function() return visible("LanguagePanel") end, 5)
local own_language = "BtnGroup/" .. SDKManager.LoginResult.language
look("chooser")
tap(own_language)
look("question")
AppConst.CenterServerIP = "file://nowhere"
tap("Confirm/CloseBtn")
tap(own_language)
tap("ConfirmBtn")

wait_until(function() return visible("Popup") end, 10)
look("no-answer")
MainUIManager.ShowInitTimeout()
look("time-out")
local T = ZuTranslator.GetTranslateContent
MainUIManager.ShowPopupOneBtn("", T(7), function() end, T(6))
look("not-installed")
AppConst.mPackageConfig = { ForceUpdateFlag = 2 }
assert(MainUIManager.ShowForceUpdate() and not MainUIManager.isForceUpdateContinue)
look("update")
tap("RightBtn")
assert(MainUIManager.isForceUpdateContinue and not visible("Popup"))

MainUIManager.ShowBtnPanel()
MainUIManager.SetProgress(200, 130)
MainUIManager.SetTitle(ZuTranslator.GetTranslateContent(2, { "13.00MB" }) .. "/20.00MB 1.50MB/s")
look("download")
tap("LanguageBtn")
tap(own_language)
look("change")
tap("ConfirmBtn")

SDKManager.SendMsg2SDK('{"enSDKOperateType":"enOperateType_QV_Recharge","productID":"org.helvon.sample.gems60"}')
look("purchase")
tap("PurchaseSheet/Box/Confirm")
assert(not visible("PurchaseSheet"))

MainUIManager.Release()
wait(0.1)
assert(not visible("DefaultBG") and not visible("BtnPanel") and not visible("Progress"))
MainUIManager.ShowLanguagePanel(false)
assert(not MainUIManager.IsLanguagePanelShow())
