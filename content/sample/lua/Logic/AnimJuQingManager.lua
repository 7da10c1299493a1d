-- The story cut-scene "A tale by the fire". Its first scene opens over the camp, whose interface hides meanwhile; the
-- client reports when a scene's cast has loaded and when the tale ends, by its last line or by the skip button.
-- The night's last line replaces the open scenes with the morning, so that the end of the morning opens the bare
-- scene "Camp" in their place.

AnimJuQingManager = {}

local SCENES = { "CampfireTale", "CampfireDawn" }
local AFTER = "Camp"

local playing -- The scene of the tale that is open, while it plays.
local interface -- The canvas of the panels, hidden meanwhile.

function AnimJuQingManager.IsPlaying()
  return playing ~= nil
end

function AnimJuQingManager.Play()
  if playing then return end
  interface = SceneObject.Find("Canvas")
  if interface then interface:SetActive(false) end
  -- The keeper's hum is a voice of the plot, which plays only while the player has those on.
  soundMgr:SetIsPlayerPlotDialog(true)
  playing = SCENES[1]
  resMgr:LoadLevelAdd(playing, nil, 1)
end

function AnimJuQingManager.CloseLoading()
  playing = Scenes.ActiveName() == SCENES[2] and SCENES[2] or SCENES[1]
  local overlay = XuMuUI.Instance
  if overlay then overlay.transform:Find("Top/Skip/Text"):GetComponent("Text").text = Texts.Get "skip" end
end

function AnimJuQingManager.OnSceneEnd()
  if not playing then return end
  if playing == SCENES[1] then
    resMgr:UnLoadScene(playing, nil)
  else
    Scenes.Load(AFTER)
  end
  playing = nil
  soundMgr:SetIsPlayerPlotDialog(false)
  if interface then interface:SetActive(true) end
  soundMgr:PlayBacksound("home", true)
end
