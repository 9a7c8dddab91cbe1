/*
 * Supplies sizes, weights and a few special cases to the layout that CFlexiblePlate carries out.
 * Length and width drive both the hole count and the hole positions through virtual calls. Each
 * class gives its own weight, since CFlexiblePlate, unlike CFlatPlate, defines no formula for one.
 * CB864 replaces the hole layout, while C199 and C200 override the default bends and the reference
 * hole.
 */
#pragma once

#include "parts/plates/FlexiblePlate.h"

// The catalogue flexible plates, and the two curved plates born with a
// curved bend.

class C188 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C188)

public:
    C188() = default;
    explicit C188(CModel* model);
    ~C188() override = default;

    int GetCatalogueIndex() override;
    // Kept to a multiple of 0.5, the step of the edge loops. At 5.5 by 2.5, for example, each long
    // edge takes 9 round holes and each end column 5 slotted ones.
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C188a : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C188a)

public:
    C188a() = default;
    explicit C188a(CModel* model);
    ~C188a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C188b : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C188b)

public:
    C188b() = default;
    explicit C188b(CModel* model);
    ~C188b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C189 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C189)

public:
    C189() = default;
    explicit C189(CModel* model);
    ~C189() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C190 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C190)

public:
    C190() = default;
    explicit C190(CModel* model);
    ~C190() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C190a : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C190a)

public:
    C190a() = default;
    explicit C190a(CModel* model);
    ~C190a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C191 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C191)

public:
    C191() = default;
    explicit C191(CModel* model);
    ~C191() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class C192 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C192)

public:
    C192() = default;
    explicit C192(CModel* model);
    ~C192() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class CB583 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB583)

public:
    CB583() = default;
    explicit CB583(CModel* model);
    ~CB583() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class CB665 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB665)

public:
    CB665() = default;
    explicit CB665(CModel* model);
    ~CB665() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
};

class CB864 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(CB864)

public:
    CB864() = default;
    explicit CB864(CModel* model);
    ~CB864() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    // Asked by the inherited GetHoleCount as well as by the base layout, so the answer changes how
    // many holes are expected, and the layout below has to agree with it.
    int HasCentreHole() override;
    // Replaces the base layout while GetHoleCount stays inherited, so the expected number is still
    // that of a full edge. PlaceLongEdgeHoles remains available here; called with an inset of 0 it
    // puts round holes in the corners too.
    void PlaceHoles() override;
};

class C199 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C199)

public:
    C199() = default;
    explicit C199(CModel* model);
    ~C199() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    // The inherited PlaceHoles and BuildOutline work on the flat rectangle, so the curve has to
    // come from the bends and not from the length or width.
    void CreateDefaultBends() override;
};

// Derives from CFlexiblePlate and not from C199, so a change to the reference hole or the bends
// there does not carry over to this plate.
class C200 : public CFlexiblePlate
{
    TV_DECLARE_SERIAL(C200)

public:
    C200() = default;
    explicit C200(CModel* model);
    ~C200() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};
