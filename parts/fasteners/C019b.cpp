/*
 * Defines a pressed pulley of diameter 3 whose holes are added by the constructor and then shaped
 * by index. Without a model the constructor adds none, and PlaceHoles leaves early when there are
 * fewer than 24.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C019b, CPressedPulley, kVersionableSchema)

namespace
{

// 0.75 / sqrt(2), which puts the middle of each diagonal slot 0.75 from the axis.
constexpr double kDiagonal = 0.5303300858899106;

} // namespace

C019b::C019b(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(24);
    PlaceHoles();
}

int C019b::GetCatalogueIndex()
{
    return 71;
}

double C019b::GetDiameter()
{
    return 3.0;
}

double C019b::GetThickness()
{
    return 0.022;
}

double C019b::GetWeight()
{
    return 37.5;
}

const SPressedPulley& C019b::GetShape()
{
    static constexpr SPressedPulley kShape{1.328125, 1.5, 0.109375, 36, 0.1875, 0.375, 0.3125};
    return kShape;
}

void C019b::PlaceHoles()
{
    if (m_holes.size() < 24)
        return;
    PlaceBoss();
    CutCentre(1, 0.1875);
    int hole = 2;
    for (const double x : {-1.0, -0.5, 0.5, 1.0})
        CutHole(hole++, x, 0);
    for (const double y : {-1.0, -0.5, 0.5, 1.0})
        CutHole(hole++, 0, y);
    const double t2 = 2 * GetThickness();
    // The angles turn each slot along the line through the axis; 405 is 45 plus a full turn.
    const double slots[4][3] = {{-kDiagonal, -kDiagonal, 45},
                                {-kDiagonal, kDiagonal, 135},
                                {kDiagonal, -kDiagonal, 315},
                                {kDiagonal, kDiagonal, 405}};
    for (const auto& slot : slots)
    {
        // A slot takes three holes, starting at 10, 13, 16 and 19; the first must be shaped before
        // the other two copy it.
        CHole& cut = *m_holes[size_t(hole)];
        cut.BuildContour(this, CTriplet(slot[0], slot[1], 0), CTriplet(0, 0, slot[2]), t2, 0.5, slot[2], 0, 0,
                         1, 0, 0);
        m_holes[size_t(hole + 1)]->InitCopy(cut);
        m_holes[size_t(hole + 2)]->InitCopy(cut);
        hole += 3;
    }
}

std::unique_ptr<CPart> C019b::CreateGrubScrew(CModel* model)
{
    // A set screw rather than a grub screw.
    return CreatePartOfClass(model, "C069");
}
