/*
 * Defines a threaded pin 1.125 long, of which 0.21875 is thread, leaving 0.90625 for the rest.
 */
#include "parts/fasteners/ThreadedPin.h"

TV_IMPLEMENT_SERIAL(C115a, CThreadedPin, kVersionableSchema)

C115a::C115a(CModel* model) : CThreadedPin(model)
{
    Init(model, 0);
}

int C115a::GetCatalogueIndex()
{
    return 468;
}

double C115a::GetLength()
{
    return 1.125;
}

double C115a::GetWeight()
{
    return 3.0;
}

double C115a::GetThreadLength()
{
    return 0.21875;
}
