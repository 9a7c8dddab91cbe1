// Circular girder 143b, 7 1/2 inch: slotted ring holes.
#include "parts/composite/CircularGirder.h"

TV_IMPLEMENT_CIRCULAR_GIRDER(C143b, 533, 7.5, 110.0, 0.25)
