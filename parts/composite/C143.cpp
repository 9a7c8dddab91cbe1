// Circular girder 143, 5 1/2 inch: slotted ring holes.
#include "parts/composite/CircularGirder.h"

TV_IMPLEMENT_CIRCULAR_GIRDER(C143, 530, 5.5, 60.0, 0.25)
