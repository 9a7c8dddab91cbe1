#pragma once

#include "framework/UnbendablePart.h"

// A strip as simple as a catalogue part gets: an index and two holes. The
// model and document benchmarks build their models from it.
class C001 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C001)

public:
    C001() = default;
    explicit C001(CModel* model);
    int GetCatalogueIndex() override { return 0; }
    void PlaceHoles() override;
};

// Enters the core classes and the strip under catalogue index 0; throws when
// the strip cannot be registered.
void RegisterBenchStrip();
