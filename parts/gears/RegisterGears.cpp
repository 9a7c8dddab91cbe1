#include "parts/gears/RegisterGears.h"

#include "parts/RegisterAllParts.h"

#include "model/PartClassTable.h"
#include "parts/gears/C032.h"
#include "parts/gears/ContrateCatalogue.h"
#include "parts/gears/DogClutch.h"
#include "parts/gears/GearRing.h"
#include "parts/gears/GearWheelCatalogue.h"
#include "parts/gears/HelicalCatalogue.h"
#include "parts/gears/MeshGears.h"
#include "parts/gears/PinionCatalogue.h"
#include "parts/gears/SprocketCatalogue.h"
#include "parts/gears/ToothedPlates.h"

// The gear families: pinions, gear wheels, contrate and bevel gears, helical
// gears and the worm; and the drives: sprocket wheels, gear rings, the
// geared hub, dog clutches, pawls, cams and the large toothed parts.
void RegisterGears()
{
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(CContrateGear));
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(CGearRing));
    CGear::AddMeshingDelegate(TV_RUNTIME_CLASS(C187c));
    RegisterPartClass("C028", TV_RUNTIME_CLASS(C028), &CreatePartOf<C028>);
    RegisterPartClass("C029", TV_RUNTIME_CLASS(C029), &CreatePartOf<C029>);
    RegisterPartClass("C030", TV_RUNTIME_CLASS(C030), &CreatePartOf<C030>);
    RegisterPartClass("C030a", TV_RUNTIME_CLASS(C030a), &CreatePartOf<C030a>);
    RegisterPartClass("C030c", TV_RUNTIME_CLASS(C030c), &CreatePartOf<C030c>);
    RegisterPartClass("C027", TV_RUNTIME_CLASS(C027), &CreatePartOf<C027>);
    RegisterPartClass("C027a", TV_RUNTIME_CLASS(C027a), &CreatePartOf<C027a>);
    RegisterPartClass("C027ao", TV_RUNTIME_CLASS(C027ao), &CreatePartOf<C027ao>);
    RegisterPartClass("C027b", TV_RUNTIME_CLASS(C027b), &CreatePartOf<C027b>);
    RegisterPartClass("C027c", TV_RUNTIME_CLASS(C027c), &CreatePartOf<C027c>);
    RegisterPartClass("C027d", TV_RUNTIME_CLASS(C027d), &CreatePartOf<C027d>);
    RegisterPartClass("C027e", TV_RUNTIME_CLASS(C027e), &CreatePartOf<C027e>);
    RegisterPartClass("C027g", TV_RUNTIME_CLASS(C027g), &CreatePartOf<C027g>);
    RegisterPartClass("C027h", TV_RUNTIME_CLASS(C027h), &CreatePartOf<C027h>);
    RegisterPartClass("C027j", TV_RUNTIME_CLASS(C027j), &CreatePartOf<C027j>);
    RegisterPartClass("C027j_2", TV_RUNTIME_CLASS(C027j_2), &CreatePartOf<C027j_2>);
    RegisterPartClass("C027k", TV_RUNTIME_CLASS(C027k), &CreatePartOf<C027k>);
    RegisterPartClass("C027p", TV_RUNTIME_CLASS(C027p), &CreatePartOf<C027p>);
    RegisterPartClass("C027r", TV_RUNTIME_CLASS(C027r), &CreatePartOf<C027r>);
    RegisterPartClass("C031", TV_RUNTIME_CLASS(C031), &CreatePartOf<C031>);
    RegisterPartClass("C027f", TV_RUNTIME_CLASS(C027f), &CreatePartOf<C027f>);
    RegisterPartClass("C542", TV_RUNTIME_CLASS(C542), &CreatePartOf<C542>);
    RegisterPartClass("C211a", TV_RUNTIME_CLASS(C211a), &CreatePartOf<C211a>);
    RegisterPartClass("C211al", TV_RUNTIME_CLASS(C211al), &CreatePartOf<C211al>);
    RegisterPartClass("C211b", TV_RUNTIME_CLASS(C211b), &CreatePartOf<C211b>);
    RegisterPartClass("C211bl", TV_RUNTIME_CLASS(C211bl), &CreatePartOf<C211bl>);
    RegisterPartClass("C211c", TV_RUNTIME_CLASS(C211c), &CreatePartOf<C211c>);
    RegisterPartClass("C211cl", TV_RUNTIME_CLASS(C211cl), &CreatePartOf<C211cl>);
    RegisterPartClass("C211d", TV_RUNTIME_CLASS(C211d), &CreatePartOf<C211d>);
    RegisterPartClass("C211dl", TV_RUNTIME_CLASS(C211dl), &CreatePartOf<C211dl>);
    RegisterPartClass("C211e", TV_RUNTIME_CLASS(C211e), &CreatePartOf<C211e>);
    RegisterPartClass("C211el", TV_RUNTIME_CLASS(C211el), &CreatePartOf<C211el>);
    RegisterPartClass("C211f", TV_RUNTIME_CLASS(C211f), &CreatePartOf<C211f>);
    RegisterPartClass("C211fl", TV_RUNTIME_CLASS(C211fl), &CreatePartOf<C211fl>);
    RegisterPartClass("C211g", TV_RUNTIME_CLASS(C211g), &CreatePartOf<C211g>);
    RegisterPartClass("C211gl", TV_RUNTIME_CLASS(C211gl), &CreatePartOf<C211gl>);
    RegisterPartClass("C211h", TV_RUNTIME_CLASS(C211h), &CreatePartOf<C211h>);
    RegisterPartClass("C211hl", TV_RUNTIME_CLASS(C211hl), &CreatePartOf<C211hl>);
    RegisterPartClass("C211k", TV_RUNTIME_CLASS(C211k), &CreatePartOf<C211k>);
    RegisterPartClass("C211kl", TV_RUNTIME_CLASS(C211kl), &CreatePartOf<C211kl>);
    RegisterPartClass("C211m", TV_RUNTIME_CLASS(C211m), &CreatePartOf<C211m>);
    RegisterPartClass("C211ml", TV_RUNTIME_CLASS(C211ml), &CreatePartOf<C211ml>);
    RegisterPartClass("C211n", TV_RUNTIME_CLASS(C211n), &CreatePartOf<C211n>);
    RegisterPartClass("C211nl", TV_RUNTIME_CLASS(C211nl), &CreatePartOf<C211nl>);
    RegisterPartClass("C211p", TV_RUNTIME_CLASS(C211p), &CreatePartOf<C211p>);
    RegisterPartClass("C211pl", TV_RUNTIME_CLASS(C211pl), &CreatePartOf<C211pl>);
    RegisterPartClass("C211q", TV_RUNTIME_CLASS(C211q), &CreatePartOf<C211q>);
    RegisterPartClass("C211ql", TV_RUNTIME_CLASS(C211ql), &CreatePartOf<C211ql>);
    RegisterPartClass("C025", TV_RUNTIME_CLASS(C025), &CreatePartOf<C025>);
    RegisterPartClass("C025a", TV_RUNTIME_CLASS(C025a), &CreatePartOf<C025a>);
    RegisterPartClass("C025b", TV_RUNTIME_CLASS(C025b), &CreatePartOf<C025b>);
    RegisterPartClass("C025c", TV_RUNTIME_CLASS(C025c), &CreatePartOf<C025c>);
    RegisterPartClass("C025c_2", TV_RUNTIME_CLASS(C025c_2), &CreatePartOf<C025c_2>);
    RegisterPartClass("C025f", TV_RUNTIME_CLASS(C025f), &CreatePartOf<C025f>);
    RegisterPartClass("C025g", TV_RUNTIME_CLASS(C025g), &CreatePartOf<C025g>);
    RegisterPartClass("C025h", TV_RUNTIME_CLASS(C025h), &CreatePartOf<C025h>);
    RegisterPartClass("C025k", TV_RUNTIME_CLASS(C025k), &CreatePartOf<C025k>);
    RegisterPartClass("C025l", TV_RUNTIME_CLASS(C025l), &CreatePartOf<C025l>);
    RegisterPartClass("C025m", TV_RUNTIME_CLASS(C025m), &CreatePartOf<C025m>);
    RegisterPartClass("C025n", TV_RUNTIME_CLASS(C025n), &CreatePartOf<C025n>);
    RegisterPartClass("C025p", TV_RUNTIME_CLASS(C025p), &CreatePartOf<C025p>);
    RegisterPartClass("C025q", TV_RUNTIME_CLASS(C025q), &CreatePartOf<C025q>);
    RegisterPartClass("C025r", TV_RUNTIME_CLASS(C025r), &CreatePartOf<C025r>);
    RegisterPartClass("C025s", TV_RUNTIME_CLASS(C025s), &CreatePartOf<C025s>);
    RegisterPartClass("C025t", TV_RUNTIME_CLASS(C025t), &CreatePartOf<C025t>);
    RegisterPartClass("C025u", TV_RUNTIME_CLASS(C025u), &CreatePartOf<C025u>);
    RegisterPartClass("C025v", TV_RUNTIME_CLASS(C025v), &CreatePartOf<C025v>);
    RegisterPartClass("C026", TV_RUNTIME_CLASS(C026), &CreatePartOf<C026>);
    RegisterPartClass("C026a", TV_RUNTIME_CLASS(C026a), &CreatePartOf<C026a>);
    RegisterPartClass("C026b", TV_RUNTIME_CLASS(C026b), &CreatePartOf<C026b>);
    RegisterPartClass("C026c", TV_RUNTIME_CLASS(C026c), &CreatePartOf<C026c>);
    RegisterPartClass("C026d", TV_RUNTIME_CLASS(C026d), &CreatePartOf<C026d>);
    RegisterPartClass("C026e", TV_RUNTIME_CLASS(C026e), &CreatePartOf<C026e>);
    RegisterPartClass("C026f", TV_RUNTIME_CLASS(C026f), &CreatePartOf<C026f>);
    RegisterPartClass("C026g", TV_RUNTIME_CLASS(C026g), &CreatePartOf<C026g>);
    RegisterPartClass("C026h", TV_RUNTIME_CLASS(C026h), &CreatePartOf<C026h>);
    RegisterPartClass("C026k", TV_RUNTIME_CLASS(C026k), &CreatePartOf<C026k>);
    RegisterPartClass("C026l", TV_RUNTIME_CLASS(C026l), &CreatePartOf<C026l>);
    RegisterPartClass("C026m", TV_RUNTIME_CLASS(C026m), &CreatePartOf<C026m>);
    RegisterPartClass("C026n", TV_RUNTIME_CLASS(C026n), &CreatePartOf<C026n>);
    RegisterPartClass("C026p", TV_RUNTIME_CLASS(C026p), &CreatePartOf<C026p>);
    RegisterPartClass("C026q", TV_RUNTIME_CLASS(C026q), &CreatePartOf<C026q>);
    RegisterPartClass("C026r", TV_RUNTIME_CLASS(C026r), &CreatePartOf<C026r>);
    RegisterPartClass("C026s", TV_RUNTIME_CLASS(C026s), &CreatePartOf<C026s>);
    RegisterPartClass("C026t", TV_RUNTIME_CLASS(C026t), &CreatePartOf<C026t>);
    RegisterPartClass("C026x", TV_RUNTIME_CLASS(C026x), &CreatePartOf<C026x>);
    RegisterPartClass("C026y", TV_RUNTIME_CLASS(C026y), &CreatePartOf<C026y>);
    RegisterPartClass("C148", TV_RUNTIME_CLASS(C148), &CreatePartOf<C148>);
    RegisterPartClass("C025b3p", TV_RUNTIME_CLASS(C025b3p), &CreatePartOf<C025b3p>);
    RegisterPartClass("C025d3p", TV_RUNTIME_CLASS(C025d3p), &CreatePartOf<C025d3p>);
    RegisterPartClass("C026p3p", TV_RUNTIME_CLASS(C026p3p), &CreatePartOf<C026p3p>);
    RegisterPartClass("C213d3p", TV_RUNTIME_CLASS(C213d3p), &CreatePartOf<C213d3p>);
    RegisterPartClass("C167c", TV_RUNTIME_CLASS(C167c), &CreatePartOf<C167c>);
    RegisterPartClass("C027a3p", TV_RUNTIME_CLASS(C027a3p), &CreatePartOf<C027a3p>);
    RegisterPartClass("C028p3p", TV_RUNTIME_CLASS(C028p3p), &CreatePartOf<C028p3p>);
    RegisterPartClass("C032", TV_RUNTIME_CLASS(C032), &CreatePartOf<C032>);
    RegisterPartClass("C095", TV_RUNTIME_CLASS(C095), &CreatePartOf<C095>);
    RegisterPartClass("C095a", TV_RUNTIME_CLASS(C095a), &CreatePartOf<C095a>);
    RegisterPartClass("C095b", TV_RUNTIME_CLASS(C095b), &CreatePartOf<C095b>);
    RegisterPartClass("C096", TV_RUNTIME_CLASS(C096), &CreatePartOf<C096>);
    RegisterPartClass("CP096", TV_RUNTIME_CLASS(CP096), &CreatePartOf<CP096>);
    RegisterPartClass("C096a", TV_RUNTIME_CLASS(C096a), &CreatePartOf<C096a>);
    RegisterPartClass("C168b", TV_RUNTIME_CLASS(C168b), &CreatePartOf<C168b>);
    RegisterPartClass("C180", TV_RUNTIME_CLASS(C180), &CreatePartOf<C180>);
    RegisterPartClass("C180a", TV_RUNTIME_CLASS(C180a), &CreatePartOf<C180a>);
    RegisterPartClass("C180b", TV_RUNTIME_CLASS(C180b), &CreatePartOf<C180b>);
    RegisterPartClass("C187c", TV_RUNTIME_CLASS(C187c), &CreatePartOf<C187c>);
    RegisterPartClass("C144a", TV_RUNTIME_CLASS(C144a), &CreatePartOf<C144a>);
    RegisterPartClass("C144b", TV_RUNTIME_CLASS(C144b), &CreatePartOf<C144b>);
    RegisterPartClass("C147a", TV_RUNTIME_CLASS(C147a), &CreatePartOf<C147a>);
    RegisterPartClass("C147c", TV_RUNTIME_CLASS(C147c), &CreatePartOf<C147c>);
    RegisterPartClass("C131", TV_RUNTIME_CLASS(C131), &CreatePartOf<C131>);
    RegisterPartClass("C131a", TV_RUNTIME_CLASS(C131a), &CreatePartOf<C131a>);
    RegisterPartClass("C129", TV_RUNTIME_CLASS(C129), &CreatePartOf<C129>);
    RegisterPartClass("C167a", TV_RUNTIME_CLASS(C167a), &CreatePartOf<C167a>);
    RegisterPartClass("C167a_2", TV_RUNTIME_CLASS(C167a_2), &CreatePartOf<C167a_2>);
}

std::vector<int> GearIndices()
{
    return {109, 111, 113, 116, 118, 121, 123, 125, 127, 129, 131, 133, 135, 137, 139, 141,
            143, 145, 147, 149, 151, 153, 155, 157, 159, 161, 163, 165, 167, 169, 171, 173,
            175, 178, 180, 182, 184, 186, 188, 556, 115, 120, 177, 734, 599, 190, 192, 194,
            195, 197, 199, 201, 203, 207, 209, 219, 211, 213, 215, 217, 232, 205, 910, 221,
            223, 224, 226, 228, 230, 676, 678, 680, 682, 684, 686, 688, 690, 692, 694, 696,
            698, 700, 702, 704, 706, 708, 710, 712, 714, 716, 718, 720, 722, 724, 726, 234};
}

std::vector<int> DriveIndices()
{
    return {380, 382, 384, 386, 388, 389, 602, 614, 615, 616,
            633, 537, 538, 543, 547, 498, 500, 491, 595, 596};
}
