/*
 * Declares eight flexible triangles built on CTriangularPlate and two rigid ones built on
 * CUnbendablePart. The flexible ones supply their size, weight and index, and the base derives the
 * edge holes, hole count, outline and frame from that size. Beyond this, each replaces one thing:
 * C201 and CB865 the outline, C221 to C226 the hole layout. The rigid pair shares none of that
 * code and brings its own holes, outline and thickness.
 */
#pragma once

#include "framework/UnbendablePart.h"
#include "parts/plates/TriangularPlate.h"

class CMatrixStack;

// The triangular plates: the flexible triangles and gussets, and the two
// rigid equilateral triangles.

class C201 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C201)

public:
    C201() = default;
    explicit C201(CModel* model);
    ~C201() override = default;

    int GetCatalogueIndex() override;
    // The inherited code reads the size through GetLength and GetWidth, so a changed value moves
    // the hole rows, the hole count and the reference frame together.
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // Only the edge of the sheet differs; the holes remain the inherited rows along the two short
    // edges.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class CB865 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(CB865)

public:
    CB865() = default;
    explicit CB865(CModel* model);
    ~CB865() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // As in C201, the outline is replaced and the hole layout inherited, so the new edge has to
    // enclose the holes of both short edges.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C221 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C221)

public:
    C221() = default;
    explicit C221(CModel* model);
    ~C221() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // Replaces the layout while GetHoleCount stays inherited: that count covers the two short
    // edges alone, not holes placed beyond them. The same holds for the five classes that follow.
    void PlaceHoles() override;
};

class C222 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C222)

public:
    C222() = default;
    explicit C222(CModel* model);
    ~C222() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    void PlaceHoles() override;
};

// Takes its outline from CTriangularPlate, rounded at the three corners with a straight
// hypotenuse, and its thickness of 0.01 as well.
class C223 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C223)

public:
    C223() = default;
    explicit C223(CModel* model);
    ~C223() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    void PlaceHoles() override;
};

class C224 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C224)

public:
    C224() = default;
    explicit C224(CModel* model);
    ~C224() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    void PlaceHoles() override;
};

class C225 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C225)

public:
    C225() = default;
    explicit C225(CModel* model);
    ~C225() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    void PlaceHoles() override;
};

class C226 : public CTriangularPlate
{
    TV_DECLARE_SERIAL(C226)

public:
    C226() = default;
    explicit C226(CModel* model);
    ~C226() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    void PlaceHoles() override;
};

// Not a CTriangularPlate: nothing here is derived from a length and a width. The extent is given
// by GetBoundingRadius, and the holes and outline are the class's own.
class C076 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C076)

public:
    C076() = default;
    explicit C076(CModel* model);
    ~C076() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Overrides the same methods as C076, but neither class derives from the other, so a change to one
// does not reach its counterpart.
class C077 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C077)

public:
    C077() = default;
    explicit C077(CModel* model);
    ~C077() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
