/*
 * Works out where a bend line lies, which flat points it turns and which of two lines is drawn
 * later. Everything derives from the direction and offset that the concrete line supplies: they
 * give the foot point, on which the rotation, the frames and the ordering are built. The part is
 * optional, and the methods that ask for it have a fallback without one.
 */
#include "framework/GeneralBend.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Matrix.h"
#include "framework/Triplet.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CGeneralBend, CSelectorOwner)

namespace
{

constexpr double kFootCut = 1e-5;

struct SPoint2
{
    double x;
    double y;
};

// The sign of the cross product of ab and ac. Three points in a row give -1, never 0, and
// TransformPoint relies on this for points on the line.
int Side(const SPoint2& a, const SPoint2& b, const SPoint2& c)
{
    return (b.x - a.x) * (c.y - a.y) > (c.x - a.x) * (b.y - a.y) ? 1 : -1;
}

} // namespace

double BendStep(uint32_t flags)
{
    // Shift alone gives 4, Control alone 0.125 and both together 0.5.
    return ((flags & kMouseShiftKey) ? 4.0 : 1.0) * ((flags & kMouseControlKey) ? 0.125 : 1.0);
}

int CGeneralBend::GetSelectorColourChannel()
{
    CBendPart* part = GetPart();
    return part ? part->GetSelectorColourChannel() : -1;
}

int CGeneralBend::HasSameMaster(const CGeneralBend* other) const
{
    return other && GetMasterBend() == other->GetMasterBend() ? 1 : 0;
}

double CGeneralBend::GetFootX() const
{
    // The direction is in degrees. At 90 the cosine comes out near 6e-17 instead of 0, which the
    // cut below removes.
    const double x = GetOffset() * std::cos(GetDirection() * std::numbers::pi / 180.0);
    return std::fabs(x) < kFootCut ? 0.0 : x;
}

double CGeneralBend::GetFootY() const
{
    const double y = GetOffset() * std::sin(GetDirection() * std::numbers::pi / 180.0);
    return std::fabs(y) < kFootCut ? 0.0 : y;
}

int CGeneralBend::TransformPoint(const CTriplet& point, CMatrixStack& stack) const
{
    const double d = GetDirection() * std::numbers::pi / 180.0;
    const double c = std::cos(d);
    const double s = std::sin(d);
    const SPoint2 foot{GetFootX(), GetFootY()};
    const SPoint2 p{point.x, point.y};
    // The segment from far behind the origin to the point crosses the line
    // exactly when the point lies on the normal's side.
    const SPoint2 p1{-100 * c, -100 * s};
    const SPoint2 p2{foot.x + 100 * s, foot.y - 100 * c};
    const SPoint2 p3{foot.x - 100 * s, foot.y + 100 * c};
    // With direction 0 and offset 10, p1 is (-100, 0) and the line runs from (10, -100) to (10,
    // 100). The point (15, 3) gives differing signs in both tests and is turned; (4, 3) lies on
    // p1's side, so the second test returns 0 and leaves the stack untouched.
    if (Side(p1, p, p2) == Side(p1, p, p3) || Side(p2, p3, p1) == Side(p2, p3, p))
        return 0;
    // The axis runs along the line but through the origin, so the foot is moved there and back;
    // without that the line itself would move.
    stack.Translate(float(foot.x), float(foot.y), 0);
    stack.Rotate(float(GetLineAngle()), float(s), float(-c), 0);
    stack.Translate(float(-foot.x), float(-foot.y), 0);
    return 1;
}

void CGeneralBend::GetLineFrame(float out[16]) const
{
    const CTriplet position(GetFootX(), GetFootY(), 0);
    const CTriplet offset(0, 0, 0);
    const CTriplet rotation(0, GetLineAngle() / 2, GetDirection());
    if (CBendPart* part = GetPart())
        part->BuildMatrix(position, offset, out, &rotation);
    else
        CPart::ComposeMatrix(position, offset, out, &rotation);
}

void CGeneralBend::GetHandleFrame(float out[16]) const
{
    float line[16];
    GetLineFrame(line);
    CBendPart* part = GetPart();
    if (!part)
    {
        for (int i = 0; i < 16; ++i)
            out[i] = line[i];
        return;
    }
    float matrix[16];
    part->GetMatrix(matrix);
    // The line frame is in the part's coordinates, so the part's matrix goes on the left.
    CMatrixStack::Multiply(matrix, line, out);
}

int CompareBendLines(const CGeneralBend* a, const CGeneralBend* b)
{
    if (a->HasSameMaster(b))
        return a->GetOffset() - b->GetOffset() > 0 ? 1 : 0;
    const CBend* A = a->GetMasterBend();
    const CBend* B = b->GetMasterBend();
    const double dx = A->GetFootX() - B->GetFootX();
    const double dy = A->GetFootY() - B->GetFootY();
    // The axis with the larger difference decides, and a tie goes to y. Feet at (5, 1) and (2, 9)
    // give dx 3 and dy -8, so y decides and a comes after b.
    if (std::fabs(dx) > std::fabs(dy))
        return dx > 0 ? 1 : 0;
    return dy < 0 ? 1 : 0;
}
