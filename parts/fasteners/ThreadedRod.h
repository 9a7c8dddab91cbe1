/*
 * Gives a family of rods one shared way to be drawn, weighed and classed as double ended, leaving
 * the leaf classes to supply their catalogue index and length. Both the drawing and the default
 * weight call the virtual GetLength(), so a leaf's length decides how much thread appears and,
 * unless the leaf overrides GetWeight(), what the rod weighs. The base carries the dynamic macro
 * and the leaves the serial one. No length or weight is stored in these classes; both are answered
 * on request.
 */
#pragma once

#include "framework/Screw.h"

// A screwed rod: threaded over its whole length with flat ends; it takes
// nuts and round bores and passes round and threaded holes.
class CThreadedRod : public CScrew
{
    TV_DECLARE_DYNAMIC(CThreadedRod)

public:
    CThreadedRod() = default;
    // The model goes straight to CScrew; this class adds no state of its own to set up.
    explicit CThreadedRod(CModel* model) : CScrew(model) {}
    ~CThreadedRod() override = default;

    int DrawGeometry(CRenderState& state) override;
    // Weight grows in step with length at 5/3 per unit, so a length of 3 weighs 5. A leaf with its
    // own GetWeight() replaces this rule.
    double GetWeight() override { return GetLength() * 1.6666666666666667; }
    int IsDoubleEnded() override { return 1; }
};

// Has its own weight, so a change to its length alters the drawn thread but not necessarily the
// weight.
class C078 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C078)

public:
    C078() = default;
    explicit C078(CModel* model);
    ~C078() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// Keeps the inherited weight: whatever GetLength() returns here is also multiplied by 5/3 for
// GetWeight().
class C078a : public CThreadedRod
{
    TV_DECLARE_SERIAL(C078a)

public:
    C078a() = default;
    explicit C078a(CModel* model);
    ~C078a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C078c : public CThreadedRod
{
    TV_DECLARE_SERIAL(C078c)

public:
    C078c() = default;
    explicit C078c(CModel* model);
    ~C078c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C079 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C079)

public:
    C079() = default;
    explicit C079(CModel* model);
    ~C079() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C079a : public CThreadedRod
{
    TV_DECLARE_SERIAL(C079a)

public:
    C079a() = default;
    explicit C079a(CModel* model);
    ~C079a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    // Replaces the length rule, so check this answer as well when the length changes.
    double GetWeight() override;
};

class C080 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080)

public:
    C080() = default;
    explicit C080(CModel* model);
    ~C080() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C080a : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080a)

public:
    C080a() = default;
    explicit C080a(CModel* model);
    ~C080a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    // As in C078, the 5/3 rule does not apply here unless the override calls it.
    double GetWeight() override;
};

class C080b : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080b)

public:
    C080b() = default;
    explicit C080b(CModel* model);
    ~C080b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C080c : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080c)

public:
    C080c() = default;
    explicit C080c(CModel* model);
    ~C080c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C080d : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080d)

public:
    C080d() = default;
    explicit C080d(CModel* model);
    ~C080d() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

// Weight follows length here, so there is no second figure to keep in step.
class C080e : public CThreadedRod
{
    TV_DECLARE_SERIAL(C080e)

public:
    C080e() = default;
    explicit C080e(CModel* model);
    ~C080e() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C081 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C081)

public:
    C081() = default;
    explicit C081(CModel* model);
    ~C081() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class C081a : public CThreadedRod
{
    TV_DECLARE_SERIAL(C081a)

public:
    C081a() = default;
    explicit C081a(CModel* model);
    ~C081a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C081b : public CThreadedRod
{
    TV_DECLARE_SERIAL(C081b)

public:
    C081b() = default;
    explicit C081b(CModel* model);
    ~C081b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class C082 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C082)

public:
    C082() = default;
    explicit C082(CModel* model);
    ~C082() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// Weighed by its own override; the drawing still comes from CThreadedRod and follows GetLength().
class C563 : public CThreadedRod
{
    TV_DECLARE_SERIAL(C563)

public:
    C563() = default;
    explicit C563(CModel* model);
    ~C563() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
