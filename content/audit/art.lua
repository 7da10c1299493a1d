-- The audit game's pictures: the pets, the gear, the currencies and the offers, in the sets that the game asks by.

local function set(names)
  local sprites = {}
  for i, entry in ipairs(names) do sprites[i] = sprite(entry[1]) { emoji = entry[2] } end
  return sprites
end

local heads = set {
  { "pet_ember", "🦊" }, { "pet_pip", "🐤" }, { "pet_moss", "🐢" }, { "pet_frost", "🐧" }, { "pet_thorn", "🦔" },
  { "pet_volt", "🐝" }, { "pet_boulder", "🐻" }, { "pet_nova", "🦄" }, { "pet_gale", "🦅" },
  { "TX_NanZJ01_MoMoDa", "👦" }, { "TX_NvZJ01_MoMoDa", "👧" }, { "enemy_boss", "👹" },
}
local gear = set {
  { "equip_sword", "🗡️" }, { "equip_shield", "🛡️" }, { "equip_bow", "🏹" }, { "equip_helmet", "⛑️" },
  { "equip_ring", "💍" }, { "equip_crown", "👑" },
}
local money = set { { "JinBi", "🪙" }, { "ZuanShi", "💎" }, { "JingYan", "⭐" } }
local offers = set {
  { "vip_silver", "🥈" }, { "vip_gold", "🥇" }, { "vip_fund", "🌱" }, { "vip_d1", "💎" }, { "vip_d2", "👝" },
  { "vip_d3", "🎁" }, { "vip_d4", "🧰" }, { "vip_d5", "🏦" },
}

return {
  bundles = {
    { tag = "Head", sprites = heads }, { tag = "ZhuangBei", sprites = gear }, { tag = "Currency", sprites = money },
    { tag = "Vip", sprites = offers }, { tag = "FightTower2", sprites = heads },
  },
}
