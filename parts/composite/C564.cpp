/*
 * Adds nothing to CTappedBar but its type and two holes.
 */
#include "parts/composite/Electrical.h"

TV_IMPLEMENT_SERIAL(C564, CTappedBar, kVersionableSchema)

C564::C564(CModel* model) : CTappedBar(model)
{
    Init(model, 2);
}
