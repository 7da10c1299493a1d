-- The balance lists of the audit game, set on its fight service. Pet card ids and work ids are places in their
-- lists from 0, equipment ids count from 1, recharge rows from 1. A tower level is chapter × 10 + round, and its
-- enemy's pets stand that many levels above their own. Pet, work and recharge names are text ids.

local function pet(roleId, name, iconName, hp, hpAdd, attack, attackAdd, archer, cost, costType)
  return { roleId = roleId, name = name, iconName = iconName, hp = hp, hpAdd = hpAdd, attack = attack,
           attackAdd = attackAdd, archer = archer, distance = archer and 30 or 6, speed = archer and 7 or 9,
           interval = archer and 1.4 or 1.0, maxLevel = 60, icon = roleId, cost = cost, costType = costType }
end

local pets = {
  pet(0, "16700", "pet_ember", 120, 14, 24, 3, false, 100, "Gold"),
  pet(1, "16701", "pet_pip", 90, 10, 30, 4, true, 120, "Gold"),
  pet(2, "16702", "pet_moss", 160, 20, 16, 2, false, 100, "Gold"),
  pet(3, "16703", "pet_frost", 110, 13, 30, 4, true, 300, "Diamond"),
  pet(4, "16704", "pet_thorn", 150, 17, 26, 3, false, 3000, "Gold"),
  pet(5, "16705", "pet_volt", 100, 12, 38, 5, true, 600, "Diamond"),
  pet(6, "16706", "pet_boulder", 230, 26, 18, 2, false, 6000, "Gold"),
  pet(7, "16707", "pet_nova", 130, 15, 42, 6, true, 1200, "Diamond"),
  pet(8, "16708", "pet_gale", 125, 14, 34, 5, false, 9000, "Gold"),
}

local function enemy(roleId, gold, exp, diamonds, list)
  local petList = {}
  for i, card in ipairs(list) do petList[i] = { cardid = card, level = 1, isGoFight = true, fightPos = i - 1 } end
  return { roleId = roleId, hp = 100, awardGold = gold, awardExp = exp, awardDiamonds = diamonds, petList = petList }
end

local enemies = {
  enemy(9, 120, 40, 5, { 2 }),                 -- chapter 1
  enemy(10, 160, 50, 5, { 0, 2 }),
  enemy(11, 220, 60, 10, { 1, 0 }),
  enemy(9, 320, 90, 10, { 2, 0, 1 }),          -- chapter 2
  enemy(10, 400, 110, 15, { 4, 1, 0 }),
  enemy(11, 480, 130, 15, { 6, 3, 1 }),
  enemy(9, 600, 160, 20, { 4, 2, 0, 1 }),      -- chapter 3
  enemy(10, 720, 190, 25, { 6, 4, 5, 3 }),
  enemy(11, 900, 220, 30, { 6, 8, 7, 5, 3 }),
  enemy(9, 150, 40, 5, { 0 }),                 -- the endless fight only
  enemy(10, 200, 50, 5, { 1, 2 }),
  enemy(11, 260, 60, 10, { 3, 0 }),
}

local tower = {}
local unlock = { 1, 2, 3 }
for chapter = 0, 2 do
  for round = 0, 9 do
    local level = chapter * 10 + round
    tower[level + 1] = { ID = level, ChapterID = chapter, ChapterName = 16300, UnLockLevel = unlock[chapter + 1],
                         EnemyID = chapter * 3 + math.floor(round * 3 / 10) }
  end
end

local function equip(zbId, cost, costType, lvUpCost, iconName)
  return { zbId = zbId, nameID = 16400 + zbId, zbdisID = 16420 + zbId, attackAdd = 0, diffAdd = 0, icon = zbId,
           iconName = iconName, costType = costType, cost = cost, zblv = 1, lvUpCost = lvUpCost }
end

local function work(name, openCost, levelUpCost, maxLevel, addTime, getGold)
  return { name = name, openCost = openCost, levelUpCost = levelUpCost, maxLevel = maxLevel, addTime = addTime,
           getGold = getGold }
end

local function recharge(row, code, name, dollar, diamond, icon)
  return { IOSOrderId = code, OrderNo = row, OrderState = 1, RMB = math.floor(dollar * 7), OrderName = name,
           OrderDesc = "", Unit = "USD", Dollar = dollar, Diamond = diamond, Gold = 0, iconName = icon }
end

return {
  petConfList = pets,
  enemyConfList = enemies,
  FightTowerConfigList = tower,
  EquipConfList = {
    equip(1, 800, "Gold", 300, "equip_sword"),
    equip(2, 600, "Gold", 250, "equip_shield"),
    equip(3, 120, "Diamond", 400, "equip_bow"),
    equip(4, 1500, "Gold", 500, "equip_helmet"),
    equip(5, 200, "Diamond", 600, "equip_ring"),
    equip(6, 3000, "Gold", 800, "equip_crown"),
  },
  workConfList = {
    work("16710", 0, 100, 10, 20, 40),
    work("16711", 500, 200, 10, 45, 110),
    work("16712", 2000, 500, 10, 90, 300),
    work("16713", 6000, 1200, 10, 180, 800),
    work("16714", 15000, 3000, 10, 300, 2000),
  },
  rechargeConfList = {
    recharge(1, "m1", "16720", 4.99, 300, "vip_silver"),
    recharge(2, "m2", "16721", 9.99, 680, "vip_gold"),
    recharge(3, "fund", "16722", 14.99, 980, "vip_fund"),
    recharge(4, "d60", "16723", 0.99, 60, "vip_d1"),
    recharge(5, "d300", "16724", 4.99, 300, "vip_d2"),
    recharge(6, "d680", "16725", 9.99, 680, "vip_d3"),
    recharge(7, "d1980", "16726", 29.99, 1980, "vip_d4"),
    recharge(8, "d3280", "16727", 49.99, 3280, "vip_d5"),
  },
  milestoneLevel = 5,
  ResRewardList = { 500, 1000, 1500, 2500, 4000, 6000, 8000 },
}
