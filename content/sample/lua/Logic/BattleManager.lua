-- The battle in the meadow. It opens over the camp like the town; fourteen fighters come from their "role/" bundles
-- and fight in rounds, a hero and a raider at a time, as BattleRules decides. Each fighter's RoleBehaviour runs,
-- strikes, shoots, casts and is wounded; effects hang on the fighters, missiles fly, the numbers float over the
-- heads and the camera shakes at the heavy blows.

BattleManager = {}

local SCENE = "Battle"
local FIELD_SCALE = 10 -- Field units to a world unit.
local FRONT, BACK = 20, 40 -- How far from the middle the two lines stand, in field units.
local ROWS = { 60, 20, -20, -60, 40, 0, -40 } -- Depth of each place, top of the screen first.
local RUN_SPEED, RETURN_SECONDS = 95, 0.5
local OUTLINE, ACTING_OUTLINE = 0.005, 0.012 -- The one who acts stands out.
local HEAD = Vector3.New(0, 2.5, 0)

local battle -- While open: its fighters, camera, panel and the coroutine that fights.

local function draw(low, high) return Util.Random(low, high) end

local function facing(dx, dz) return Vector3.New(0, math.deg(math.atan2(-dx, -dz)), 0) end

local function home_of(fighter)
  local x = fighter.place <= 4 and FRONT or BACK
  return Vector3.New(fighter.side == BattleRules.HEROES and -x or x, 0, ROWS[fighter.place])
end

local function face_forward(fighter)
  fighter.obj.transform.localEulerAngles = facing(fighter.side == BattleRules.HEROES and 1 or -1, 0)
end

local function face(fighter, at)
  local from = fighter.obj.transform.localPosition
  fighter.obj.transform.localEulerAngles = facing(at.x - from.x, at.z - from.z)
end

-- Whether the fighter is in the battle that is open. A battle that is left or started again marks its fighters gone,
-- and what they were still doing (a raider waiting for its turn, a missile in flight) ends without touching the next.
local function present(fighter) return battle ~= nil and not fighter.gone end

-- Waits, inside the fighting coroutine, until `start` has called the function that it is given.
local function until_done(fighter, start)
  local done = false
  start(function() done = true end)
  while not done and present(fighter) do Yield() end
end

local function log(key, ...)
  if battle and battle.panel then BattlePanel.Log(Texts.Get(key, ...)) end
end

local function name_of(fighter) return Texts.Get("fighter_" .. fighter.kind:lower()) end

-- The floating number over a fighter: the sprite word of its digits, in the ink of the blow.
local function float(fighter, change, critical)
  local ink = change > 0 and "g" or (critical and "y" or "r")
  local parts = { critical and "ystar" or nil }
  local text = (change > 0 and "+" or "-") .. tostring(math.abs(change))
  for glyph in text:gmatch(".") do parts[#parts + 1] = ink .. glyph end
  local kind = change > 0 and 0 or (critical and 3 or 1)
  fighter.numbers:HUDValueEdit(table.concat(parts, "|"), 0, kind)
end

local function fall(fighter)
  fighter.role:PlayAnimation("die", 8, 1)
  fighter.plate:SetActive(false)
  log("battle_falls", name_of(fighter))
  if fighter.side == BattleRules.RAIDERS then BattlePanel.Loot(BattleRules.Loot(fighter)) end
end

-- A blow or a heal lands on the target.
local function land(by, target, critical, amount)
  if not present(target) or target.life <= 0 then return end
  local heals = BattleRules.KINDS[by.kind].heals
  local change, fell = BattleRules.Land(target, amount, heals)
  float(target, change, critical)
  BattlePanel.ShowLife(target)
  if heals then
    soundMgr:PlayEffect("battle_heal")
    target.role:AddEffect(target.side, "HealGlow", 0.9, "root", 0, 0, 0)
    log("battle_heals", name_of(by), name_of(target), change)
    return
  end
  if critical then
    battle.shake:Shake(5, 3)
    log("battle_critical", name_of(by), name_of(target), -change)
  end
  soundMgr:PlayEffect("battle_hit")
  -- A fighter that is acting finishes what it does: the blow only sparks on it, and it falls afterwards.
  if target.busy then
    if not fell then target.role:AddEffect(target.side, "HitSpark", 0.45, "root/Bip01/qua", 0, 0, 0) end
    return
  end
  if fell then return fall(target) end
  target.role:PlayWound(target.side, "HitSpark", 0.45)
end

local function strike(fighter, target)
  local amount, critical = BattleRules.Blow(fighter, draw)
  local role = fighter.role
  local spot = target.obj.transform.localPosition
  local ahead = fighter.side == BattleRules.HEROES and -9 or 9
  face(fighter, spot)
  until_done(fighter, function(done) role:MoveTo("run", Vector3.New(spot.x + ahead, 0, spot.z), RUN_SPEED, done) end)
  if not present(fighter) then return end
  until_done(fighter, function(done)
    role:PlaySkill("attack", "Slash", 0.8, { 0.35 }, function()
      if not present(fighter) then return end
      battle.shake:Shake(2, 0.8)
      land(fighter, target, critical, amount)
    end, done)
  end)
  if not present(fighter) then return end
  role:DestroyGameObject("root", "Slash")
  face(fighter, fighter.home)
  until_done(fighter, function(done) role:MoveToByTime("run", fighter.home, RETURN_SECONDS, done) end)
  if present(fighter) then face_forward(fighter) end
end

-- A missile from the fighter's chest to the target's, which lands where it arrives.
local function loose(fighter, target, kind, arrived)
  local from = fighter.obj.transform:Find("root/Bip01/qua").position
  fighter.role:CreateFlyItem(kind.missile, from, target.obj, "root/Bip01/qua", kind.way == "cast" and 16 or 24,
    fighter.place, nil, function() arrived() end)
end

local function shoot(fighter, target)
  local kind = BattleRules.KINDS[fighter.kind]
  local amount, critical = BattleRules.Blow(fighter, draw)
  face(fighter, target.obj.transform.localPosition)
  local landed = false
  until_done(fighter, function(done)
    fighter.role:PlaySkill("shoot", "", 0.85, { 0.4 }, function()
      soundMgr:PlayEffect("battle_shot")
      loose(fighter, target, kind, function()
        landed = true
        land(fighter, target, critical, amount)
      end)
    end, done)
  end)
  while present(fighter) and not landed do Yield() end
  if present(fighter) then face_forward(fighter) end
end

local function cast(fighter, target)
  local kind = BattleRules.KINDS[fighter.kind]
  local amount, critical = BattleRules.Blow(fighter, draw)
  fighter.role:AddEffect(fighter.side, kind.glow, 1.1, "root", 0, 0, 0)
  local landed = kind.heals
  until_done(fighter, function(done)
    fighter.role:PlaySkill("cast", "", 1.1, { 0.6 }, function()
      if kind.heals then return land(fighter, target, false, amount) end
      loose(fighter, target, kind, function()
        landed = true
        if not present(fighter) then return end
        target.role:AddEffect(target.side, (critical and "Big" or "") .. kind.burst, 0.8, "root/Bip01/qua", 0, 0, 0)
        battle.shake:Shake(3, 1.5)
        soundMgr:PlayEffect("battle_blast")
        land(fighter, target, critical, amount)
      end)
    end, done)
  end)
  while present(fighter) and not landed do Yield() end
end

-- The caster's whirl carries the target up and drops it, and the blow lands as it comes down.
local function hex(fighter, target)
  local amount, critical = BattleRules.Blow(fighter, draw)
  local at = fighter.obj.transform:Find("root"):InverseTransformPoint(target.obj.transform.position)
  log("battle_hex", name_of(fighter), name_of(target))
  fighter.role:AddEffect(fighter.side, "ShadowGlow", 1.3, "root", 0, 0, 0)
  fighter.role:AddEffectWithRole(fighter.side, "Vortex", 1.1, "root", at.x, at.y, at.z,
    target.obj, nil, nil, nil, nil, nil, 1, 0, 0, 0, 0, 0)
  until_done(fighter, function(done)
    fighter.role:PlaySkill("cast", "", 1.3, { 1.1 }, function()
      if not present(fighter) then return end
      soundMgr:PlayEffect("battle_blast")
      battle.shake:Shake(4, 2)
      land(fighter, target, critical, amount)
    end, done)
  end)
end

local WAYS = { attack = strike, shoot = shoot, cast = cast }

local function act(fighter)
  if not present(fighter) or fighter.life <= 0 then return end
  local target = BattleRules.Target(battle.all, fighter, draw)
  if not target then return end
  local way = BattleRules.KINDS[fighter.kind].way
  -- A fighter that is acting itself is not lifted from its place.
  local act_out = WAYS[way]
  if not target.busy and BattleRules.Hexes(fighter) then
    act_out = hex
  else
    log("battle_" .. way, name_of(fighter), name_of(target))
  end
  fighter.busy = true
  fighter.role:SetOutLine(ACTING_OUTLINE)
  act_out(fighter, target)
  fighter.busy = false
  if present(fighter) then fighter.role:SetOutLine(OUTLINE) end
  if present(fighter) and fighter.life <= 0 then fall(fighter) end
end

-- Fights round after round until one side has fallen.
local function fight()
  WaitForSeconds(0.8)
  local round = 0
  while battle and not BattleRules.Winner(battle.all) do
    round = round + 1
    BattlePanel.ShowRound(round)
    for _, pair in ipairs(BattleRules.Round(battle.all)) do
      if not battle or BattleRules.Winner(battle.all) then break end
      -- The raider sets out a moment after the hero, so that the two do not run through each other.
      local running = 0
      for turn = 1, 2 do
        local fighter = pair[turn]
        if fighter then
          running = running + 1
          StartCoroutine(function()
            if turn == 2 then WaitForSeconds(0.5) end
            act(fighter)
            running = running - 1
          end)
        end
      end
      while battle and running > 0 do Yield() end
      WaitForSeconds(0.15)
    end
  end
  if not battle then return end
  local winner = BattleRules.Winner(battle.all)
  for _, fighter in ipairs(BattleRules.Standing(battle.all, winner)) do fighter.role:PlayAnimation("cast", 1, 1) end
  log(winner == BattleRules.HEROES and "battle_won" or "battle_lost")
  WaitForSeconds(1.2)
  if battle then BattlePanel.ShowEnd(winner == BattleRules.HEROES) end
end

-- Keeps each plate over its fighter's head.
local function follow()
  while battle do
    local plates = battle.plates
    local size = plates.rect
    local sx, sy = size.width / Screen.width, size.height / Screen.height
    for _, fighter in ipairs(battle.all or {}) do
      if fighter.obj and fighter.plate and fighter.life > 0 then
        local p = battle.camera:WorldToScreenPoint(fighter.obj.transform.position + HEAD)
        fighter.plate.transform.anchoredPosition = Vector2.New((p.x - Screen.width / 2) * sx, (p.y - Screen.height / 2) * sy)
      end
    end
    Yield()
  end
end

local function muster(field)
  battle.all = BattleRules.Muster()
  local names = {}
  for i, fighter in ipairs(battle.all) do names[i] = fighter.kind end
  resMgr:LoadRole(names, function(copies)
    if not battle then
      for i = 1, copies.n do SceneObject.Destroy(copies[i]) end
      return
    end
    for i, fighter in ipairs(battle.all) do
      fighter.obj = copies[i]
      fighter.role = fighter.obj:GetComponent("RoleBehaviour")
      fighter.home = home_of(fighter)
      local place = fighter.obj.transform
      place:SetParent(field, false)
      place.localScale = Vector3.New(FIELD_SCALE, FIELD_SCALE, FIELD_SCALE)
      place.localPosition = fighter.home
      face_forward(fighter)
      fighter.role:PlayAnimation("stand", 2, 0.9 + 0.02 * i)
      fighter.plate, fighter.numbers = BattlePanel.Plate(i)
      BattlePanel.ShowLife(fighter)
    end
    battle.fighting = StartCoroutine(fight)
  end)
end

function BattleManager.IsOpen()
  return battle ~= nil
end

-- The fighters' state, for whoever watches the battle.
function BattleManager.Fighters()
  return battle and battle.all or {}
end

function BattleManager.Open()
  if battle then return end
  battle = {}
  WorldScene.Open(SCENE, "Battle Camera", function()
    if not battle then return end
    local rig = SceneObject.Find("Battle Rig")
    battle.camera = SceneObject.Find("Battle Camera"):GetComponent("Camera")
    battle.shake = rig:GetComponent("ShakeCamera")
    battle.shake:SetCamera(battle.camera.gameObject)
    soundMgr:PlayBacksound("battle", true)
    UIManager.Open("Battle", UIManager.FULL, function(panel)
      if not battle then return end
      battle.panel = panel
      battle.plates = panel.transform:Find("Plates")
      muster(SceneObject.Find("Field").transform)
      StartCoroutine(follow)
    end)
  end)
end

-- The same fighters, afresh.
function BattleManager.Again()
  if not battle or not battle.all then return end
  BattleManager.Clear()
  BattlePanel.Reset()
  muster(SceneObject.Find("Field").transform)
end

function BattleManager.Clear()
  if battle.fighting then StopCoroutine(battle.fighting) end
  for _, fighter in ipairs(battle.all or {}) do
    fighter.gone = true
    if fighter.obj then SceneObject.Destroy(fighter.obj) end
  end
  battle.all, battle.fighting = nil, nil
end

function BattleManager.Close()
  if not battle then return end
  BattleManager.Clear()
  battle = nil
  UIManager.Close("Battle")
  soundMgr:PlayBacksound("home", true)
  WorldScene.Close(SCENE)
end
