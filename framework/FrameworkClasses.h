#pragma once

// Enters every serialisable framework class into the class registry; idempotent.
void RegisterFrameworkClasses();
