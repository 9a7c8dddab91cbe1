#pragma once

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Model.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

// Column-major 4x4 frames of parts and holes, and a model's parts: the
// vocabulary of tests that move, join and read back parts, in GoogleTest and
// Qt Test alike.
using CFrame = std::array<float, 16>;

inline CFrame FrameOf(CPart* part)
{
    CFrame m;
    part->GetMatrix(m.data());
    return m;
}

inline CFrame HoleFrame(CPart* part, int i)
{
    CFrame m;
    part->GetHole(i)->GetWorldMatrix(m.data());
    return m;
}

// Element by element within the tolerance.
inline bool SameFrames(const CFrame& a, const CFrame& b, double tolerance = 1e-5)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(double(a[i]) - double(b[i])) > tolerance)
            return false;
    return true;
}

// The model's top-level parts in its order (newest first).
inline std::vector<CPart*> PartsOf(const CModel& model)
{
    std::vector<CPart*> parts;
    for (const auto& part : model.GetParts())
        parts.push_back(part.get());
    return parts;
}
