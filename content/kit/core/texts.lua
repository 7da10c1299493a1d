-- The translated texts of all folders, which become the language files.

local errors = require "kit.core.errors"
local tables = require "kit.core.tables"
local values = require "kit.core.values"
local fail = errors.fail

local texts = {}

-- `column` is the language's place in an entry. The client speaks language 1 until one has been chosen.
local LANGUAGES = {
  { id = 1, abbreviation = "en", name = "English", column = 1 },
  { id = 2, abbreviation = "cn", name = "简体中文", column = 2 },
}

local entries = {}

function texts.declare(new_entries)
  local source = errors.where()
  for id, entry in tables.sorted(new_entries) do
    if type(id) ~= "number" or id % 1 ~= 0 then fail("the text id %s is not a whole number", id) end
    if entries[id] then fail("the text %d is already declared at %s", id, entries[id].source) end
    for _, language in ipairs(LANGUAGES) do
      if type(entry[language.column]) ~= "string" then fail("the text %d is missing in %s", id, language.name) end
    end
    entries[id] = tables.merge(entry, { source = source })
  end
end

local function entry_of(id)
  return entries[id] or fail("there is no text %s", id)
end

-- The id itself, once it is known to exist; a string of digits stays a string, for a field that holds its ids so.
function texts.id(id)
  local number = type(id) == "string" and id:match("^%d+$") and tonumber(id) or id
  return values.later(function() return entry_of(number) and id end)
end

function texts.english(id)
  return values.later(function() return entry_of(id)[1] end)
end

local ESCAPES = { ["\\"] = "\\\\", ["\n"] = "\\n", ["\r"] = "\\r" }

function texts.files()
  local files, list = {}, {}
  for _, language in ipairs(LANGUAGES) do
    local lines = {}
    for id, entry in tables.sorted(entries) do
      lines[#lines + 1] = ("%d|%s|%d\n"):format(id, entry[language.column]:gsub("[\\\n\r]", ESCAPES), entry.size or 0)
    end
    files[#files + 1] = { name = ("language/lang_%d.txt"):format(language.id), bytes = table.concat(lines) }
    list[#list + 1] = ("%d|%s|%s"):format(language.id, language.abbreviation, language.name)
  end
  files[#files + 1] = { name = "language/langcount.txt", bytes = table.concat(list, "|\n") .. "\n" }
  return files
end

return texts
