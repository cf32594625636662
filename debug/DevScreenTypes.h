#pragma once

// Registers the developer screens (frame-rate counters, vibration screen, colour-grading
// example) for templates and scenes; RegisterDebugTypes calls it. Idempotent.
void RegisterDevScreenTypes();
