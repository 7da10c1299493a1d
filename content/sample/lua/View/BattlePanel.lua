-- Over the battle: the way back, the round, how many stand on each side, the gold won, a plate over every fighter,
-- what happened last and, at the end, the outcome with "Again" and the way back to the camp.

BattlePanel = {}

local panel, behaviour, loot
local gold = 0

local function find(path) return panel.transform:Find(path).gameObject end

function BattlePanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  behaviour:SetText(find "Back/Text", Texts.Get "camp")
  behaviour:SetText(find "End/Buttons/Again/Text", Texts.Get "battle_again")
  behaviour:SetText(find "End/Buttons/Leave/Text", Texts.Get "camp")
  BattlePanel.ShowRound(1)
  -- The gold's texts come from a pool of its own, which is made once the panel is up.
  loot = find "Purse/Loot"
  loot:SendMessage("InitFactory")
  BattlePanel.Reset()
  behaviour:AddClick(find "Back", function() BattleManager.Close() end, true)
  behaviour:AddClick(find "End/Buttons/Leave", function() BattleManager.Close() end, true)
  behaviour:AddClick(find "End/Buttons/Again", function() BattleManager.Again() end, true)
end

function BattlePanel.OnDestroy()
  panel, behaviour, loot = nil, nil, nil
end

-- The plate of the fighter in that place, and the floating numbers over it.
function BattlePanel.Plate(index)
  local plate = find("Plates/Plate" .. index)
  plate:SetActive(true)
  return plate, plate.transform:Find("Numbers"):GetComponent("HUDText")
end

function BattlePanel.ShowLife(fighter)
  if not panel then return end
  local fill = fighter.plate.transform:Find("Life/Fill"):GetComponent("Image")
  fill.fillAmount = fighter.life / fighter.most
  local standing = { [0] = 0, [1] = 0 }
  for _, each in ipairs(BattleManager.Fighters()) do
    if each.life > 0 then standing[each.side] = standing[each.side] + 1 end
  end
  behaviour:SetText(find "Heroes/Text", tostring(standing[0]))
  behaviour:SetText(find "Raiders/Text", tostring(standing[1]))
end

function BattlePanel.ShowRound(number)
  if panel then behaviour:SetText(find "Round/Text", Texts.Get("battle_round", number)) end
end

function BattlePanel.Log(line)
  if panel then behaviour:SetText(find "Log/Text", line) end
end

-- Gold won, which pops up from the purse.
function BattlePanel.Loot(amount)
  if not panel then return end
  gold = gold + amount
  behaviour:SetText(find "Purse/Text", tostring(gold))
  loot:SendMessage("CreateGoldHUD", "+" .. amount)
end

function BattlePanel.ShowEnd(won)
  if not panel then return end
  find("End"):SetActive(true)
  behaviour:SetText(find "End/Title", Texts.Get(won and "battle_victory" or "battle_defeat"))
  find("End/Cup"):SetActive(won)
  soundMgr:PlayEffect(won and "battle_won" or "battle_lost")
end

function BattlePanel.Reset()
  if not panel then return end
  find("End"):SetActive(false)
  BattlePanel.ShowRound(1)
  gold = 0
  behaviour:SetText(find "Purse/Text", "0")
  BattlePanel.Log(Texts.Get "battle_start")
end
