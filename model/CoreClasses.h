#pragma once

// Enters every serialisable core class, the framework's and the model's, into
// the class registry; idempotent.
void RegisterCoreClasses();
