-- The game's own words, in English and in Chinese.

Texts = {}

local CHINESE = 2
local WORDS = {
  title = { "The camp", "营地" },
  connecting = { "Calling the keeper…", "正在呼唤守护者…" },
  hello = { "Hello!", "你好！" },
  traveller = { "Traveller", "旅人" },
  styles = { "Styles", "字体" },
  chat = { "Chat", "聊天" },
  stoke = { "Hold", "添柴" },
  hint = { "Tap Styles to see every text style", "点击“字体”，\n看看所有文字样式" },
  styles_title = { "Text styles", "文字样式" },
  style = { "Style %d", "样式 %d" },
  plain = { "Plain", "普通" },
  page = { "%d / %d", "%d / %d" },
  chat_title = { "Chat", "聊天" },
  say = { "Say something…", "说点什么…" },
  send = { "Send", "发送" },
  warm = { "The fire roars!", "火烧得正旺！" },
  tale = { "A tale", "故事" },
  town = { "Town", "小镇" },
  camp = { "Camp", "营地" },
  town_hint = { "Tap the ground to walk, or drag to steer", "点击地面行走，或拖动来操控" },
  town_inn = { "The inn: off you go", "客栈：这就过去" },
  town_smithy = { "The smithy: off you go", "铁匠铺：这就过去" },
  town_well = { "The well: off you go", "水井：这就过去" },
  town_walk = { "Off for a stroll", "随便走走" },
  town_house = { "A house", "一座房子" },
  town_at_inn = { "The inn smells of bread", "客栈里飘着面包香" },
  town_at_smithy = { "The anvil rings", "铁砧叮当作响" },
  town_at_well = { "The water is cold and clear", "井水清凉见底" },
  town_me = { "That is you", "那是你自己" },
  town_smith = { "The smith waves", "铁匠向你招手" },
  town_visitor = { "%s is in town", "%s 来到了小镇" },
  town_hello = { "%s nods to you", "%s 向你点头致意" },
  skip = { "Skip", "跳过" },
  battle = { "Battle", "战斗" },
  battle_round = { "Round %d", "第 %d 回合" },
  battle_again = { "Again", "再来" },
  battle_victory = { "Victory!", "胜利！" },
  battle_defeat = { "Defeat", "战败" },
  battle_start = { "The raiders charge across the meadow!", "袭击者冲过了草地！" },
  battle_attack = { "%s strikes %s", "%s 攻击了 %s" },
  battle_shoot = { "%s shoots at %s", "%s 射向 %s" },
  battle_cast = { "%s casts at %s", "%s 对 %s 施法" },
  battle_heals = { "%s heals %s: +%d", "%s 治疗了 %s：+%d" },
  battle_hex = { "%s lifts %s into the air", "%s 把 %s 卷上了半空" },
  battle_critical = { "%s hits %s hard: %d!", "%s 重创了 %s：%d！" },
  battle_falls = { "%s falls", "%s 倒下了" },
  battle_won = { "The meadow is safe!", "草地保住了！" },
  battle_lost = { "The raiders win the day", "袭击者赢得了这一天" },
  fighter_knight = { "Knight", "骑士" }, fighter_archer = { "Archer", "弓手" }, fighter_mage = { "Mage", "法师" },
  fighter_cleric = { "Cleric", "牧师" }, fighter_goblin = { "Goblin", "哥布林" }, fighter_slinger = { "Slinger", "投石手" },
  fighter_shaman = { "Shaman", "萨满" },
  lists = { "Lists", "列表" },
  lists_title = { "Long lists", "长列表" },
  row = { "Row %d", "第 %d 行" },
  row_note = { "%d logs in the pile", "柴堆里有 %d 根木柴" },
  row_open = { "Row %d is open. Tap its arrow again to close it.", "第 %d 行已展开，再点箭头即可收起。" },
  row_hint = { "Row number", "行号" },
  open_row = { "Open row", "打开该行" },
  lineup = { "Lineup", "阵容" },
  lineup_tip = { "Drag a hero onto another place to trade them", "把英雄拖到另一个位置，两者互换" },
  moved = { "%s moved from place %d to place %d", "%s 从 %d 号位移到了 %d 号位" },
  hero1 = { "Fox", "狐狸" }, hero2 = { "Bear", "熊" }, hero3 = { "Owl", "猫头鹰" },
  hero4 = { "Wolf", "狼" }, hero5 = { "Frog", "青蛙" }, hero6 = { "Lion", "狮子" },
  news1 = { "The night market opens at the camp fire", "篝火旁的夜市开张了" },
  news2 = { "Ten thousand rows, and only a few of them are real", "一万行，真正存在的只有几行" },
  news3 = { "Drag your heroes into a new lineup", "拖动英雄，排出新的阵容" },
}

Texts.NEWS = 3

function Texts.Get(key, ...)
  -- A wrong key is the caller's mistake, and the error names the caller's line.
  local entry = WORDS[key] or error(("there is no text %q in Common/Texts.lua"):format(tostring(key)), 2)
  local word = entry[AppConst.Language == CHINESE and 2 or 1]
  if select("#", ...) > 0 then return string.format(word, ...) end
  return word
end
