-- Texts that more than one built-in game asks for by the same number.
texts {
  [10258] = { "Best", "最高分" },
  [10282] = { "Score", "得分" },
  [10311] = { "You can hold at most 20 of each", "每种道具最多持有20个" },
  [10312] = { "Not enough diamonds", "钻石不足" },
  [10318] = { "A prop is already in use", "已有道具正在使用" },
  [10319] = { "No more props in this game", "本局道具次数已用完" },
  [10321] = { "Your hearts are full", "生命已满" },
}
