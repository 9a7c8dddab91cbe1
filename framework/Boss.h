#pragma once

#include <array>

// One piece of a hub as drawing sees it: the span of directions it covers
// and the outline of its radial hole, sampled at 15 angles round the hole's
// axis (the last repeats the first). Directions are measured in the xy plane
// from +y towards +x; every value is finite whatever the sizes.
struct SHubPiece
{
    static constexpr int kSamples = 15;
    using CVec = std::array<double, 3>;

    // The piece covers the directions from -span to span.
    double span = 0;
    bool gap = false;
    // Half the gap width: the plane y = gapHalf bounds a split piece.
    double gapHalf = 0;
    bool topFace = false;
    // The piece code without the top-face bit.
    unsigned hole = 0;
    // The radial hole's radius after the code's default.
    double holeRadius = 0;
    std::array<CVec, kSamples> outer{};
    std::array<CVec, kSamples> inner{};
    std::array<CVec, kSamples> wallNormals{};
    std::array<CVec, kSamples> outerNormals{};
    std::array<CVec, kSamples> innerNormals{};
    // Where the radial hole leaves the bore, and its length to the outside.
    double holeStart = 0;
    double holeDepth = 0;
};

// Outer radius a, radial hole at height d, piece code e, gap width f, bore
// radius g, radial hole radius h (0: the code's default).
SHubPiece MakeHubPiece(double a, double d, unsigned e, double f, double g, double h);
