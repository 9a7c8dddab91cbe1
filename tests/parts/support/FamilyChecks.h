#pragma once

#include <span>

// The checks every catalogue class must pass, for a table of catalogue
// indices. For each index: the factory builds the class with a model and as a
// stand-alone part; both answer the index and carry the stored class name of
// the registration table; the part draws offscreen in the four render modes
// with no GL error and puts something on the screen; and a model holding it
// goes through the file, undo (memory) and clipboard forms with its record
// written again byte for byte. Failures name the index. Needs the offscreen
// GL context current (a GLTest) and the families registered.
void CheckCatalogueClasses(std::span<const int> indices);
