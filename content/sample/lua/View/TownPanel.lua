-- Over the town: the way back to the camp and the line that says what was tapped.

TownPanel = {}

local panel, behaviour

local function find(path) return panel.transform:Find(path).gameObject end

function TownPanel.Say(line)
  if behaviour then behaviour:SetText(find "Note/Text", line) end
end

function TownPanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  behaviour:SetText(find "Back/Text", Texts.Get "camp")
  TownPanel.Say(Texts.Get "town_hint")
  behaviour:AddClick(find "Back", function() MainSceneManager.Close() end, true)
end

function TownPanel.OnDestroy()
  panel, behaviour = nil, nil
end
