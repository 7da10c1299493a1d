-- The client asks this module for the texts of numbered ids, such as the lines of a cut-scene.

TranslateTool = {}

function TranslateTool.GetText(id)
  return ZuTranslator.GetTranslateContent(id)
end
