/*
 * Defines a threaded pin 0.5 long, of which 0.15625 is thread, leaving 0.34375 for the rest.
 */
#include "parts/fasteners/ThreadedPin.h"

TV_IMPLEMENT_SERIAL(C115, CThreadedPin, kVersionableSchema)

C115::C115(CModel* model) : CThreadedPin(model)
{
    Init(model, 0);
}

int C115::GetCatalogueIndex()
{
    return 466;
}

double C115::GetLength()
{
    return 0.5;
}

double C115::GetWeight()
{
    return 2.0;
}

double C115::GetThreadLength()
{
    return 0.15625;
}
