-- Texts that more than one built-in game asks for by the same number.
texts {
  [10258] = { "Best", "最高分" },
  [10282] = { "Score", "得分" },
  [10311] = { "No more of this one for now", "暂时不能再获得该道具" },
  [10312] = { "Not enough to pay for it", "余额不足" },
  [10318] = { "A prop is already in use", "已有道具正在使用" },
  [10319] = { "No more props in this game", "本局道具次数已用完" },
  [10321] = { "Already full", "已经满了" },
}
