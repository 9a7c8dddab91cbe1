/*
 * Answers for one extra line by asking its bend: angle and tilt are the bend's own, while
 * direction and offset also depend on the signed line index. Only the index and the bend reference
 * are stored here, after the handle state.
 */
#include "framework/SlaveBend.h"

#include "framework/Bend.h"
#include "framework/BendSelectorSlave.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <cstdlib>

TV_IMPLEMENT_SERIAL(CSlaveBend, CGeneralBend, kVersionableSchema)

void CSlaveBend::Serialize(CArchive& ar)
{
    CSelectorOwner::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_lineIndex;
        ar.WriteObject(m_master);
        return;
    }
    ar >> m_lineIndex;
    m_master = ar.ReadObjectAs<CBend>();
    // Every place of the line is computed from its bend.
    if (!m_master || m_lineIndex == 0)
        throw CArchiveException(CArchiveException::generic, "an extra bend line without its bend or index");
}

int CSlaveBend::IsLineOf(const CBend* bend, int n) const
{
    if (bend != m_master)
        return 0;
    // n = 0 accepts any line of the bend; n = 2 accepts both -2 and +2.
    return n == 0 || std::abs(m_lineIndex) == n ? 1 : 0;
}

void CSlaveBend::Activate()
{
    // Old handles go first, so repeated activation still leaves one.
    DeleteSelectors();
    m_selectors.push_back(std::make_unique<CBendSelectorSlave>(this));
}

double CSlaveBend::GetLineAngle() const
{
    return m_master->GetLineAngle();
}

double CSlaveBend::GetDirection() const
{
    return m_master->GetLineDirection(m_lineIndex);
}

double CSlaveBend::GetTilt() const
{
    return m_master->GetTilt();
}

double CSlaveBend::GetOffset() const
{
    return m_master->GetLineOffset(m_lineIndex);
}

CBendPart* CSlaveBend::GetPart() const
{
    return m_master ? m_master->GetPart() : nullptr;
}

int CSlaveBend::IsMasterCurrent() const
{
    return m_master && m_master->IsCurrent();
}
