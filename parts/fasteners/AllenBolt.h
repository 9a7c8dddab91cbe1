#pragma once

#include "parts/fasteners/Bolt.h"
#include "parts/fasteners/CatalogueClass.h"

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

#define TV_DECLARE_ALLEN_BOLT(name) TV_DECLARE_CATALOGUE_CLASS(name, CAllenBolt, double GetLength() override;)

// 37bh weighs what 37b does; the a111 series weighs the screw's 4 grams an inch.
TV_DECLARE_CATALOGUE_CLASS(C037bh, CAllenBolt, double GetLength() override; double GetWeight() override;)

TV_DECLARE_ALLEN_BOLT(Ca111)
TV_DECLARE_ALLEN_BOLT(Ca111a)
TV_DECLARE_ALLEN_BOLT(Ca111c)
TV_DECLARE_ALLEN_BOLT(Ca111d)
TV_DECLARE_ALLEN_BOLT(Ca111e)

#undef TV_DECLARE_ALLEN_BOLT
