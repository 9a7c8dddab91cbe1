#pragma once

#include "framework/Outline.h"
#include "framework/Screw.h"

// A headed screw: a head of a given radius and height below z = 0, with or
// without a screwdriver slot, and a threaded shank from z = 0 to its length.
// Its state and record are the screw's.
class CBolt : public CScrew
{
    TV_DECLARE_DYNAMIC(CBolt)

public:
    // The thread every screw carries.
    static constexpr double kThreadCore = 0.0625;
    static constexpr double kThreadCrest = 0.078125;
    static constexpr int kThreadSegments = 20;

    CBolt() = default;
    explicit CBolt(CModel* model) : CScrew(model) {}
    ~CBolt() override = default;

    // ---- the bolt's own slots ----
    // Depth of the slot across the head; 0 is a plain head.
    virtual double GetHeadSlotDepth() { return 0.0390625; }
    virtual double GetHeadHeight() { return 0.09375; }
    virtual double GetHeadRadius() { return 0.109375; }
    // The head between z = -height and z = 0.
    virtual void DrawHead(CRenderState& state, double radius, double height, double slotDepth);

    // ---- answers to the part interface ----
    int DrawGeometry(CRenderState& state) override;
    // Head and thread follow from the class's constants: identical bolts
    // share them.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    // The frame sits halfway along head and shank together.
    void ApplyExtraTransform(CMatrixStack& stack) override;
    double GetBoundingRadius() override;

    // Whole turns of a thread of the given length: 32 per inch, truncated.
    static int ThreadTurns(double length) { return int(32 * length); }
    // The points of a slotted head: top (on the head's upper face or the
    // slot's bottom), base (on the underside, z = 0) and the side normals.
    struct SSlottedHead
    {
        CPointArray top;
        CPointArray base;
        CPointArray normals;
    };
    static void BuildSlottedHead(double radius, double height, double slotDepth, SSlottedHead& out);

protected:
    void DrawPlainHead(CRenderState& state, double radius, double height);
    void DrawSlottedHead(CRenderState& state, double radius, double height, double slotDepth);
    // A thread of the screw's own profile from z along +z.
    void DrawShankThread(CRenderState& state, double z, double length, int closeFarEnd, int closeNearEnd);
};
