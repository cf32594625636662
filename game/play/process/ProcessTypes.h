#pragma once

// Registers the guided step controller and the button hub with the type registry, with the
// fields the scene sets (idempotent).
void RegisterProcessTypes();
