#pragma once

#include "parts/composite/Motor.h"

// The E15R electric motor M3: a box body between two side plates bent in
// opposite senses into slotted feet, a three-armed switch lever on a hidden
// pivot, two bearing bosses and the output rod through both.

// A side plate: which side after the bent part's record.
class CM3_A : public CMotorSheet
{
    TV_DECLARE_SERIAL(CM3_A)

public:
    CM3_A() = default;
    CM3_A(CModel* model, CPart* motor, int side);
    double GetThickness() override { return 0.048; }
    double GetLength() override { return 4.0; }
    double GetWidth() override { return 3.0; }
    void Serialize(CArchive& ar) override;
    int MountOn(CPart* motor) override;
    int StoreColours(CModel*, CColourMap&, int) override { return 0; }
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceSheetHoles() override;
    int GetSide() const { return m_side; }

private:
    int32_t m_side = 1;
};

class CM3_B : public CMotorLever
{
    TV_DECLARE_SERIAL(CM3_B)

public:
    CM3_B() = default;
    CM3_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 998; }
    double GetThickness() override { return 0.04; }
    int GetFixingIndex() override { return 3; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

// The body: its fixing hole takes the lever's screw, but it keeps its arrows.
class CM3_C : public CMotorHousing
{
    TV_DECLARE_SERIAL(CM3_C)

public:
    CM3_C() = default;
    CM3_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1001; }
    double GetThickness() override { return 1.4375; }
    int GetFixingIndex() override { return 0; }
    int GetEnabledArrows(CView* view) override { return CUnbendablePart::GetEnabledArrows(view); }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM3_D : public CMotorRod
{
    TV_DECLARE_SERIAL(CM3_D)

public:
    CM3_D() = default;
    CM3_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 999; }
    double GetLength() override { return 3.25; }
};

// A bearing boss: which end after the part record; the second is turned over.
class CM3_E : public CMotorPiece
{
    TV_DECLARE_SERIAL(CM3_E)

public:
    CM3_E() = default;
    CM3_E(CModel* model, CPart* motor, int end);
    int GetCatalogueIndex() override { return 1000; }
    void Serialize(CArchive& ar) override;
    int MountOn(CPart* motor) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    int GetEnd() const { return m_end; }

private:
    int32_t m_end = 0;
};

class CM3 : public CMotor
{
    TV_DECLARE_SERIAL(CM3)

public:
    CM3() = default;
    explicit CM3(CModel* model);
    int GetCatalogueIndex() override { return 997; }
    double GetOwnWeight() override { return 446.0; }
    double GetBoundingRadius() override { return 6.0; }
};
