#pragma once

// Registers the foundation's UI components (views, forms, window views, pressable controls,
// widgets) and their template fields and operations with the type registry, so templates can
// name them. Needs the engine's UI types; idempotent.
void RegisterFoundationUiTypes();
