#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/fasteners/Rod.h"

// A rod with a flat-bottomed keyway on its +y side along its whole length,
// drawn as an extruded section with flat ends: no caps, so all of it
// threads holes. Its keyway always faces the same way.
class CKeywayRod : public CRod
{
    TV_DECLARE_DYNAMIC(CKeywayRod)

public:
    CKeywayRod() = default;
    explicit CKeywayRod(CModel* model);
    ~CKeywayRod() override = default;

    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    double GetShaftLength() override { return GetLength(); }
};

#define TV_DECLARE_KEYWAY_ROD(name) TV_DECLARE_CATALOGUE_CLASS(name, CKeywayRod, double GetLength() override;)

TV_DECLARE_KEYWAY_ROD(C230)
TV_DECLARE_KEYWAY_ROD(C230a)
TV_DECLARE_KEYWAY_ROD(C230b)
TV_DECLARE_KEYWAY_ROD(C230c)

#undef TV_DECLARE_KEYWAY_ROD
