#pragma once

// Enters every catalogue family's classes in the shared registration table and
// the class registry (with the core classes), so that the factory builds them
// by catalogue index and documents create them by name. Calling it again is
// harmless.
void RegisterAllParts();

// The families' own registration functions, which RegisterAllParts calls.
void RegisterStrips();
void RegisterFlatPlates();
void RegisterRods();
void RegisterBoltsNutsWashers();
void RegisterComposites();
void RegisterRodParts();
void RegisterWheelsPulleysSprings();
void RegisterGears();
