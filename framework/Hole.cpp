#include "framework/Hole.h"

#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <algorithm>

TV_IMPLEMENT_SERIAL(CHole, CSelectableObject, kVersionableSchema)

CHole::CHole() = default;

CHole::~CHole()
{
    if (m_id == -1 || !m_owner)
        return;
    CModel* model = m_owner->GetModel();
    if (model && CModel::IsLive(model))
        model->UnregisterObject(m_id, this);
}

void CHole::Serialize(CArchive& ar)
{
    const bool withId = ar.GetForm() == CArchive::Form::memory;
    if (ar.IsStoring())
    {
        ar.WriteObject(m_occupant);
        if (withId)
            ar << m_id;
    }
    else
    {
        // Typed as a part until screws have a class of their own.
        m_occupant = ar.ReadObjectAs<CPart>();
        if (withId)
            ar >> m_id;
    }
    m_slotOffset.Serialize(ar);
}

int CHole::CollectMovingSet(CUnit*, int, CPart*)
{
    return 1;
}

void CHole::RegisterWithOwnersModel()
{
    if (m_id != -1 || !m_owner || !m_owner->GetModel())
        return;
    m_id = m_owner->GetModel()->RegisterObject(this);
}

void CHole::InitVirtual(CPart* owner, const CTriplet& position, const CTriplet& orientation, int kind,
                        double thickness, double slotLength, double angle)
{
    m_owner = owner;
    m_position = position;
    m_orientation = orientation;
    m_kind = kind;
    m_thickness = thickness;
    m_slotLength = slotLength;
    m_angle = angle;
    m_visible = 1;
    m_virtual = 1;
    RegisterWithOwnersModel();
}

void CHole::InitCutout(CPart* owner)
{
    m_owner = owner;
    m_kind = 4;
    m_visible = 0;
    m_virtual = 0;
    RegisterWithOwnersModel();
}

double CHole::GetRadius() const
{
    if (!m_visible)
        return 0.0;
    switch (m_kind)
    {
    case 0:
        return kStandardRadius;
    case 1:
        return kThreadedRadius;
    case 2:
        return kTriAxleRadius;
    default:
        return 0.0;
    }
}

int CHole::ReleaseOccupant(CPart* part)
{
    if (!part || part != m_occupant)
        return 0;
    if (part->GetAttachmentMode() != CPart::kFree && m_owner &&
        m_owner->GetControllingPart() == part->GetControllingPart())
        return 0;
    m_occupant = nullptr;
    m_slotOffset = CTriplet(0, 0, 0);
    return 1;
}

void CHole::DetachFromOccupant(CView*, CModel*, int)
{
    // The screw forgets the hole (and leaves the model when it passes no
    // other) once screws keep their through-hole lists; the hole is free.
    m_occupant = nullptr;
    m_slotOffset = CTriplet(0, 0, 0);
}

int CHole::IsSameHole(const CHole* other) const
{
    return other && other->m_owner == m_owner && other->m_position == m_position ? 1 : 0;
}

void CHole::BuildLocalMatrix(float out[16]) const
{
    if (m_owner)
        m_owner->BuildMatrix(m_position, m_slotOffset, out, &m_orientation);
    else
        CPart::ComposeMatrix(m_position, m_slotOffset, out, &m_orientation);
}

void CHole::BuildLocalInverse(float out[16], CPart* part) const
{
    CPart* builder = part ? part : m_owner;
    if (builder)
        builder->BuildInverseMatrix(m_position, m_slotOffset, out, &m_orientation);
    else
    {
        float local[16];
        BuildLocalMatrix(local);
        InvertMatrix(local, out);
    }
}

void CHole::GetWorldMatrix(float out[16]) const
{
    float local[16];
    BuildLocalMatrix(local);
    if (!m_owner)
    {
        std::copy(local, local + 16, out);
        return;
    }
    float owner[16];
    m_owner->GetMatrix(owner);
    MultiplyMatrices(owner, local, out);
}
