-- The rules of the meadow battle, on plain tables: who fights, who they strike, how hard, and who has won. The
-- battle's presentation asks these and shows the answers.

BattleRules = {}

BattleRules.HEROES, BattleRules.RAIDERS = 0, 1

-- Kinds of fighter: how they fight, their strength and the blow's range; `missile` flies, `heals` mends allies.
BattleRules.KINDS = {
  Knight = { way = "attack", life = 200, blow = { 73, 98 } },
  Archer = { way = "shoot", life = 140, blow = { 59, 84 }, missile = "Arrow" },
  Mage = { way = "cast", life = 130, blow = { 87, 116 }, missile = "Fireball", glow = "FireGlow", burst = "Explosion" },
  Cleric = { way = "cast", life = 150, blow = { 101, 137 }, glow = "HealGlow", heals = true },
  Goblin = { way = "attack", life = 170, blow = { 55, 80 } },
  Slinger = { way = "shoot", life = 130, blow = { 48, 73 }, missile = "Stone" },
  Shaman = { way = "cast", hexes = true, life = 140, blow = { 73, 102 }, missile = "ShadowBolt", glow = "ShadowGlow", burst = "ShadowBurst" },
}

-- Each side's front line of four and back line of three, top to bottom on the screen.
BattleRules.LINEUPS = {
  [0] = { "Knight", "Archer", "Knight", "Archer", "Mage", "Cleric", "Mage" },
  [1] = { "Goblin", "Goblin", "Slinger", "Goblin", "Shaman", "Slinger", "Shaman" },
}

local CRITICAL_CHANCE = 6 -- In twenty.
local CRITICAL_FACTOR = 1.6

-- Fourteen fighters: { kind, side, place, life, most }, heroes first.
function BattleRules.Muster()
  local all = {}
  for side = 0, 1 do
    for place, kind in ipairs(BattleRules.LINEUPS[side]) do
      local life = BattleRules.KINDS[kind].life
      all[#all + 1] = { kind = kind, side = side, place = place, life = life, most = life }
    end
  end
  return all
end

function BattleRules.Standing(all, side)
  local standing = {}
  for _, fighter in ipairs(all) do
    if fighter.life > 0 and (side == nil or fighter.side == side) then standing[#standing + 1] = fighter end
  end
  return standing
end

-- The side that has won, or nil while both stand. Heroes who all fall have lost, even if the last raider fell too.
function BattleRules.Winner(all)
  local heroes, raiders = #BattleRules.Standing(all, 0), #BattleRules.Standing(all, 1)
  if heroes == 0 then return BattleRules.RAIDERS end
  if raiders == 0 then return BattleRules.HEROES end
end

-- The order of a round: the two sides' standing fighters in pairs, one of each side at a time.
function BattleRules.Round(all)
  local pairs_of = {}
  local heroes, raiders = BattleRules.Standing(all, 0), BattleRules.Standing(all, 1)
  for i = 1, math.max(#heroes, #raiders) do pairs_of[i] = { heroes[i], raiders[i] } end
  return pairs_of
end

-- Whom the fighter acts on: the weakest hurt ally for a healer, else a standing enemy, the front line first.
function BattleRules.Target(all, fighter, draw)
  if BattleRules.KINDS[fighter.kind].heals then
    local weakest
    for _, ally in ipairs(BattleRules.Standing(all, fighter.side)) do
      if ally.life < ally.most and (not weakest or ally.life / ally.most < weakest.life / weakest.most) then weakest = ally end
    end
    return weakest
  end
  local enemies = BattleRules.Standing(all, 1 - fighter.side)
  local front = {}
  for _, enemy in ipairs(enemies) do
    if enemy.place <= 4 then front[#front + 1] = enemy end
  end
  local choice = #front > 0 and front or enemies
  if #choice == 0 then return nil end
  return choice[draw(1, #choice)]
end

-- Whether the fighter's spell this time lifts its target into the air instead of throwing a bolt: every second one
-- of a hexer's.
function BattleRules.Hexes(fighter)
  if not BattleRules.KINDS[fighter.kind].hexes then return false end
  fighter.spells = (fighter.spells or 0) + 1
  return fighter.spells % 2 == 0
end

-- The blow's strength and whether it is critical; a heal is never critical.
function BattleRules.Blow(fighter, draw)
  local kind = BattleRules.KINDS[fighter.kind]
  local amount = draw(kind.blow[1], kind.blow[2])
  if kind.heals or draw(1, 20) > CRITICAL_CHANCE then return amount, false end
  return math.floor(amount * CRITICAL_FACTOR), true
end

-- Lands a blow or a heal; gives the change of life, and whether the target fell.
function BattleRules.Land(target, amount, heals)
  local before = target.life
  if heals then
    target.life = math.min(target.most, target.life + amount)
  else
    target.life = math.max(0, target.life - amount)
  end
  return target.life - before, before > 0 and target.life == 0
end

-- The gold that a fallen raider leaves: a tenth of its strength.
function BattleRules.Loot(fighter)
  return math.floor(fighter.most / 10)
end
