#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <functional>

class CPart;
class CRenderState;
class CUnit;
class CView;

// A coupling the user declares between two parts: when one turns or slides,
// the other follows by a ratio from their sizes (teeth or diameters) and
// their kinds of motion. It refers to its parts, it never owns them.
class CEngagement : public CObject
{
    TV_DECLARE_SERIAL(CEngagement)

public:
    // Directions.
    static constexpr int32_t kFirstDrives = 1;
    static constexpr int32_t kSecondDrives = 2;
    static constexpr int32_t kBothWays = 3;
    // Kinds of motion.
    static constexpr int32_t kTranslation = 0;
    static constexpr int32_t kRotation = 1;

    // For loading: the record sets every field.
    CEngagement();
    // Sizes are the teeth counts when both parts have teeth, else the
    // diameters, each 0 taken as 1.
    CEngagement(CPart* part1, CPart* part2);
    CEngagement(const CEngagement&) = delete;
    CEngagement& operator=(const CEngagement&) = delete;

    void Serialize(CArchive& ar) override;

    bool Involves(const CPart* part) const { return part && (part == m_part1 || part == m_part2); }
    // (a, b) is (part 1, part 2) in either order.
    bool IsPair(const CPart* a, const CPart* b) const
    {
        return (a == m_part1 && b == m_part2) || (a == m_part2 && b == m_part1);
    }

    CPart* GetPart1() const { return m_part1; }
    CPart* GetPart2() const { return m_part2; }
    int32_t GetDirection() const { return m_direction; }
    void SetDirection(int32_t direction) { m_direction = direction; }
    int32_t IsEnabled() const { return m_enabled; }
    void SetEnabled(int32_t enabled) { m_enabled = enabled; }
    int32_t GetSign() const { return m_sign; }
    void SetSign(int32_t sign) { m_sign = sign; }
    double GetSize1() const { return m_size1; }
    double GetSize2() const { return m_size2; }
    void SetSizes(double size1, double size2)
    {
        m_size1 = size1;
        m_size2 = size2;
    }
    int32_t GetKind1() const { return m_kind1; }
    int32_t GetKind2() const { return m_kind2; }
    void SetKinds(int32_t kind1, int32_t kind2)
    {
        m_kind1 = kind1;
        m_kind2 = kind2;
    }

    // The factor by which the other part moves per unit of the driver's
    // motion of the given kind; outKind gets the kind the other part moves
    // in. 0 when disabled, driven against the direction, of another kind,
    // or when a size (it may come from a file) is not a positive number.
    double GetRatio(const CPart* driver, const CPart* other, int kind, int* outKind) const;
    // The ratio with the sense of the two units' axes: 0 unless the
    // engagement joins exactly the driver and the driven part.
    double TransferMotion(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven, CUnit* drivenUnit,
                          int kind, int* outKind) const;
    // A line from part 1's origin to part 2's, red when enabled and black
    // when not, while the view shows engagements and both parts. Leaves the
    // lighting off.
    void Draw(CRenderState& state) const;

    // Whether both parts are there and pass the test; the model drops loaded
    // engagements that name parts it does not hold.
    bool RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const;

private:
    CPart* m_part1 = nullptr;
    CPart* m_part2 = nullptr;
    int32_t m_direction = kBothWays;
    int32_t m_enabled = 1;
    int32_t m_sign = 1;
    double m_size1 = 1.0;
    double m_size2 = 1.0;
    int32_t m_kind1 = kRotation;
    int32_t m_kind2 = kRotation;
};
