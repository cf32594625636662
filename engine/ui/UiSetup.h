#pragma once

namespace engine {

// Registers every UI component and its template fields and operations with the type registry,
// and the font loader (".ttf", ".otf") with Resources. Idempotent.
void RegisterUiTypes();

// Puts the UI into the frame: the event system's step (UIEvents phase, fed with the frame's
// touches), the over-UI answer of the gesture layer, the canvas drawing hooks of the render
// pipeline and, after them, the immediate-mode GUI pass. Idempotent.
void InstallUiFrame();

}  // namespace engine
