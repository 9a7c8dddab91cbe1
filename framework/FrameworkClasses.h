#pragma once

#include <initializer_list>

struct CRuntimeClass;

// Enters every serialisable framework class into the class registry; idempotent.
void RegisterFrameworkClasses();

// Enters the given classes into the class registry. Entering a class again
// replaces it by itself, so calling twice is harmless.
void RegisterClasses(std::initializer_list<const CRuntimeClass*> classes);
