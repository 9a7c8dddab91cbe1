#pragma once

#include "framework/Part.h"

// A rigid part: the base of the families whose parts never bend.
class CUnbendablePart : public CPart
{
    TV_DECLARE_DYNAMIC(CUnbendablePart)

public:
    CUnbendablePart() = default;
    explicit CUnbendablePart(CModel* model) : CPart(model) {}
    ~CUnbendablePart() override = default;
};
