// Circular girder 143a, 3 1/2 inch: round ring holes.
#include "parts/composite/CircularGirder.h"

TV_IMPLEMENT_CIRCULAR_GIRDER(C143a, 531, 3.5, 25.0, 0.172)
