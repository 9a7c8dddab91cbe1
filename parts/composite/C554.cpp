/*
 * Seats a mesh-drawn part without holes on host 879.
 */
#include "parts/composite/Electrical.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C554, CMeshPart, kVersionableSchema)

C554::C554(CModel* model) : CMeshPart(model)
{
    Init(model, 0);
}

int C554::MountOn(CPart* host)
{
    if (!host || host->GetCatalogueIndex() != 879)
        return 0;
    // The order of the three steps matters, since a shift along z and turns about x and y do not
    // commute.
    PlaceOnHost(*this, *host,
                [](CMatrixStack& m, CPart&)
                {
                    m.Translate(0, 0, float(-0.11759842519685039));
                    m.Rotate(90, 1, 0, 0);
                    m.Rotate(90, 0, 1, 0);
                });
    return 1;
}
