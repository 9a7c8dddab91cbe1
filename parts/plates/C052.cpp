/*
 * Shows a flanged plate from a ready mesh and lays invisible joint holes over it, on the flat part
 * and on all four flanges. Holes, mesh and saved frame share one coordinate system, centred on the
 * plate, so a change to one has to be carried into the others. Records older than that frame are
 * converted on loading.
 */
#include "parts/plates/LargePlateCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/SheetMesh.h"
#include "platform/Archive.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C052, CBendPart, kVersionableSchema)

C052::C052(CModel* model) : CBendPart(model)
{
    Init(model, 87);
}

CHole* C052::GetReferenceHole()
{
    // The first column has five holes and the next six have seven each, so x = 0 starts at 5 + 5 *
    // 7 = 40 and index 43 is its middle, the centre of the plate.
    return HoleOrNull(*this, 43);
}

void C052::PlaceHoles()
{
    CreateDefaultBends();
    // The mesh shows the holes: these are joints only.
    const double t = GetThickness();
    // Moves a flange hole from the half-inch grid to the middle of the flange's thickness: 3 - e =
    // 2.75 + t / 2.
    const double e = 0.25 - t / 2;
    const double h = t / 2 + 0.25;
    auto sign = [](double v) { return v >= 0 ? 1.0 : -1.0; };
    size_t i = 0;
    for (double x = -3; x <= 3; x += 0.5)
        for (double y = -1.5; y <= 1.5; y += 0.5)
        {
            const bool end = std::fabs(x) == 3;
            const bool side = std::fabs(y) == 1.5;
            // The four corners have no hole and use up no index: 13 * 7 - 4 = 87, the count given
            // in the constructor.
            if (end && side)
                continue;
            // The index advances even when the hole is missing, so the later holes keep their
            // places.
            CHole* hole = HoleOrNull(*this, i++);
            if (!hole)
                continue;
            if (end)
                hole->InitVirtual(this, CTriplet(x - e * sign(x), y, h), CTriplet(0, 90, 0), 0, t, 0, 0);
            else if (side)
                hole->InitVirtual(this, CTriplet(x, y - e * sign(y), h), CTriplet(90, 0, 0), 0, t, 0, 0);
            else
                hole->InitVirtual(this, CTriplet(x, y, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
        }
    FlangedPlate52Mesh().PrepareEdgeFlags();
}

int C052::DrawCached(CRenderState& state)
{
    // One list for the whole plate: it has no segments.
    return CPart::DrawCached(state);
}

int C052::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    // Sets the mesh's origin on the outer faces of two flanges and on the lower face of the plate,
    // since the part's own origin is at its centre.
    return DrawSheetMesh(*this, state, FlangedPlate52Mesh(),
                         [t] { glTranslated(-2.75 - t, -1.25 - t, -t / 2); });
}

void C052::Serialize(CArchive& ar)
{
    // Goes straight to CPart, so no bend data of CBendPart enters the record; PlaceHoles makes the
    // bends again.
    CPart::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << int32_t(kFrameVersion);
        return;
    }
    if (ar.IsFileArchive() && ar.GetFileVersion() < kFrameVersion)
    {
        // A quarter turn about the line x = -(2.75 + t/2), then down by t/2.
        const float t = float(GetThickness());
        ReframePart(*this,
                    [t](CMatrixStack& m)
                    {
                        m.Translate(-2.75f - t / 2, 0, 0);
                        m.Rotate(90, 0, -1, 0);
                        m.Translate(t / 2 + 2.75f, 0, 0);
                        m.Translate(0, 0, -t / 2);
                    });
        // An older file has no version number after the part's data, so reading one here would eat
        // into what follows.
        return;
    }
    int32_t version = 0;
    // The value is not used, but it has to be read to leave the archive at the end of this record.
    ar >> version;
}
