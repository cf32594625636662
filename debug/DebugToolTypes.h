#pragma once

// Registers the test components and demos (archive download, brush and line tools, paint probes,
// backend demos) for templates and scenes; RegisterDebugTypes calls it. Idempotent.
void RegisterDebugToolTypes();
