/*
 * Turns the motion of one part into a factor for its partner. The constructor or the archive sets
 * the sizes, GetRatio makes a signed factor from sizes, kinds and direction, and TransferMotion
 * checks the pair and adds the sense of the axes. Zero means throughout that no motion passes.
 */
#include "model/Engagement.h"

#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Triplet.h"
#include "platform/Archive.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CEngagement, CObject, kVersionableSchema)

namespace
{

// Files before this version know rotation only.
constexpr int32_t kKindsVersion = 16;

bool IsUsableSize(double size)
{
    return std::isfinite(size) && size > 0.0;
}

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
    // Teeth and diameters are never mixed: if only one part has teeth, both sizes are diameters.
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
    // The kinds are always written, so only a file older than version 16 lacks them. Reading them
    // there would consume the bytes of whatever follows.
    if (!ar.IsFileArchive() || ar.GetFileVersion() >= kKindsVersion)
        ar >> m_kind1 >> m_kind2;
}

bool CEngagement::RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const
{
    return m_part1 && m_part2 && inModel(m_part1) && inModel(m_part2);
}

double CEngagement::GetRatio(const CPart* driver, const CPart*, int kind, int* outKind) const
{
    if (!m_enabled)
        return 0.0;
    // Sizes read from a file may be anything: a ratio from them must never
    // put an infinity or a NaN into a moved matrix.
    if (!IsUsableSize(m_size1) || !IsUsableSize(m_size2))
        return 0.0;
    const double s1 = m_size1;
    const double s2 = m_size2;
    double ratio = 0.0;
    // The ratio is part 2's motion per unit of part 1's. Equal kinds with sizes 20 and 40 give
    // 0.5. A sliding part 1 of size 1 and a turning part 2 of size 2 give 360 / (2 pi), about 57.3
    // degrees per unit of length; turning size 2 against sliding size 1 gives about 0.01745 per
    // degree.
    if (m_kind1 == m_kind2)
        ratio = s1 / s2;
    else if (m_kind2 == kRotation)
        ratio = 1 / ((s2 / s1) / 360 * std::numbers::pi);
    else
        ratio = (s1 / s2) / 360 * std::numbers::pi;

    // Any driver other than part 1 is treated as part 2, so the caller must check the pair first,
    // as TransferMotion does.
    if (driver == m_part1)
    {
        if (kind != m_kind1)
            return 0.0;
        // Set before the direction is tested, so outKind can change although the result is 0.
        if (outKind)
            *outKind = m_kind2;
        return (m_direction & kFirstDrives) ? m_sign * ratio : 0.0;
    }
    if (kind != m_kind2)
        return 0.0;
    if (outKind)
        *outKind = m_kind1;
    // Part 2 drives by the inverse: sizes 20 and 40 give 2 instead of 0.5.
    return (m_direction & kSecondDrives) ? m_sign * (1 / ratio) : 0.0;
}

double CEngagement::TransferMotion(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven,
                                   CUnit* drivenUnit, int kind, int* outKind) const
{
    if (!driver || !driven || !IsPair(driver, driven))
        return 0.0;
    const double ratio = GetRatio(driver, driven, kind, outKind);
    if (ratio == 0.0)
        return 0.0;
    const int sign =
        driver->GetAxisOrientationSign(view, sourceUnit, driven, drivenUnit, CPart::kSignOfZAxes);
    // The minus makes opposite motion the default: a ratio of 0.5 with an orientation sign of 1
    // becomes -0.5. An engagement sign of -1 turns it round.
    return -(sign * ratio);
}

void CEngagement::Draw(CRenderState& state) const
{
    if (!state.GetShowEngagements() || !m_part1 || !m_part2 || m_part1->IsHidden(&state) ||
        m_part2->IsHidden(&state))
        return;
    glPushMatrix();
    float matrix[16];
    CTriplet from;
    CTriplet to;
    m_part1->GetMatrix(matrix);
    GetMatrixPosition(matrix, from);
    m_part2->GetMatrix(matrix);
    GetMatrixPosition(matrix, to);
    if (m_enabled)
        glColor3f(1.0f, 0.0f, 0.0f);
    else
        glColor3f(0.0f, 0.0f, 0.0f);
    // With lighting off, the line takes the colour set by glColor3f directly.
    state.SetLighting(0);
    glBegin(GL_LINES);
    glVertex3d(from.x, from.y, from.z);
    glVertex3d(to.x, to.y, to.z);
    glEnd();
    glPopMatrix();
}
