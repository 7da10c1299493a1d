-- Six heroes on six places. Drag a hero onto another place and the two trade; the line below tells who went where.

LineupPanel = {}

local panel, behaviour

local function find(path) return panel.transform:Find(path).gameObject end

local function hero_on(place)
  return Texts.Get("hero" .. place)
end

function LineupPanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  behaviour:SetText(find "Safe/_Title/Text", Texts.Get "lineup")
  behaviour:SetText(find "Safe/_Tip", Texts.Get "lineup_tip")
  behaviour:SetText(find "_Moved", "")
  -- The tool renames each card after its place when it starts, so the names are set here, by card.
  local names = {}
  for place = 1, 6 do
    names[place] = hero_on(place)
    behaviour:SetText(find("Board/Cards/Card" .. place .. "/Name"), names[place])
  end

  local slots = {}
  for place = 1, 6 do slots[place] = find("Board/Slots/Slot" .. place) end
  local canvas = panel.transform.parent.parent.parent.gameObject
  local lineup = find("Board"):GetComponent("DragImagePosTool")
  lineup:AddVariables(canvas, find "Board/Lifted", find "Board/Cards", slots)
  -- Who stands on each place, so that a trade can be told by name.
  local standing = { 1, 2, 3, 4, 5, 6 }
  lineup:AddListener(function(from, to)
    standing[from], standing[to] = standing[to], standing[from]
    behaviour:SetText(find "_Moved", Texts.Get("moved", names[standing[to]], from, to))
    soundMgr:PlayEffect("trade")
  end)
  behaviour:AddClick(find "Safe/_Close", function() UIManager.Close("Lineup") end, true)
  find("Safe/_Close"):GetComponent("ButtonSoundPlay"):SetType(SoundName.ButtonClose)
end

function LineupPanel.OnDestroy()
  panel, behaviour = nil, nil
end
