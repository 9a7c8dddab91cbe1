#pragma once

#include "framework/GeneralBend.h"

// One extra line of a softened bend: its place follows from its bend and its
// signed index (-1, +1, -2, +2 ...).
class CSlaveBend : public CGeneralBend
{
    TV_DECLARE_SERIAL(CSlaveBend)

public:
    CSlaveBend() = default;
    CSlaveBend(CBend* master, int index) : m_master(master), m_lineIndex(index) {}

    void Serialize(CArchive& ar) override;

    int GetLineIndex() const override { return m_lineIndex; }
    CBend* GetMasterBend() const override { return m_master; }
    int IsSlave() const override { return 1; }
    int IsLineOf(const CBend* bend, int n) const override;
    // Its one Slave handle, made again.
    void Activate() override;
    double GetLineAngle() const override;
    double GetDirection() const override;
    double GetTilt() const override;
    double GetOffset() const override;
    CBendPart* GetPart() const override;

    int IsMasterCurrent() const;
    void SetMaster(CBend* master) { m_master = master; }

private:
    CBend* m_master = nullptr;
    int32_t m_lineIndex = 0;
};
