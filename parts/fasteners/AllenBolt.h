#pragma once

#include "parts/fasteners/Bolt.h"

// A bolt with a socket head drawn from its mesh; the head's sizes still give
// the frame and the bounding size.
class CAllenBolt : public CBolt
{
    TV_DECLARE_DYNAMIC(CAllenBolt)

public:
    CAllenBolt() = default;
    explicit CAllenBolt(CModel* model) : CBolt(model) {}
    ~CAllenBolt() override = default;

    // The socket head whatever sizes it is given; it leaves the GL state as
    // it found it.
    void DrawHead(CRenderState& state, double radius, double height, double slotDepth) override;
    void PlaceHoles() override;
};

// 37bh weighs what 37b does; the a111 series weighs the screw's 4 grams an inch.
class C037bh : public CAllenBolt
{
    TV_DECLARE_SERIAL(C037bh)

public:
    C037bh() = default;
    explicit C037bh(CModel* model);
    ~C037bh() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

class Ca111 : public CAllenBolt
{
    TV_DECLARE_SERIAL(Ca111)

public:
    Ca111() = default;
    explicit Ca111(CModel* model);
    ~Ca111() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class Ca111a : public CAllenBolt
{
    TV_DECLARE_SERIAL(Ca111a)

public:
    Ca111a() = default;
    explicit Ca111a(CModel* model);
    ~Ca111a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class Ca111c : public CAllenBolt
{
    TV_DECLARE_SERIAL(Ca111c)

public:
    Ca111c() = default;
    explicit Ca111c(CModel* model);
    ~Ca111c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class Ca111d : public CAllenBolt
{
    TV_DECLARE_SERIAL(Ca111d)

public:
    Ca111d() = default;
    explicit Ca111d(CModel* model);
    ~Ca111d() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};

class Ca111e : public CAllenBolt
{
    TV_DECLARE_SERIAL(Ca111e)

public:
    Ca111e() = default;
    explicit Ca111e(CModel* model);
    ~Ca111e() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
