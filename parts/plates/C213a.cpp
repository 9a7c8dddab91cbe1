/*
 * Defines a three-way rod connector with four holes, all placed by PlaceHubHoles.
 */
#include "parts/plates/RodConnectorCatalogue.h"

TV_IMPLEMENT_SERIAL(C213a, CThreeWayRodConnector, kVersionableSchema)

C213a::C213a(CModel* model) : CThreeWayRodConnector(model)
{
    Init(model, 4);
}

void C213a::PlaceHoles()
{
    PlaceHubHoles(0, 1);
}
