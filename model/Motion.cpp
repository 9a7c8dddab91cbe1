#include "model/Motion.h"

#include "model/Unit.h"
#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CMotion, CObject, kVersionableSchema)

CMotion::CMotion() = default;

CMotion::CMotion(CUnit* unit) : m_unit(unit) {}

void CMotion::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_unit);
        ar << m_speed << m_direction << m_paused;
        return;
    }
    m_unit = ar.ReadObjectAs<CUnit>();
    ar >> m_speed >> m_direction >> m_paused;
}

bool CMotion::RefersOnlyTo(const std::function<bool(const CUnit*)>& inModel) const
{
    return m_unit && inModel(m_unit);
}
