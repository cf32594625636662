#pragma once

// Registers the nail-fixing and SVG-shape tool components and the fields their templates set.
// Idempotent; called once at start-up (and by tests).
void RegisterNailFixingTypes();
