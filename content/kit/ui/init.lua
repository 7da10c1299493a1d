local widget = require "kit.ui.widget"

return require("kit.core.tables").merge(
  require "kit.ui.basics",
  require "kit.ui.controls",
  require "kit.ui.layouts",
  require "kit.ui.screens",
  { define = widget.define, part = widget.part }
)
