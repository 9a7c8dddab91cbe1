#pragma once

#include "framework/GeneralBend.h"

class CBends;
class CModel;

// One bend as the user edits it: a centre line with its own direction,
// offset, angle and tilt. Softened, it spreads its angle over extra parallel
// lines (the collection's slave lines), spaced, fanned and curved by four
// further values.
class CBend : public CGeneralBend
{
    TV_DECLARE_SERIAL(CBend)

public:
    static constexpr float kDefaultSpacing = 0.03125f;

    CBend() = default;
    explicit CBend(CBends* owner);
    // A negative offset turns the normal round so that the stored offset is
    // its magnitude; then normalised.
    CBend(CBends* owner, double direction, double offset, double angle, double tilt);
    CBend(CBends* owner, double x, double y, double direction, double angle, double spacing, double tilt);
    // Removes its slave lines from its collection (unless detached) and stops
    // being the model's current bend.
    ~CBend() override;

    void Serialize(CArchive& ar) override;
    void Invalidate() override;
    void OnModePick(CView* view, CModel* model, uint32_t flags) override;
    void OnSelectorCommand(CView* view, int code, uint32_t flags) override;
    int OnMouseDown(CView* view, uint32_t flags, int x, int y) override;

    int GetLineIndex() const override { return 0; }
    CBend* GetMasterBend() const override { return const_cast<CBend*>(this); }
    int Invert(int flag) override;
    int AddLine(CView* view, uint32_t flags) override;
    int ChangeLineCount(int soften) override;
    int RunBendCommand(int code, float value, CView* view, CHole* anchor, CPart* source) override;
    int IsLineDrawn() const override { return m_extraLines % 2 == 0 ? 1 : 0; }
    int RemoveLine(CView* view, uint32_t flags) override;
    int IncreaseSpacing(CView* view, uint32_t flags) override;
    int DecreaseSpacing(CView* view, uint32_t flags) override;
    int IncreaseTwist(CView* view, uint32_t flags) override;
    int DecreaseTwist(CView* view, uint32_t flags) override;
    int OnHandleKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
    // An odd line count leaves the centre line undrawn: the slave lines bend.
    int TransformPoint(const CTriplet& point, CMatrixStack& stack) const override;
    void Deactivate() override;
    void Activate() override;
    double GetLineAngle() const override;
    double GetDirection() const override { return m_direction; }
    double GetTilt() const override { return m_tilt; }
    double GetOffset() const override { return m_offset; }
    // Angle within [-450, 450], direction within (-90, 90].
    void Normalize() override;
    CBendPart* GetPart() const override;

    int CanSharpen() const { return m_extraLines > 0 ? 1 : 0; }
    // Pick, Trans, Bend and Rotate handles, in that order.
    void CreateBendSelectors();

    double GetLineDirection(int index) const;
    double GetLineOffset(int index) const;
    int GetIndex() const;
    CModel* GetModel() const;
    int IsCurrent() const;
    void MakeCurrent();
    CBends* GetOwner() const { return m_owner; }
    void ClearOwner() { m_owner = nullptr; }
    void SetOwner(CBends* owner) { m_owner = owner; }
    void ChangeExtraLines(int delta) { m_extraLines += delta; }
    void SetCurvature(float curvature) { m_curvature = curvature; }
    // Takes the bend and its slave lines out of the part; the bend is freed
    // once the command that asked for it has finished with it.
    void RemoveFromPart(CView* view);
    int IncreaseCurvature(CView* view, uint32_t flags);
    int DecreaseCurvature(CView* view, uint32_t flags);
    int ClearCurvature(CView* view, uint32_t flags);

    // A copy of the values (not the handles) for another collection.
    std::unique_ptr<CBend> Clone(CBends* owner) const;

    int32_t GetExtraLines() const { return m_extraLines; }
    float GetAngle() const { return m_angle; }
    float GetSpacing() const { return m_spacing; }
    float GetTwist() const { return m_twist; }
    float GetCurvature() const { return m_curvature; }
    float GetSignedCurvature() const { return m_signedCurvature; }
    void SetAngle(float angle) { m_angle = angle; }
    void SetDirection(float direction) { m_direction = direction; }
    void SetOffset(float offset) { m_offset = offset; }

private:
    // Where the line of an index stands from the centre, in spacings.
    float LineStep(int index) const;
    void InvalidatePart();

    int32_t m_extraLines = 0;
    CBends* m_owner = nullptr;
    float m_direction = 0;
    float m_offset = 0;
    float m_angle = 0;
    float m_tilt = 0;
    float m_spacing = kDefaultSpacing;
    float m_twist = 0;
    float m_curvature = 0;
    float m_signedCurvature = 0;
};
