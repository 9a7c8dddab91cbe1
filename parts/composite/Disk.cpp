#include "parts/composite/Disk.h"

#include "framework/Geometry.h"
#include "parts/composite/CompositePieces.h"

#include <numbers>

TV_IMPLEMENT_DYNAMIC(CDisk, CUnbendablePart)

int CDisk::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

void CDisk::BuildOutline(COutline& outline, CPointArray& normals)
{
    const int n = GetSegmentCount();
    const double r = GetDiscRadius();
    const double t = GetThickness();
    const double pi = std::numbers::pi;
    // The top ring at R - t, the bottom ring (radius + t) at R.
    AddOutlineArc(0, 0, r - t, t, pi / n, 2 * pi + pi / n, outline, normals, n, t);
}

int CDisk::MountOn(CPart* composite)
{
    m_master = composite;
    return 1;
}
