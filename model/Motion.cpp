/*
 * Turns or slides a single unit by a small amount per tick and stores that setting in an archive.
 * Step asks the unit which axis it offers, scales the amount and hands the movement itself to
 * CUnit::Move, so no position is kept here.
 */
#include "model/Motion.h"

#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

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
    // The reads follow the order of the writes above: unit, speed, direction, pause. Changing one
    // side alone would misread stored rows.
    m_unit = ar.ReadObjectAs<CUnit>();
    ReadClamped(ar, m_speed, kMinSpeed, kMaxRowSpeed, "A motion's speed");
    ReadWithin<int32_t>(ar, m_direction, -1, 1, "A motion's direction");
    ar >> m_paused;
}

namespace
{

// Per tick at speed 1: degrees of a turn, inches of a slide.
constexpr double kDegreesPerTick = 0.01;
constexpr double kInchesPerTick = 0.00005;

} // namespace

bool CMotion::Step(CView* view, float globalFactor, CUnits* units)
{
    if (m_paused || !m_unit)
        return false;
    int kind = CUnit::kRotation;
    int axis = m_unit->GetMotionAxis(CUnit::kRotation);
    // -1 means the unit offers no axis of that kind. Rotation is asked first, so a unit offering
    // both turns and does not slide.
    if (axis == -1)
    {
        kind = CUnit::kTranslation;
        axis = m_unit->GetMotionAxis(CUnit::kTranslation);
    }
    if (axis == -1)
        return false;
    if (units)
        units->ResetMoveFlags();
    const double k = kind == CUnit::kRotation ? kDegreesPerTick : kInchesPerTick;
    // Signs multiply: speed 50, direction -1 and factor 2 turn a unit by 50 * 0.01 * -1 * 2 = -1
    // degree.
    const double amount = double(m_speed) * k * double(m_direction) * double(globalFactor);
    return m_unit->Move(view, kind, amount, axis);
}

bool CMotion::RefersOnlyTo(const std::function<bool(const CUnit*)>& inModel) const
{
    return m_unit && inModel(m_unit);
}
