/*
 * Builds a boiler end from one mesh-drawn body plus a flange and sixteen face segments that draw
 * nothing but their holes. The composite's constructor makes the body and the flange first, then
 * links each new segment to both, so the flange is tied to the body through the segments. Each
 * piece mounts itself on the composite, takes the model's defaults, adds its holes and then places
 * them. A segment's index decides both where it lies and whether it has a hole.
 */
#include "parts/composite/C162a.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/composite/CompositePieces.h"
#include "platform/Archive.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C162a, CCircularPart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C162a_A, CUnbendablePart, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C162a_B, CFlange, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C162a_C, CBendablePart, kVersionableSchema)

namespace
{

// The dished face's tilt.
constexpr double kTilt = 6.5;
// kTilt in radians, 6.5 * pi / 180. The sine and cosine take this one and Rotate takes the
// degrees, so the two must change together.
constexpr double kTiltRadians = 0.11344640137963143;

} // namespace

C162a::C162a(CModel* model) : CCircularPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    InitPlacement();
    CPart* body = AddPiece<C162a_A>(*this, model);
    CPart* flange = AddPiece<C162a_B>(*this, model);
    for (int i = 0; i < kSegments; ++i)
    {
        CPart* segment = AddPiece<C162a_C>(*this, model, i);
        body->Link(segment, 1);
        flange->Link(segment, 1);
    }
    Link(body, 1);
}

// ---- the body ----

C162a_A::C162a_A(CModel* model, CPart* composite) : CUnbendablePart(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C162a_A::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

int C162a_A::MountOn(CPart* composite)
{
    m_master = composite;
    PlacePiece(*this, [](CMatrixStack& m) { m.Translate(0, 0, -0.125f); });
    return 1;
}

void C162a_A::PlaceHoles()
{
    BoilerEndMesh().PrepareEdgeFlags();
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
}

int C162a_A::DrawGeometry(CRenderState& state)
{
    // One group, trailing: the third colour where the part has one.
    BoilerEndMesh().Draw(*this, state, 1, 1);
    DrawHoles(state);
    return 1;
}

// ---- the flange ----

C162a_B::C162a_B(CModel* model, CPart* composite) : CFlange(model)
{
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(4);
    PlaceHoles();
}

void C162a_B::PlaceHoles()
{
    CreateDefaultBends();
    // Bounded by the holes present as well as by four, so a flange with fewer holes is not indexed
    // past its end.
    for (int p = 0; p < 4 && p < int(m_holes.size()); ++p)
        m_holes[p]->InitVirtual(this, CTriplet(GetHoleX(p, 4), GetHoleRowOffset(), 0), CTriplet(0, 0, 0), 0,
                                GetThickness(), 0, 0);
}

int C162a_B::DrawGeometry(CRenderState& state)
{
    DrawHoles(state);
    return 1;
}

// ---- the segments ----

C162a_C::C162a_C(CModel* model, CPart* composite, int segment) : CBendablePart(model), m_segment(segment)
{
    // The initializer list has already stored m_segment, which MountOn needs for the turn and
    // PlaceHoles for the kind of hole.
    m_attachmentMode = kSlave;
    MountOn(composite);
    TakeModelDefaults(model);
    AddHoles(segment % 4 == 0 ? 1 : 0);
    PlaceHoles();
}

void C162a_C::Serialize(CArchive& ar)
{
    CBendablePart::Serialize(ar);
    if (ar.IsStoring())
        ar << m_segment;
    else
        ar >> m_segment;
}

int C162a_C::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

int C162a_C::MountOn(CPart* composite)
{
    m_master = composite;
    const double a = kTiltRadians;
    const double t = GetThickness();
    // With t = 0.022, 0.25 / cos a is about 0.2516; less 0.0012 and times sin a (0.1132) that
    // gives 0.0283, so z is about -0.1533.
    const double z = -0.125 - (0.25 / std::cos(a) - (t / 2) * std::sin(a)) * std::sin(a);
    // Sixteen segments make 22.5 degrees each, so segment 4 stands at 90.
    const double turn = 360.0 / GetSegmentCount() * m_segment;
    PlacePiece(*this,
               [&](CMatrixStack& m)
               {
                   m.Translate(0, 0, float(z));
                   m.Rotate(float(turn), 0, 0, 1);
                   m.Rotate(float(-kTilt), 0, 1, 0);
               });
    return 1;
}

void C162a_C::PlaceHoles()
{
    if (m_holes.empty())
        return;
    // With n = 16, segments 0 and 8 get slots, 4 and 12 round holes. The half turns must be tested
    // first, because they are multiples of n / 4 too.
    const int n = GetSegmentCount();
    // Radial slots on the half turns, round holes on the quarter turns.
    if (m_segment % (n / 2) == 0)
        m_holes[0]->InitVirtual(this, CTriplet(0.583125, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0.15625,
                                0);
    else if (m_segment % (n / 4) == 0)
        m_holes[0]->InitVirtual(this, CTriplet(0.505, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
}

int C162a_C::DrawGeometry(CRenderState& state)
{
    DrawHoles(state);
    return 1;
}
