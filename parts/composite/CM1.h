/*
 * Gives each piece of a small clockwork motor its own class, with fixed sizes returned from
 * virtual getters. The two plates share CM1Plate, which has one outline method for both and leaves
 * the width and lug height to the derived plate. Piece constructors take the motor they belong to
 * as well as the model, while CM1 takes the model alone. None of these classes adds a data member,
 * so the pieces differ only by type and overrides.
 */
#pragma once

#include "parts/composite/Motor.h"
#include "parts/fasteners/Pulleys.h"

// The Magic Clockwork Motor M1: a side plate with four bent lugs, a base
// plate, the spring housing, a motion lever on a hidden pivot, a charging
// rod and an output rod carrying a small V-groove pulley.

// Side and base plates: a plate L by W with a lug 0.5 long and e high at
// each corner.
class CM1Plate : public CMotorSheet
{
    TV_DECLARE_DYNAMIC(CM1Plate)

public:
    CM1Plate() = default;
    explicit CM1Plate(CModel* model) : CMotorSheet(model) {}
    ~CM1Plate() override = default;

    // Pure, so CM1Plate cannot be created by itself. The lugs come on top of GetWidth and are not
    // part of it, as the sum in CM1_B shows.
    virtual double GetLugHeight() = 0;
    double GetThickness() override { return 0.03125; }
    double GetLength() override { return 2.5; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CM1_A : public CM1Plate
{
    TV_DECLARE_SERIAL(CM1_A)

public:
    CM1_A() = default;
    CM1_A(CModel* model, CPart* motor);
    double GetWidth() override { return 1.75; }
    double GetLugHeight() override { return 0.296875; }
    int MountOn(CPart* motor) override;
    void CreateDefaultBends() override;
    void PlaceSheetHoles() override;
    // Leaves the colour map untouched and returns 0. CM1_B has no such override, so the two plates
    // differ here.
    int StoreColours(CModel*, CColourMap&, int) override { return 0; }
};

class CM1_B : public CM1Plate
{
    TV_DECLARE_SERIAL(CM1_B)

public:
    CM1_B() = default;
    CM1_B(CModel* model, CPart* motor);
    double GetWidth() override { return 1.5625; }
    // Works back from 1.78125 across both lugs: (1.78125 - 1.5625) / 2 = 0.109375 each. Changing
    // the width alters the lugs and keeps that total; a width above 1.78125 would give a negative
    // height.
    double GetLugHeight() override { return (1.78125 - GetWidth()) / 2; }
    int MountOn(CPart* motor) override;
    void PlaceSheetHoles() override;
};

class CM1_C : public CMotorHousing
{
    TV_DECLARE_SERIAL(CM1_C)

public:
    CM1_C() = default;
    CM1_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 974; }
    double GetThickness() override { return 0.65625; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CM1_D : public CMotorSheet
{
    TV_DECLARE_SERIAL(CM1_D)

public:
    CM1_D() = default;
    CM1_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 976; }
    double GetThickness() override { return 0.03125; }
    double GetLength() override { return 0.84375; }
    double GetWidth() override { return 0.28125; }
    // Refers to a hole by index, so PlaceSheetHoles must keep the fixing hole at 1 if the holes
    // are renumbered.
    int GetFixingIndex() override { return 1; }
    int Delete(CView*, CModel*) override { return 0; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceSheetHoles() override;
};

class CM1_E : public CMotorChargeRod
{
    TV_DECLARE_SERIAL(CM1_E)

public:
    CM1_E() = default;
    CM1_E(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 975; }
    double GetLength() override { return 0.4375; }
    double GetSectionWidth() override { return 0.09375; }
};

class CM1_F : public CMotorRod
{
    TV_DECLARE_SERIAL(CM1_F)

public:
    CM1_F() = default;
    CM1_F(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 977; }
    double GetThickness() override { return 0.08; }
    double GetLength() override { return 1.03125; }
    int DrawGeometry(CRenderState& state) override;
};

class CM1_G : public CPulley
{
    TV_DECLARE_SERIAL(CM1_G)

public:
    CM1_G() = default;
    CM1_G(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 978; }
    double GetDiameter() override { return 0.3125; }
    int HasBoss() override { return 0; }
    int MountOn(CPart* motor) override;
    int GetEnabledArrows(CView*) override { return kMotorTurnOnlyArrows; }
    int Delete(CView*, CModel*) override { return 0; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Adds nothing to the key and returns false.
    bool AddSharedShapeKey(CShapeKey&) override { return false; }
};

class CM1 : public CMotor
{
    TV_DECLARE_SERIAL(CM1)

public:
    CM1() = default;
    explicit CM1(CModel* model);
    int GetCatalogueIndex() override { return 973; }
    double GetOwnWeight() override { return 90.0; }
    double GetBoundingRadius() override { return 3.5; }
};
