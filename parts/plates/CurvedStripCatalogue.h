/*
 * Declares five curved strips, each with its own holes, outline, length, thickness and weight, for
 * which CurvedStrip.h offers the shared geometry. Three of them also create default bends. Two of
 * those three go further and override the radius and the slot mapping. The classes are siblings,
 * so what one overrides has no effect on another.
 */
#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"
#include "parts/plates/CurvedStrip.h"

// The catalogue curved strips: arcs of the system's pitch, three of them
// stepped near each end by factory joggles.

class C089 : public CBendablePart
{
    TV_DECLARE_SERIAL(C089)

public:
    C089() = default;
    explicit C089(CModel* model);
    ~C089() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    // Holes and outline have to describe the same arc; giving both the same SCurvedStrip values
    // keeps them together.
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C089a : public CBendablePart
{
    TV_DECLARE_SERIAL(C089a)

public:
    C089a() = default;
    explicit C089a(CModel* model);
    ~C089a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // InsertJoggleBends places its lines by radius and angle, so they need the radius on which the
    // holes lie.
    void CreateDefaultBends() override;
    double GetRadius() override;
    // Works in place on point, so a caller that still needs the unmapped position must copy it
    // first.
    void MapSlotPosition(CTriplet& point, int toStraight) override;
};

// Has default bends like C089a but overrides neither GetRadius nor MapSlotPosition, so both keep
// their inherited behaviour here.
class C089b : public CBendablePart
{
    TV_DECLARE_SERIAL(C089b)

public:
    C089b() = default;
    explicit C089b(CModel* model);
    ~C089b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void CreateDefaultBends() override;
};

// Declares no default bends, radius or slot mapping, the same set of overrides as C089.
class C090 : public CBendablePart
{
    TV_DECLARE_SERIAL(C090)

public:
    C090() = default;
    explicit C090(CModel* model);
    ~C090() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Overrides the same methods as C089a, the slot mapping included, yet shares no code with it
// through inheritance.
class C090a : public CBendablePart
{
    TV_DECLARE_SERIAL(C090a)

public:
    C090a() = default;
    explicit C090a(CModel* model);
    ~C090a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void CreateDefaultBends() override;
    double GetRadius() override;
    void MapSlotPosition(CTriplet& point, int toStraight) override;
};
