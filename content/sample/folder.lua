-- The sample game. Its scripts lie below lua/ and travel in lua.zip; the other files describe its bundles.
return { scripts = "lua", palette = "sky" }
