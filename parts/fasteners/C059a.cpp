/*
 * Supplies a small collar drawn as one boss with three holes, and can create the screw that goes
 * with it.
 */
#include "parts/fasteners/Collars.h"

#include "framework/PartClassTable.h"

TV_IMPLEMENT_SERIAL(C059a, CRodPart, kVersionableSchema)

C059a::C059a(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(3);
    PlaceHoles();
}

int C059a::GetCatalogueIndex()
{
    return 293;
}

double C059a::GetWeight()
{
    return 2.0;
}

double C059a::GetBoundingRadius()
{
    return 0.75;
}

void C059a::PlaceHoles()
{
    // Placed for a boss of 9/64 although it is drawn 5/32 in radius.
    if (m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), 0.1875, 0.140625, 0.09375, 0, 0, 0.0815, 0);
}

// Finds the screw's class by name in the part class table and gives the caller ownership. The
// result is null without a model, a table entry or a create function.
std::unique_ptr<CPart> C059a::CreateGrubScrew(CModel* model)
{
    const SPartClass* entry = model ? FindPartClassByName("C069c") : nullptr;
    if (!entry || !entry->create)
        return nullptr;
    return std::unique_ptr<CPart>(entry->create(model));
}

int C059a::DrawGeometry(CRenderState& state)
{
    DrawBoss(state, 0.15625, 0.1875, 0.09375, 1, 1, 0, 0.0815, 0);
    DrawHoles(state);
    return 1;
}
