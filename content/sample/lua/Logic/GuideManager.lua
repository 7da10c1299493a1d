-- The first-time guide: one step, which asks the player to look at the text styles. The client reports a tap on a
-- marked control with its step's id; the step is remembered once done.

GuideManager = {}

GuideManager.STYLES = 1
local DONE_KEY = "sample.guide.done"

local hint -- Shown while the step waits.

function GuideManager.Start(behaviour, target, bubble)
  if behaviour:Load(DONE_KEY, "") == "yes" then return end
  ZuGuideStep.Register(GuideManager.STYLES, target)
  hint = bubble
  hint:SetActive(true)
  GuideManager.behaviour = behaviour
end

function GuideManager.OnClick(step)
  if step ~= GuideManager.STYLES or not hint then return end
  if not GameObjectTool.IsDestroy(hint) then hint:SetActive(false) end
  hint = nil
  GuideManager.behaviour:Save(DONE_KEY, "yes")
  ZuGuideStep.Remove(step)
end

function GuideManager.NextStep(step) GuideManager.OnClick(step) end
