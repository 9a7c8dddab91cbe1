#pragma once

#include "framework/CompositePart.h"
#include "parts/fasteners/C140z.h"
#include "parts/fasteners/Collars.h"
#include "parts/plates/Bearing.h"

// Universal coupling 140: two bearings crosswise on a four-hole collar, held
// by four shoulder bolts. Every piece is picked and moved by itself.
class C140 : public CCompositePart
{
    TV_DECLARE_SERIAL(C140)

public:
    C140() = default;
    explicit C140(CModel* model);
    ~C140() override = default;

    int GetCatalogueIndex() override { return 515; }
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

class C140_A : public CBearing
{
    TV_DECLARE_SERIAL(C140_A)

public:
    C140_A() = default;
    C140_A(CModel* model, CPart* coupling);
    ~C140_A() override = default;

    int GetCatalogueIndex() override;
    CHole* GetReferenceHole() override;
};

class C140_B : public C140y
{
    TV_DECLARE_SERIAL(C140_B)

public:
    C140_B() = default;
    C140_B(CModel* model, CPart* coupling);
    ~C140_B() override = default;

    int GetCatalogueIndex() override { return 517; }
    void ApplyRandomSpin(CMatrixStack&) override {}
    // The collar is held by the bolts, not by a grub screw.
    int AddGrubScrew(CModel*) override { return 0; }
};

class C140_C : public C140z
{
    TV_DECLARE_SERIAL(C140_C)

public:
    C140_C() = default;
    C140_C(CModel* model, CPart* coupling);
    ~C140_C() override = default;

    int GetCatalogueIndex() override { return 518; }
};

// What the coupling and the swivel bearing share: a piece controlled by its
// composite but picked and moved by itself, in its own colours.
void MakeControlledPiece(CPart& piece, CModel* model, CPart* composite);
// The bolt into the hole, turned over and drawn 1/32 inch back along its own
// axis, so that its shoulder sits in the bearing.
void SeatShoulderBolt(CHole* hole, CPart* bolt);
