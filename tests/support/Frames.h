/*
 * GoogleTest checks on top of the plain frame helpers: they collect the frames of a part and its
 * holes, and report differences by element and hole.
 */
#pragma once

#include "tests/support/PartFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the joining, bending and document tests check after a round trip,
// element by element.
inline CFrame PartFrame(CPart* part)
{
    return FrameOf(part);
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
    // EXPECT lets the loop go on, so one failure shows every element that is off.
    for (size_t k = 0; k < 16; ++k)
        EXPECT_NEAR(got[k], want[k], tolerance) << what << " element " << k;
}

inline void ExpectSameFrames(const std::vector<CFrame>& got, const std::vector<CFrame>& want,
                             const std::string& what, double tolerance = 1e-5)
{
    // Stops here on differing counts, since the loop would index past the end of a shorter want.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        ExpectFramesNear(got[i], want[i], tolerance, what + " hole " + std::to_string(i));
}
