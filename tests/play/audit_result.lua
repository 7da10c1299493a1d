-- The result of a tower fight. Killed while it shows, the fight stays booked; a tap anywhere on it closes it and
-- shows the tower again without reaching what lies behind, not even by the second tap of a double tap, and neither does
-- a double tap on the hub's door to the tower; a lost fight shows only its own part.
-- AUDIT_STEP=kill plays up to the result and stays there until the app is killed.
local s = require "audit_steps"
local press, look = s.press, s.look
local slots = "AuditLin1stPopPanel/Box/List/Viewport/Content/Row"

s.boot()
s.to_hub()

local function fight(round)
  if not visible("FightTowerPanel") then press("AuditMainSecPanel/Tower") end
  press("FightTowerPanel/Map/Round" .. round)
  wait_until(function() return visible("FightResultPopPanel/Win") or visible("FightResultPopPanel/Lose") end, 60)
end

if os.getenv("AUDIT_STEP") == "kill" then
  fight(1)
  assert(visible("FightResultPopPanel/Win"))
  print("on the result")
  wait(3600)
  error("the app was not killed on the result")
end

-- The won fight was booked before its result showed.
press("AuditMainSecPanel/Tower")
assert(visible("FightTowerPanel/Map/Round1/Cleared"))
assert(s.number("FightTowerPanel/Top/Tries") == 9, text("FightTowerPanel/Top/Tries"))

-- A tap where the next round's button stands behind the result closes the result and goes no further.
local behind = point("FightTowerPanel/Map/Round3")
fight(2)
assert(visible("FightResultPopPanel/Win"), "round 1-2 was lost")
local name = text("FightResultPopPanel/Win/AtlasText/DungeonName")
assert(name:find("1-2", 1, true), name)  -- The round's own name, not the first one's.
tap(behind)
wait(0.5)
assert(not visible("FightResultPopPanel") and visible("FightTowerPanel/Map/Round3/Open"))
assert(not visible("CommonFightPopPanel"), "the tap went through to the round behind")
assert(s.number("FightTowerPanel/Top/Tries") == 8, text("FightTowerPanel/Top/Tries"))

-- Nor does the second tap of a double tap that closes it, though it comes after the game's click debounce.
behind = point("FightTowerPanel/Map/Round4")
fight(3)
assert(visible("FightResultPopPanel/Win"), "round 1-3 was lost")
tap(behind)
tap(behind)
wait(0.5)
assert(not visible("CommonFightPopPanel"), "the second tap started the round behind")
assert(not visible("FightResultPopPanel") and visible("FightTowerPanel/Map/Round4/Open"))
assert(s.number("FightTowerPanel/Top/Tries") == 7, text("FightTowerPanel/Top/Tries"))
-- A moment later the round takes a tap again.
press("FightTowerPanel/Map/Round4")
assert(visible("CommonFightPopPanel"), "the round takes no tap after the result")
wait_until(function() return visible("FightResultPopPanel/Win") or visible("FightResultPopPanel/Lose") end, 60)
press("FightResultPopPanel/Bg")

-- Nor does the second tap of a double tap on the hub's door to the tower, over the place of round 1-5.
local round5 = point("FightTowerPanel/Map/Round5")
local on_both = { round5.x + 100, round5.y }
press("FightTowerPanel/Top/Back")
tap(on_both)
tap(on_both)
wait(0.5)
assert(not visible("CommonFightPopPanel"), "the second tap on the door started round 1-5")
assert(visible("FightTowerPanel/Map/Round5/Open"), "the door is not there")
assert(s.number("FightTowerPanel/Top/Tries") == 6, text("FightTowerPanel/Top/Tries"))

-- With every pet resting the next round is lost, and only the lost part shows.
press("FightTowerPanel/Top/Back")
press("AuditMainSecPanel/Menu/Lineup")
for slot = 1, 6 do
  if visible(slots .. slot .. "/BgWeapon") then
    press(slots .. slot .. "/BgWeapon/ClickInfoArea")
    press(slots .. slot .. "/BgWeapon/NotGoFightBtn")
  end
end
assert(text("AuditLin1stPopPanel/Box/Count") == "0/6", text("AuditLin1stPopPanel/Box/Count"))
press("AuditLin1stPopPanel/Box/Close")
press("AuditMainSecPanel/Tower")
tap(on_both)  -- Round 1-5, where the door's double tap fell.
wait_until(function() return visible("FightResultPopPanel/Win") or visible("FightResultPopPanel/Lose") end, 60)
assert(visible("FightResultPopPanel/Lose") and not visible("FightResultPopPanel/Win"))
look("result-lost")
-- Its title is the background too.
press("FightResultPopPanel/Lose/Title")
assert(not visible("FightResultPopPanel") and visible("FightTowerPanel/Map/Round5/Open"))
