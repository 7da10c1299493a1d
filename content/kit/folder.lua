-- The other files here are the kit's own modules.
return { files = { "resources.lua" } }
