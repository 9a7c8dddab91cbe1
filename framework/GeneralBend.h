#pragma once

#include "framework/SelectorOwner.h"

#include <cstdint>

class CBend;
class CBendPart;
class CHole;
class CMatrixStack;
class CPart;
class CRenderState;
class CTriplet;
class CView;

// A straight line in a flat part's xy plane along which the part is bent:
// everything on the side its normal (cos d, sin d) points to turns about the
// line by the line's angle. Bends and the extra lines of softened bends share
// this interface; the part's collection holds them in drawing order.
class CGeneralBend : public CSelectorOwner
{
    TV_DECLARE_DYNAMIC(CGeneralBend)

public:
    CGeneralBend() = default;
    ~CGeneralBend() override = default;

    // The owning part's channel.
    int GetSelectorColourChannel() override;

    virtual int GetLineIndex() const = 0;
    virtual CBend* GetMasterBend() const = 0;
    int HasSameMaster(const CGeneralBend* other) const;
    virtual int IsSlave() const { return 0; }
    virtual int Invert(int) { return 0; }
    virtual int AddLine(CView*, uint32_t) { return 0; }
    virtual int ChangeLineCount(int) { return 0; }
    virtual int RunBendCommand(int, float, CView*, CHole*, CPart*) { return 0; }
    virtual int IsLineDrawn() const { return 1; }
    virtual int IsLineOf(const CBend*, int) const { return 0; }
    virtual int RemoveLine(CView*, uint32_t) { return 0; }
    virtual int IncreaseSpacing(CView*, uint32_t) { return 0; }
    virtual int DecreaseSpacing(CView*, uint32_t) { return 0; }
    virtual int IncreaseTwist(CView*, uint32_t) { return 0; }
    virtual int DecreaseTwist(CView*, uint32_t) { return 0; }
    virtual int OnHandleKey(uint32_t, uint32_t, uint32_t, CView*) { return 0; }
    // Multiplies the line's rotation onto the stack when the flat point lies
    // on the bent side (a point on the line counts as bent); 1 when it did.
    virtual int TransformPoint(const CTriplet& point, CMatrixStack& stack) const;
    virtual void DrawLine(CRenderState&) {}
    virtual void Deactivate() {}
    virtual void Activate() {}
    virtual double GetLineAngle() const = 0;
    virtual double GetDirection() const = 0;
    virtual double GetTilt() const = 0;
    virtual double GetOffset() const = 0;
    // The foot point of the normal through the origin; each coordinate is
    // cut to exactly 0 below 1e-5 so that axis-parallel lines stay exact.
    virtual double GetFootY() const;
    virtual double GetFootX() const;
    virtual void Normalize() {}
    virtual CBendPart* GetPart() const { return nullptr; }

    // The frame on the foot point, carried through the part's bends, turned
    // by the direction about z and half the line angle about y: in the part's
    // flat coordinates, and in model coordinates.
    void GetLineFrame(float out[16]) const;
    void GetHandleFrame(float out[16]) const;
};

// 1 when a is drawn after b: lines of one bend by offset, other bends by
// ascending foot x, or by descending foot y where y differs more.
int CompareBendLines(const CGeneralBend* a, const CGeneralBend* b);

// Step of the edit modes from the click's key flags.
double BendStep(uint32_t flags);
