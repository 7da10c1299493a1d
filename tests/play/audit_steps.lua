-- Steps that the audit game's driven runs share.

local steps = {}

local function look(name)
  wait(0.3)
  local clipped = clipped_texts()
  assert(#clipped == 0, name .. " clips " .. table.concat(clipped, ", "))
  local hidden = under_notch()
  assert(#hidden == 0, name .. " has under the notch " .. table.concat(hidden, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/audit-%s-%s.png"):format(folder, SDKManager.LoginResult.language, name)) end
end
steps.look = look

-- The game refuses a tap within a tenth of a second of the last one.
function steps.press(path)
  wait_until(path, 10)
  tap(path)
  wait(0.2)
end

function steps.number(path)
  return tonumber((text(path):gsub("%D", "")))
end

function steps.boot()
  wait_until(function() return visible("LanguagePanel") or visible("AuditMainSecPanel/Tower")
    or visible("CreateRolePanel/Card/PanelInput/Confirm") end, 60)
  if visible("LanguagePanel") then
    tap("BtnGroup/" .. SDKManager.LoginResult.language)
    tap("ConfirmBtn")
  end
  wait_until(function() return visible("AuditMainSecPanel/Tower") or visible("CreateRolePanel/Card/PanelInput/Confirm") end, 60)
end

-- On to the hub: a role named Ann made if there is none yet, and the guide followed to its end.
function steps.to_hub()
  if visible("CreateRolePanel/Card/PanelInput/Confirm") then
    enter("CreateRolePanel/Card/PanelInput/NameInput", "Ann")
    steps.press("CreateRolePanel/Card/PanelInput/Confirm")
    wait_until("AuditMainSecPanel/Tower", 5)
  end
  wait(0.5)
  while visible("AuditGuild1stPopPanel/NormalPanel/buttonTouch") do steps.press("AuditGuild1stPopPanel/NormalPanel/buttonTouch") end
  if visible("AuditTas1stPopPanel/Box/Close") then steps.press("AuditTas1stPopPanel/Box/Close") end
end

function steps.diamonds() return steps.number("AuditMainSecPanel/Top/Diamonds/Text") end
function steps.gold() return steps.number("AuditMainSecPanel/Top/Gold/Text") end

return steps
