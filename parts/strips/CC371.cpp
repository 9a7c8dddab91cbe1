#include "parts/strips/BracedGirderCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "parts/strips/SheetSetUp.h"

#include <numbers>

TV_IMPLEMENT_SERIAL(CC371, CBracedGirderBase, kVersionableSchema)

CC371::CC371(CModel* model) : CBracedGirderBase(model)
{
    Init(model, GetHoleCount());
}

int CC371::GetCatalogueIndex()
{
    return 971;
}

double CC371::GetLength()
{
    return 4.5;
}

// Three fewer than the rows would take: the upper row is short.
int CC371::GetHoleCount()
{
    return int(4 * GetLength()) - 3;
}

int CC371::HasExtraTransform()
{
    return 1;
}

void CC371::PlaceHoles()
{
    const double length = GetLength();
    const double width = GetWidth();
    const double x0 = (length - 0.5) / 2;
    int i = 0;
    for (double x = -x0; x <= x0; x += 0.5)
        SetUpSheetHole(*this, i++, CTriplet(x, -(width - 0.5) / 2, 0), CTriplet(0, 0, 0), 0, 0);
    for (double x = -(length - 3.5) / 2; x <= (length - 3.5) / 2; x += 0.5)
        SetUpSheetHole(*this, i++, CTriplet(x, (width - 0.5) / 2, 0), CTriplet(0, 0, 0), 0, 0);
    // Its own count, so the triangles are its last three holes.
    PlaceLatticeTriangles(GetHoleCount() - 3, x0 - 1, -(x0 - 1));
}

// Bent lengthwise between the rows through a right angle.
void CC371::CreateDefaultBends()
{
    CBracedGirderBase::CreateDefaultBends();
    InsertFactoryBend(*this, 90, 0, 90);
}

// A trapezoid: the lower edge the full length, the upper one between the
// short row's end holes, the ends tangent to both rows' end circles.
void CC371::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double x0 = (GetLength() - 0.5) / 2;
    const double t = GetThickness();
    AddOutlineArc(x0, -0.75, 0.25, t, 3 * std::numbers::pi / 2, std::numbers::pi / 4, outline, normals, 0, 0);
    AddOutlineArc(x0 - 1.5, 0.75, 0.25, t, std::numbers::pi / 4, std::numbers::pi / 2, outline, normals, 0,
                  0);
    MirrorOutline(outline, normals, 1, true);
}

void CC371::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(90, 1, 0, 0);
    stack.Translate(0, 0, 0.5f);
}
