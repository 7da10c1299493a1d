-- Hides the whole interface of the audit game before the monkey starts: a screen with nothing to hit, which nothing
-- changes, so the monkey must call it stuck.

wait_until("CreateRolePanel/Card/PanelInput/Confirm", 60)
find("Canvas"):SetActive(false)
require "monkey"
