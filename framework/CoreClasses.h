#pragma once

// Enters every serialisable core class into the class registry; idempotent.
void RegisterCoreClasses();
