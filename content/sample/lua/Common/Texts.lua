-- The game's own words, in English and in Chinese.

Texts = {}

local CHINESE = 2
local WORDS = {
  title = { "The camp", "营地" },
  connecting = { "Calling the keeper…", "正在呼唤守护者…" },
  hello = { "Hello!", "你好！" },
  styles = { "Styles", "字体" },
  chat = { "Chat", "聊天" },
  stoke = { "Hold", "添柴" },
  hint = { "Tap Styles to see every text style", "点击“字体”，看看所有文字样式" },
  styles_title = { "Text styles", "文字样式" },
  style = { "Style %d", "样式 %d" },
  plain = { "Plain", "普通" },
  page = { "%d / %d", "%d / %d" },
  chat_title = { "Chat", "聊天" },
  say = { "Say something…", "说点什么…" },
  send = { "Send", "发送" },
  warm = { "The fire roars!", "火烧得正旺！" },
}

function Texts.Get(key, ...)
  local word = WORDS[key][AppConst.Language == CHINESE and 2 or 1]
  if select("#", ...) > 0 then return string.format(word, ...) end
  return word
end
