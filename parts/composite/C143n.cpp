// Circular girder 143n, 6 1/2 inch: slotted ring holes.
#include "parts/composite/CircularGirder.h"

TV_IMPLEMENT_CIRCULAR_GIRDER(C143n, 536, 6.5, 85.0, 0.25)
