#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/gears/HelicalGear.h"

// The catalogue helical gears, each right- and left-handed.

TV_DECLARE_CATALOGUE_CLASS(C211a, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211al, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211b, CHelicalGear, int GetGearTeeth() override; int GetHoleCount() override;)
TV_DECLARE_CATALOGUE_CLASS(C211bl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;
                           int GetHoleCount() override;)
TV_DECLARE_CATALOGUE_CLASS(C211c, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211cl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211d, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211dl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211e, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211el, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211f, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211fl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211g, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211gl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211h, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211hl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211k, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211kl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211m, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211ml, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211n, CHelicalGear, int GetGearTeeth() override;)
TV_DECLARE_CATALOGUE_CLASS(C211nl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;)
TV_DECLARE_CATALOGUE_CLASS(C211p, CHelicalGear, int GetGearTeeth() override; int GetHoleCount() override;)
TV_DECLARE_CATALOGUE_CLASS(C211pl, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;
                           int GetHoleCount() override;)
TV_DECLARE_CATALOGUE_CLASS(C211q, CHelicalGear, int GetGearTeeth() override; int GetHoleCount() override;
                           void PlaceHoles() override;)
TV_DECLARE_CATALOGUE_CLASS(C211ql, CHelicalGear, int GetGearTeeth() override; int IsLeftHanded() override;
                           int GetHoleCount() override; void PlaceHoles() override;)

// The 24 holes of the 60-tooth gears: eight on the 1/2 inch circle, twelve
// on the 1 inch circle, then the boss holes.
void PlaceSixtyToothHoles(CHelicalGear& gear);
