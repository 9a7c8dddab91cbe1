#pragma once

#include "framework/VirtualScrew.h"
#include "parts/composite/Motor.h"
#include "parts/fasteners/C069a.h"
#include "parts/gears/PinionCatalogue.h"

#include <span>

// The No. 1 and No. 2 clockwork motors M2 and M2-2: two side plates, the
// spring housing between them, a motion lever and a reversing lever each on
// a hidden pivot, a charging rod, and a free output rod carrying a pinion
// held by two grub screws. The two differ in their constants only.

// One arc of a lever's outline: counter-clockwise with outward normals, or
// clockwise with inward ones; 0 segments the default step.
struct SMotorArc
{
    double cx, cy, r;
    bool clockwise;
    double from, to;
    int segments;
};

// The arcs in order, closed.
void BuildArcOutline(std::span<const SMotorArc> arcs, double t, COutline& outline, CPointArray& normals);

// A standard hole cut through the piece, visible unless said.
void CutMotorHole(CPart& part, int index, double x, double y, int visible = 1, double radius = 0);
// A virtual hole of the length, orientation (0, 0, 0).
void VirtualMotorHole(CPart& part, int index, const CTriplet& at, double length);

// A side plate: which side (+1 or -1) after the part record; moved out to
// its side; its colour stays the motor's.
class CClockworkPlate : public CMotorPiece
{
    TV_DECLARE_DYNAMIC(CClockworkPlate)

public:
    CClockworkPlate() = default;
    explicit CClockworkPlate(CModel* model) : CMotorPiece(model) {}
    ~CClockworkPlate() override = default;

    virtual double GetPlateLength() = 0;
    virtual double GetPlateWidth() = 0;

    double GetThickness() override { return 0.056; }
    void Serialize(CArchive& ar) override;
    int MountOn(CPart* motor) override;
    int StoreColours(CModel*, CColourMap&, int) override { return 0; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int GetSide() const { return m_side; }

protected:
    void SetUpPlate(CModel* model, CPart* motor, int side, int holeCount);

    int32_t m_side = 1;
};

// The free output rod: it slides and turns in its holes.
class CClockworkOutputRod : public CMotorRod
{
    TV_DECLARE_DYNAMIC(CClockworkOutputRod)

public:
    CClockworkOutputRod() = default;
    explicit CClockworkOutputRod(CModel* model) : CMotorRod(model) {}
    ~CClockworkOutputRod() override = default;

    double GetWeight() override { return 6.0; }
    int GetEnabledArrows(CView*) override { return kMotorSlideAndTurnArrows; }
    int Delete(CView* view, CModel* model) override { return CRod::Delete(view, model); }
};

// Where a clockwork motor's pieces join.
struct SClockworkJoints
{
    int reversingPivot; // hole of side plate A2 taking the reversing lever's screw
    int output;         // hole of A2 taking the output rod
    int motionPivot;    // hole of the motion lever on its screw
    int winding;        // hole of A1 taking the charging rod
};

class CClockworkMotor : public CMotor
{
    TV_DECLARE_DYNAMIC(CClockworkMotor)

public:
    CClockworkMotor() = default;
    explicit CClockworkMotor(CModel* model) : CMotor(model) {}
    ~CClockworkMotor() override = default;

protected:
    template <class TA, class TB, class TC, class TD, class TE, class TF, class TH, class TG>
    void BuildClockwork(CModel* model, const SClockworkJoints& joints)
    {
        if (!model)
            return;
        TakeModelDefaults(model);
        CPart* s1 = AddPiece<CVirtualScrew>(*this, model);
        CPart* s2 = AddPiece<CVirtualScrew>(*this, model);
        CPart* a1 = AddPiece<TA>(*this, model, 1);
        CPart* a2 = AddPiece<TA>(*this, model, -1);
        CPart* b = AddPiece<TB>(*this, model);
        CPart* c = AddPiece<TC>(*this, model);
        CPart* d = AddPiece<TD>(*this, model);
        CPart* e = AddPiece<TE>(*this, model);
        CPart* f = AddPiece<TF>(*this, model);
        CPart* h1 = AddPiece<TH>(*this, model);
        CPart* h2 = AddPiece<TH>(*this, model);
        CPart* g = AddPiece<TG>(*this, model);
        JoinClockwork(joints, {s1, s2, a1, a2, b, c, d, e, f, h1, h2, g});
    }

private:
    struct SPieces
    {
        CPart *s1, *s2, *a1, *a2, *b, *c, *d, *e, *f, *h1, *h2, *g;
    };
    void JoinClockwork(const SClockworkJoints& joints, const SPieces& p);
};

// ---- M2 ----

class CM2_A : public CClockworkPlate
{
    TV_DECLARE_SERIAL(CM2_A)

public:
    CM2_A() = default;
    CM2_A(CModel* model, CPart* motor, int side);
    double GetPlateLength() override { return 4.0; }
    double GetPlateWidth() override { return 3.0; }
    void PlaceHoles() override;
};

class CM2_B : public CMotorHousing
{
    TV_DECLARE_SERIAL(CM2_B)

public:
    CM2_B() = default;
    CM2_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 980; }
    double GetThickness() override { return 0.8125; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_C : public CMotorLever
{
    TV_DECLARE_SERIAL(CM2_C)

public:
    CM2_C() = default;
    CM2_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 981; }
    double GetThickness() override { return 0.046875; }
    int GetFixingIndex() override { return 1; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_D : public CMotorLever
{
    TV_DECLARE_SERIAL(CM2_D)

public:
    CM2_D() = default;
    CM2_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 982; }
    double GetThickness() override { return 0.0625; }
    int GetFixingIndex() override { return 0; }
    int MountOn(CPart* motor) override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_E : public CMotorChargeRod
{
    TV_DECLARE_SERIAL(CM2_E)

public:
    CM2_E() = default;
    CM2_E(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 983; }
    double GetLength() override { return 0.5; }
    double GetSectionWidth() override { return 0.140625; }
};

class CM2_F : public CClockworkOutputRod
{
    TV_DECLARE_SERIAL(CM2_F)

public:
    CM2_F() = default;
    CM2_F(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 984; }
    double GetLength() override { return 1.625; }
};

// A grub screw of the pinion: it sets its master and mode itself and
// answers its own entry.
class CM2_H : public C069a
{
    TV_DECLARE_SERIAL(CM2_H)

public:
    CM2_H() = default;
    CM2_H(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 987; }
};

class CM2_G : public CPinion
{
    TV_DECLARE_SERIAL(CM2_G)

public:
    CM2_G() = default;
    CM2_G(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 985; }
    int GetGearTeeth() override { return 13; }
    double GetThickness() override { return 0.4375; }
    double GetTipRadius() override { return 0.1640625; }
    double GetRootRadius() override { return 0.13671875; }
    double GetWeight() override { return 6.0; }
};

class CM2 : public CClockworkMotor
{
    TV_DECLARE_SERIAL(CM2)

public:
    CM2() = default;
    explicit CM2(CModel* model);
    int GetCatalogueIndex() override { return 979; }
    double GetOwnWeight() override { return 316.0; }
    double GetBoundingRadius() override { return 5.0; }
};

// ---- M2-2 ----

class CM2_2_A : public CClockworkPlate
{
    TV_DECLARE_SERIAL(CM2_2_A)

public:
    CM2_2_A() = default;
    CM2_2_A(CModel* model, CPart* motor, int side);
    double GetPlateLength() override { return 4.5; }
    double GetPlateWidth() override { return 3.5; }
    void PlaceHoles() override;
};

class CM2_2_B : public CMotorHousing
{
    TV_DECLARE_SERIAL(CM2_2_B)

public:
    CM2_2_B() = default;
    CM2_2_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 989; }
    double GetThickness() override { return 0.8125; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_2_C : public CMotorLever
{
    TV_DECLARE_SERIAL(CM2_2_C)

public:
    CM2_2_C() = default;
    CM2_2_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 990; }
    double GetThickness() override { return 0.046875; }
    int GetFixingIndex() override { return 2; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_2_D : public CMotorLever
{
    TV_DECLARE_SERIAL(CM2_2_D)

public:
    CM2_2_D() = default;
    CM2_2_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 991; }
    double GetThickness() override { return 0.0625; }
    int GetFixingIndex() override { return 0; }
    int MountOn(CPart* motor) override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
};

class CM2_2_E : public CMotorChargeRod
{
    TV_DECLARE_SERIAL(CM2_2_E)

public:
    CM2_2_E() = default;
    CM2_2_E(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 992; }
    double GetLength() override { return 0.59375; }
    double GetSectionWidth() override { return 0.140625; }
};

class CM2_2_F : public CClockworkOutputRod
{
    TV_DECLARE_SERIAL(CM2_2_F)

public:
    CM2_2_F() = default;
    CM2_2_F(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 993; }
    double GetLength() override { return 2.0; }
};

class CM2_2_H : public C069a
{
    TV_DECLARE_SERIAL(CM2_2_H)

public:
    CM2_2_H() = default;
    CM2_2_H(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 996; }
};

// The long pinion 26y under the motor's entry.
class CM2_2_G : public C026y
{
    TV_DECLARE_SERIAL(CM2_2_G)

public:
    CM2_2_G() = default;
    CM2_2_G(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 994; }
};

class CM2_2 : public CClockworkMotor
{
    TV_DECLARE_SERIAL(CM2_2)

public:
    CM2_2() = default;
    explicit CM2_2(CModel* model);
    int GetCatalogueIndex() override { return 988; }
    double GetOwnWeight() override { return 518.0; }
    double GetBoundingRadius() override { return 6.0; }
};
