#pragma once

// Registers the tool base types (`BaseController`, `BrushTool` with the template fields every
// brush shares) and the brush tools and controllers of the base-colour steps: sponges, base map,
// solid colour, thumbnail, light oil. The other tool families register the base first through
// RegisterToolBaseTypes() and then derive with `.Base<BaseController>()` / `.Base<BrushTool>()`.
// Idempotent.
void RegisterToolBaseTypes();
void RegisterBrushToolTypes();
