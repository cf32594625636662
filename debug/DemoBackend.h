#pragma once

// Points the backend client at the demo servers under the demo client name (both settings). This
// replaces the game's backend configuration for every later request of the run, so only the demo
// scenes call it.
void ConfigDemoBackend();
