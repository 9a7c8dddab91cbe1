#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/gears/Pinion.h"

// The catalogue pinions: constants on the pinion family.

TV_DECLARE_CATALOGUE_CLASS(C025, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C025a, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C025b, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C025c, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025c_2, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025f, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025g, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025h, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025k, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025l, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025m, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025n, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025p, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025q, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025r, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025s, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025t, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025u, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C025v, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C026a, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C026b, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C026c, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;)
TV_DECLARE_CATALOGUE_CLASS(C026d, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026e, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026f, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026g, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026h, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026k, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026l, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026m, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026n, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026p, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026q, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026r, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026s, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026t, CPinion, int GetGearTeeth() override; double GetThickness() override;)
TV_DECLARE_CATALOGUE_CLASS(C026x, CPinion, int GetGearTeeth() override; double GetThickness() override;)
// The long pinion; motors and gearboxes make it a free sub-part of theirs.
TV_DECLARE_CATALOGUE_CLASS(C026y, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override; C026y(CModel * model, CPart* owner);)
// The ratchet wheel: saw teeth.
TV_DECLARE_CATALOGUE_CLASS(C148, CPinion, int GetGearTeeth() override; double GetThickness() override;
                           double GetTipRadius() override; double GetRootRadius() override;
                           double GetWeight() override;
                           void BuildOutline(COutline& outline, CPointArray& normals) override;)
