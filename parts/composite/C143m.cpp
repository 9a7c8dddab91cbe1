// Circular girder 143m, 4 1/2 inch: round ring holes.
#include "parts/composite/CircularGirder.h"

TV_IMPLEMENT_CIRCULAR_GIRDER(C143m, 535, 4.5, 40.0, 0.172)
