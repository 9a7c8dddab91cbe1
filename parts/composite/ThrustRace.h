#pragma once

class CModel;
class CPart;

// What the two halves of the ball thrust race (the plain race and the geared
// one) do alike with the rest of the set: balls sit in 24 seats round the
// track, the cage lies on the track and the other half is turned over onto it.
namespace ThrustRace
{

constexpr int kSeats = 24;
constexpr int kCageIndex = 603;

// Mounts `part` on `host` when the host is the other half.
int MountOn(CPart& part, CPart* host, int otherHalfIndex);
// Places a ball, the cage or the other half on the race whose frame is
// `race`; other parts stay where they are.
void PlaceCompanion(CModel* model, const float race[16], CPart& part, int otherHalfIndex);
// Seats the ball on the first free seat; false, the ball at the identity,
// when every seat is taken.
bool SeatBall(CModel* model, const float race[16], CPart& ball);

} // namespace ThrustRace
