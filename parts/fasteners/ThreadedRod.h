#pragma once

#include "framework/Screw.h"
#include "parts/fasteners/CatalogueClass.h"

// A screwed rod: threaded over its whole length with flat ends; it takes
// nuts and round bores and passes round and threaded holes.
class CThreadedRod : public CScrew
{
    TV_DECLARE_DYNAMIC(CThreadedRod)

public:
    CThreadedRod() = default;
    explicit CThreadedRod(CModel* model) : CScrew(model) {}
    ~CThreadedRod() override = default;

    int DrawGeometry(CRenderState& state) override;
    double GetWeight() override { return GetLength() * 1.6666666666666667; }
    int IsDoubleEnded() override { return 1; }
};

#define TV_DECLARE_THREADED_ROD(name)                                                                        \
    TV_DECLARE_CATALOGUE_CLASS(name, CThreadedRod, double GetLength() override;)

// The same with a weight of its own instead of the length rule.
#define TV_DECLARE_WEIGHED_THREADED_ROD(name)                                                                \
    TV_DECLARE_CATALOGUE_CLASS(name, CThreadedRod, double GetLength() override; double GetWeight() override;)

TV_DECLARE_WEIGHED_THREADED_ROD(C078)
TV_DECLARE_THREADED_ROD(C078a)
TV_DECLARE_THREADED_ROD(C078c)
TV_DECLARE_THREADED_ROD(C079)
TV_DECLARE_WEIGHED_THREADED_ROD(C079a)
TV_DECLARE_THREADED_ROD(C080)
TV_DECLARE_WEIGHED_THREADED_ROD(C080a)
TV_DECLARE_THREADED_ROD(C080b)
TV_DECLARE_WEIGHED_THREADED_ROD(C080c)
TV_DECLARE_THREADED_ROD(C080d)
TV_DECLARE_THREADED_ROD(C080e)
TV_DECLARE_WEIGHED_THREADED_ROD(C081)
TV_DECLARE_THREADED_ROD(C081a)
TV_DECLARE_THREADED_ROD(C081b)
TV_DECLARE_WEIGHED_THREADED_ROD(C082)
TV_DECLARE_WEIGHED_THREADED_ROD(C563)

#undef TV_DECLARE_THREADED_ROD
#undef TV_DECLARE_WEIGHED_THREADED_ROD
