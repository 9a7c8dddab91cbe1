/*
 * Positions the balls, the cage and the opposite half relative to one race's matrix. MountOn
 * checks the host and hands the part to it; PlaceCompanion then picks the position by catalogue
 * index.
 */
#include "parts/composite/ThrustRace.h"

#include "framework/Matrix.h"
#include "framework/Part.h"
#include "parts/fasteners/RodFittings.h"

namespace ThrustRace
{

namespace
{

// Above the race's plane: where the balls' centres and the cage lie.
constexpr float kTrackHeight = 0.215f;

} // namespace

int MountOn(CPart& part, CPart* host, int otherHalfIndex)
{
    if (!host || host->GetCatalogueIndex() != otherHalfIndex)
        return 0;
    host->PlaceCompanion(&part);
    return 1;
}

void PlaceCompanion(CModel* model, const float race[16], CPart& part, int otherHalfIndex)
{
    const int index = part.GetCatalogueIndex();
    if (index == CBallSeats::kBallIndex)
    {
        SeatBall(model, race, part);
        return;
    }
    // Any other part keeps its matrix unchanged.
    if (index != kCageIndex && index != otherHalfIndex)
        return;
    CMatrixStack stack;
    stack.LoadMatrix(race);
    if (index == kCageIndex)
        stack.Translate(0, 0, kTrackHeight);
    else
    {
        // Turned over, its track on this one's.
        stack.Rotate(180, 1, 0, 0);
        // The shift acts in the turned frame: the other half's track at 0.215 moves to -0.215, and
        // the turn brings it back to 0.215.
        stack.Translate(0, 0, -0.43f);
    }
    float m[16];
    stack.Get(m);
    part.SetMatrix(m);
}

bool SeatBall(CModel* model, const float race[16], CPart& ball)
{
    CBallSeats::CSeatFrames seats(kSeats);
    for (int i = 0; i < kSeats; ++i)
    {
        CMatrixStack stack;
        stack.LoadMatrix(race);
        // Seats lie 15 degrees apart: seat 2, at 30 degrees, has x about 1.299 and y 0.75.
        stack.Rotate(float(15 * i), 0, 0, 1);
        stack.Translate(1.5f, 0, kTrackHeight);
        stack.Get(seats[size_t(i)].data());
    }
    return CBallSeats::SeatOnFirstFree(model, ball, seats);
}

} // namespace ThrustRace
