#pragma once

#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/Model.h"

#include <memory>

// A part in the model's current block, at x along the model's x axis, as the
// desktop tests build their models.
inline CPart* AddModelPart(CModel& model, CPart* part, float x = 0)
{
    float m[16];
    SetIdentityF(m);
    m[12] = x;
    part->SetMatrix(m);
    part->AddToModel(&model);
    part->SetBlock(model.GetCurrentBlock());
    return part;
}

// The same for a part the model's factory builds from a catalogue index.
inline CPart* AddCataloguePart(CModel& model, int index, float x = 0)
{
    return AddModelPart(model, model.CreatePart(index, false).release(), x);
}
