/*
 * Derives every size of a ring girder's disc and flange from the nominal diameter D of the girder
 * that is their master. Holes are placed in a second step, once a piece is mounted, because their
 * positions and the flange's hole count depend on D.
 */
#include "parts/composite/CircularGirder.h"

#include "framework/Hole.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CCircularGirder, CCompositePart)
TV_IMPLEMENT_DYNAMIC(CCircularGirderDisk, CDisk)
TV_IMPLEMENT_DYNAMIC(CCircularGirderFlange, CFlange)

double CCircularGirder::GetBoundingRadius()
{
    return std::hypot(GetNominalDiameter() - 0.125, 0.5);
}

double NominalDiameterOf(const CPart* piece)
{
    auto* girder = dynamic_cast<CCircularGirder*>(piece->GetMaster());
    return girder ? girder->GetNominalDiameter() : 0.0;
}

CCircularGirderDisk::CCircularGirderDisk(CModel* model, CPart* girder) : CDisk(model)
{
    m_attachmentMode = kSlave;
    MountOn(girder);
    AddHoles(9);
}

void CCircularGirderDisk::PlaceHoles()
{
    if (m_holes.size() < 9)
        return;
    const double d = NominalDiameterOf(this);
    const double t = GetThickness();
    // For D = 5 the ring holes lie on radius 2.25, midway between an opening of radius 2 and a
    // circle of radius 2.5.
    const double r = (d - 0.5) / 2;
    for (int k = 0; k < 8; ++k)
    {
        // Eight holes 45 degrees apart: k = 2 lands at (0, r) with a turn of 0, so its slot runs
        // along x.
        const double theta = 45.0 * k;
        const double a = theta * std::numbers::pi / 180;
        // Tangential: a slot of 0.078 for the default length, round for 0.172.
        m_holes[k]->BuildContour(this, CTriplet(r * std::cos(a), r * std::sin(a), 0),
                                 CTriplet(0, 0, theta - 90), t, GetRingHoleLength() - 0.172, theta - 90, 0, 0,
                                 1, 0, 0);
    }
    // The opening that makes the disc an annulus: cut, not a joint.
    m_holes[8]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, (d - 1) / 2, 0, 32, 0);
}

CCircularGirderFlange::CCircularGirderFlange(CModel* model, CPart*) : CFlange(model)
{
    m_attachmentMode = kSlave;
}

int CCircularGirderFlange::GetHoleCount()
{
    return int(NominalDiameterOf(this)) * 8 + 16;
}

void CCircularGirderFlange::PlaceHoles()
{
    CreateDefaultBends();
    PlaceSlottedHoleRow(int(NominalDiameterOf(this)));
}
