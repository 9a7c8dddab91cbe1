/*
 * Places the bore ends, tapped holes and cross bores that collar parts share, and fits grub screws
 * into chosen holes. The placing functions do not check hole numbers, so a part must have its
 * holes before it calls them; AddGrubScrewsInto checks its own.
 */
#include "parts/fasteners/Collars.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Model.h"

#include <cmath>

namespace
{

constexpr double kCrossRadius = 0.1345;
constexpr double kTappedThickness = 0.106;
constexpr double kCrossBoreThickness = 0.375;
constexpr double kEndThickness = 0.00001;
constexpr double kEndInset = 0.000005;
constexpr double kDegree = 0.017453292519943295;

} // namespace

void PlaceBoreEnds(CPart& part, double length, int bottomKind, int topKind)
{
    // The inset is half the end thickness. Hole 1 is inset equally from the other end and turned
    // by 180 degrees.
    part.GetHole(0)->InitVirtual(&part, CTriplet(0, 0, kEndInset), CTriplet(0, 0, 0), bottomKind,
                                 kEndThickness, 0, 0);
    part.GetHole(1)->InitVirtual(&part, CTriplet(0, 0, length - kEndInset), CTriplet(180, 0, 0), topKind,
                                 kEndThickness, 0, 0);
}

void PlaceCrossPosition(CPart& part, int hole, int position, double z, bool tapped)
{
    const int i = position;
    // Positions 0 to 3 give first angles of 90, 0, 90 and -180, and second angles of 0, -90, -180
    // and -270.
    const CTriplet orientation((i - 1) * (i == 2 ? 1 : -1) * 90, -90 * i, 0);
    // Position 1 has sine 1 and cosine 0, so a tapped hole sits at x = 0.1345, y = 0.
    const CTriplet at = tapped ? CTriplet(kCrossRadius * std::sin(90 * i * kDegree),
                                          kCrossRadius * std::cos(90 * i * kDegree), z)
                               : CTriplet(0, 0, z);
    part.GetHole(hole)->InitVirtual(&part, at, orientation, tapped ? 1 : 0,
                                    tapped ? kTappedThickness : kCrossBoreThickness, 0, 0);
}

void PlaceCrossLevel(CPart& part, int firstHole, int firstPosition, double z)
{
    // Starting at position 1, this taps 1 and 3 and puts the cross bore at 2.
    for (int k = 0; k < 3; ++k)
        PlaceCrossPosition(part, firstHole + k, firstPosition + k, z, k != 1);
}

int AddGrubScrewsInto(CPart& part, CModel* model, std::span<const int> holes)
{
    if (!model)
        return 0;
    int added = 0;
    for (const int index : holes)
    {
        // The negative test comes first, since the cast would turn -1 into a huge number.
        if (index < 0 || size_t(index) >= part.GetHoles().size())
            continue;
        std::unique_ptr<CPart> screw = part.CreateGrubScrew(model);
        if (!screw || !part.GetHole(index)->InsertOccupant(screw.get(), 1, 0))
            continue; // the screw goes, and its id with it
        // Ownership is given up once the hole has accepted the screw; until then the smart pointer
        // deletes it on failure.
        CPart* fitted = screw.release();
        model->AddToPartList(fitted);
        model->AddToRedrawList(fitted);
        fitted->SetBlock(model->GetCurrentBlock());
        ++added;
    }
    return added ? 1 : 0;
}

void RaiseFrame(CMatrixStack& stack, double z)
{
    stack.Translate(0, 0, float(z));
}
