#pragma once

#include "framework/Hole.h"
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Column-major 4x4 frames of parts and holes, compared element by element:
// what the joining, bending and document tests check after a round trip.
using CFrame = std::array<float, 16>;

inline CFrame PartFrame(CPart* part)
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

inline std::vector<CFrame> HoleFrames(CPart* part)
{
    std::vector<CFrame> frames;
    for (size_t i = 0; i < part->GetHoles().size(); ++i)
        frames.push_back(HoleFrame(part, int(i)));
    return frames;
}

inline void ExpectFramesNear(const CFrame& got, const CFrame& want, double tolerance, const std::string& what)
{
    for (size_t k = 0; k < 16; ++k)
        EXPECT_NEAR(got[k], want[k], tolerance) << what << " element " << k;
}

inline void ExpectSameFrames(const std::vector<CFrame>& got, const std::vector<CFrame>& want,
                             const std::string& what, double tolerance = 1e-5)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        ExpectFramesNear(got[i], want[i], tolerance, what + " hole " + std::to_string(i));
}
