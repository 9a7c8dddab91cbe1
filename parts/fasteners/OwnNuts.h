#pragma once

#include "framework/Part.h"

class CScrew;

// Screws that come with a nut of their own (the catalogue entry after their
// own) pass the colour commands on to those nuts on them. The first such nut
// enters its colour only when its entry is not there yet; every other one is
// merged with it, so nuts of differing colours show as differing.
void StoreOwnNutColours(CScrew& screw, CModel* model, CColourMap& colours);
void ApplyOwnNutColours(CScrew& screw, const CColourMap& colours, CModel* model);
