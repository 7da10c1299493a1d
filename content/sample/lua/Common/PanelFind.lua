-- Lookups below a panel, by path, as the drafted panel scripts make them. A missing one is an error that names it.

function PanleFindChild(root, path)
  if not root then error("there is no object to look for " .. path .. " in", 2) end
  local found = root:Find(path)
  if not found then error(("%s has no child %s"):format(root.name, path), 2) end
  return found.gameObject
end

function PanleFindChildComponent(root, path, kind)
  local component = PanleFindChild(root, path):GetComponent(kind)
  if not component then error(("%s/%s has no %s"):format(root.name, path, kind), 2) end
  return component
end
