#include "model/Engagement.h"

#include "framework/Part.h"
#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CEngagement, CObject, kVersionableSchema)

namespace
{

// Files before this version know rotation only.
constexpr int32_t kKindsVersion = 16;

double SizeOf(CPart* part)
{
    const double diameter = part ? part->GetDiameter() : 0.0;
    return diameter == 0.0 ? 1.0 : diameter;
}

} // namespace

CEngagement::CEngagement() = default;

CEngagement::CEngagement(CPart* part1, CPart* part2) : m_part1(part1), m_part2(part2)
{
    const int teeth1 = part1 ? part1->GetTeethCount() : 0;
    const int teeth2 = part2 ? part2->GetTeethCount() : 0;
    if (teeth1 != 0 && teeth2 != 0)
    {
        m_size1 = teeth1;
        m_size2 = teeth2;
    }
    else
    {
        m_size1 = SizeOf(part1);
        m_size2 = SizeOf(part2);
    }
}

void CEngagement::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_part1);
        ar.WriteObject(m_part2);
        ar << m_size1 << m_size2 << m_direction << m_sign << m_enabled << m_kind1 << m_kind2;
        return;
    }
    m_part1 = ar.ReadObjectAs<CPart>();
    m_part2 = ar.ReadObjectAs<CPart>();
    ar >> m_size1 >> m_size2 >> m_direction >> m_sign >> m_enabled;
    m_kind1 = kRotation;
    m_kind2 = kRotation;
    if (!ar.IsFileArchive() || ar.GetFileVersion() >= kKindsVersion)
        ar >> m_kind1 >> m_kind2;
}

bool CEngagement::RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const
{
    return m_part1 && m_part2 && inModel(m_part1) && inModel(m_part2);
}
