// tolvane_meshgen: writes the compiled-in mesh tables of the mesh-drawn part
// classes from their parametric models.
//
//   tolvane_meshgen OUTPUT.cpp
//
// The models are in inches; each mesh is written in the unit its class reads
// it in. A model that is not a closed, consistently wound surface stops the
// build.

#include "CompositeModels.h"
#include "DriveModels.h"
#include "ElectricalModels.h"
#include "GearModels.h"
#include "MeshBuilder.h"
#include "Models.h"
#include "MotorModels.h"
#include "PlateModels.h"
#include "RodFastenerModels.h"
#include "StripModels.h"
#include "WheelModels.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// One closed mesh and the stem of its three tables: "kDrift" becomes kDriftVertices, kDriftNormals
// and kDriftCorners. The stems of all the meshes meet in a single unnamed namespace of the output,
// so each must be a valid identifier and used once.
struct SGroupSource
{
    std::string name; // prefix of the table names
    CMeshBuilder mesh;
};

// All that is needed to write one part: its groups keep their order here in the written array, and
// their number becomes the array's bound. At least one group is needed, as an array of bound zero
// is not valid C++.
struct SMeshSource
{
    std::string symbol; // the groups array that meshes/MeshTables.h declares
    // Multiplies the vertices only; the normals are written as they stand.
    double scale;       // inches to the stored unit
    std::vector<SGroupSource> groups;
};

// Text of a number as a C++ literal that reads back as the same value. 17 significant digits are
// enough for a double and 9 for a float, so the tables lose nothing in the round trip through
// text.
std::string Number(double value, bool single)
{
    // The longest result of %.17g is 24 characters, as in a sign, a digit, a point, 16 more digits
    // and e-308, so 40 leaves room for the terminator as well.
    char text[40];
    // A single value is rounded to float before it is printed, so the digits are those of the
    // stored float: 0.1 comes out as 0.100000001, and with its suffix as 0.100000001f.
    std::snprintf(text, sizeof text, "%.*g", single ? 9 : 17, single ? double(float(value)) : value);
    std::string result = text;
    // "-0" reads as zero anyway; keep the tables tidy.
    if (result == "-0")
        result = "0";
    // Follows the "-0" test, which compares the bare digits and would miss "-0.0f". A float zero
    // of either sign therefore ends as 0.0f, and a double zero as plain 0.
    if (single)
    {
        // A float literal needs a point or an exponent before its suffix.
        if (result.find_first_of(".e") == std::string::npos)
            result += ".0";
        // By now a whole number such as 1 has become 1.0, giving 1.0f, while 9.99999975e-06 has
        // only the suffix added.
        result += "f";
    }
    return result;
}

// Writes a group's three arrays under its stem. The corners index the other two arrays by
// position, so vertices and normals go out in the builder's own order, with none dropped or merged
// on the way.
void WriteGroup(std::ostream& out, const SGroupSource& group, double scale)
{
    const CMeshBuilder& mesh = group.mesh;
    out << "const double " << group.name << "Vertices[] = {\n";
    // The change from inches to the class's unit happens here and nowhere else. In metres, a
    // radius of 0.0815 inch is written as about 0.0020701.
    for (const SVec& v : mesh.Vertices())
        out << "    " << Number(v.x * scale, false) << ", " << Number(v.y * scale, false) << ", "
            << Number(v.z * scale, false) << ",\n";
    out << "};\n\nconst float " << group.name << "Normals[] = {\n";
    // Normals are directions, which a uniform positive scale leaves alone, so scaling them would
    // only spoil their length. They are stored as floats, hence the f suffix.
    for (const SVec& n : mesh.Normals())
        out << "    " << Number(n.x, true) << ", " << Number(n.y, true) << ", " << Number(n.z, true) << ",\n";
    out << "};\n\nconst int32_t " << group.name << "Corners[] = {\n";
    const std::vector<int32_t>& corners = mesh.Corners();
    // Six indices make a triangle: vertex then normal for each of its three corners. The inner
    // loop reads t to t + 5 without a test of its own, so the list's length has to be a multiple
    // of six.
    for (size_t t = 0; t < corners.size(); t += 6)
    {
        // Three spaces here and the one before every index make up the four-space indent of the
        // other tables.
        out << "   ";
        for (size_t c = 0; c < 6; ++c)
            out << " " << corners[t + c] << ",";
        out << "\n";
    }
    out << "};\n\n";
}

} // namespace

// Runs in three stages: build every model, check and format them into memory, then compare the
// text with the output file and replace that if it differs. Returns 0 when the file is written or
// already up to date, 1 for a bad model or a failed write, and 2 for wrong usage.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tolvane_meshgen OUTPUT.cpp\n");
        return 2;
    }
    // Factors from the models' inches to the unit a part's class expects. Each has to agree with
    // how that class reads its table: a part pushed with kMetres but read as centimetres would be
    // drawn a hundred times too small.
    constexpr double kCentimetres = 2.54;
    constexpr double kMetres = 0.0254;
    constexpr double kMillimetres = 25.4;
    constexpr double kInches = 1.0;
    // The text is gathered in memory, so a model that throws halfway leaves the output file
    // untouched, and the finished text can be compared with what the file already holds.
    std::ostringstream out;
    try
    {
        std::vector<SMeshSource> meshes;
        // Each push builds its models on the spot, so an exception from a builder ends in the
        // catch below. The order of the pushes only sets the order of the tables in the output,
        // since each array has its own symbol.
        meshes.push_back(
            {"g_crankHandleWithGripGroups",
             kCentimetres,
             {{"kCrankHandleRod", BuildCrankHandleRod()}, {"kCrankHandleGrip", BuildCrankHandleGrip()}}});
        meshes.push_back({"g_driftGroups", kCentimetres, {{"kDrift", BuildDrift()}}});
        meshes.push_back({"g_selfLockNutGroups", kMetres, {{"kSelfLockNut", BuildSelfLockNut()}}});
        // The composite family's pieces.
        meshes.push_back({"g_boilerEndGroups", kCentimetres, {{"kBoilerEnd", BuildBoilerEnd()}}});

        // ---- rods, bolts, pins and rod fittings ----
        meshes.push_back({"g_triAxleRod315Groups",
                          kMetres,
                          {{"kTriAxleRod315", BuildTriAxleRod(127.0 * 0.03937007874015748, 4)}}});
        // The rods' first argument is written in millimetres times 1/25.4, which gives the inches
        // the models use: 127.0 becomes 5 and 114.3 becomes 4.5. The metre scale then turns them
        // into 0.127 and 0.1143.
        meshes.push_back({"g_triAxleRod315aGroups",
                          kMetres,
                          {{"kTriAxleRod315a", BuildTriAxleRod(114.3 * 0.03937007874015748, 4)}}});
        // Not a round number of inches: 102 mm is about 4.016, where 4 inches would be 101.6 mm.
        // The same goes for the 75.0 and 31.8 below, so these figures should not be tidied into
        // inch fractions.
        meshes.push_back({"g_triAxleRod315bGroups",
                          kMetres,
                          {{"kTriAxleRod315b", BuildTriAxleRod(102.0 * 0.03937007874015748, 4)}}});
        meshes.push_back({"g_triAxleRod316Groups",
                          kMetres,
                          {{"kTriAxleRod316", BuildTriAxleRod(88.9 * 0.03937007874015748, 4)}}});
        meshes.push_back({"g_triAxleRod316aGroups",
                          kMetres,
                          {{"kTriAxleRod316a", BuildTriAxleRod(63.5 * 0.03937007874015748, 4)}}});
        meshes.push_back({"g_triAxleRod316bGroups",
                          kMetres,
                          {{"kTriAxleRod316b", BuildTriAxleRod(75.0 * 0.03937007874015748, 4)}}});
        meshes.push_back({"g_triAxleRod317Groups",
                          kMetres,
                          {{"kTriAxleRod317", BuildTriAxleRod(50.8 * 0.03937007874015748, 4)}}});
        // The one rod in this run whose second argument is 2; the others pass 4.
        meshes.push_back({"g_triAxleRod318cGroups",
                          kMetres,
                          {{"kTriAxleRod318c", BuildTriAxleRod(31.8 * 0.03937007874015748, 2)}}});
        meshes.push_back({"g_triAxleRodB634Groups",
                          kMetres,
                          {{"kTriAxleRodB634", BuildTriAxleRod(165.1 * 0.03937007874015748, 4)}}});
        // With a scale of 1 the table holds the model's inches unchanged. The unit belongs to the
        // part and not to the section, as the neighbouring rods in metres, centimetres and
        // millimetres show.
        meshes.push_back({"g_squaredEndRodGroups", kInches, {{"kSquaredEndRod", BuildSquaredEndRod()}}});
        meshes.push_back({"g_pivotAxleGroups", kMetres, {{"kPivotAxle", BuildPivotAxle()}}});
        meshes.push_back({"g_socketHeadGroups", kMillimetres, {{"kSocketHead", BuildSocketHead()}}});
        meshes.push_back({"g_palletPinGroups", kCentimetres, {{"kPalletPin", BuildPalletPin()}}});
        meshes.push_back({"g_miniShockPinGroups", kMetres, {{"kMiniShockPin", BuildMiniShockPin()}}});
        meshes.push_back({"g_woodRollerGroups", kMetres, {{"kWoodRoller", BuildWoodRoller()}}});
        meshes.push_back({"g_triAxleClutchGroups", kMetres, {{"kTriAxleClutch", BuildTriAxleClutch()}}});
        meshes.push_back({"g_colletNutGroups", kMetres, {{"kColletNut", BuildColletNut()}}});
        // ---- wheels, pulleys, tyres, springs' bodies ----
        meshes.push_back({"g_commutatorGroups",
                          kCentimetres,
                          {{"kCommutatorDisc", BuildCommutatorDisc()},
                           {"kCommutatorContacts", BuildCommutatorContacts()}}});
        meshes.push_back(
            {"g_triAxlePulley21Groups",
             kMetres,
             {{"kTriAxlePulley21", BuildPiercedPulley(0.75, 0.62, 0.23828125, 0.05859375, 0.5, 8, 72)}}});
        meshes.push_back({"g_triAxlePulley22bGroups",
                          kMetres,
                          {{"kTriAxlePulley22b", BuildGroovedPulley(0.5, 0.4, 0.234375, true, 78)}}});
        meshes.push_back(
            {"g_triAxlePulley22cGroups",
             kMetres,
             {{"kTriAxlePulley22c", BuildPiercedPulley(0.5, 0.45, 0.234375, 0.234375, 0.3359375, 3, 110)}}});
        meshes.push_back({"g_triAxlePulley23bGroups",
                          kMetres,
                          {{"kTriAxlePulley23b", BuildGroovedPulley(0.25, 0.18, 0.19921875, true, 100)}}});
        meshes.push_back(
            {"g_plasticPulleyGroups",
             kCentimetres,
             {{"kPlasticPulley", BuildGroovedPulley(0.25, 0.17, 0.2343700787401575, false, 58)}}});
        meshes.push_back({"g_shockFemaleGroups", kMetres, {{"kShockFemale", BuildShockFemale()}}});
        meshes.push_back({"g_shockMaleGroups", kMetres, {{"kShockMale", BuildShockMale()}}});
        meshes.push_back(
            {"g_spokedWheelGroups", kInches, {{"kSpokedWheel", BuildSpokedWheel(1.5, 0.12, 0.2, 8, 72)}}});
        // Two groups in one mesh: each gets its own three tables and is checked for closure by
        // itself, so body and pulley must each be a closed surface without the other.
        meshes.push_back({"g_flywheelGroups",
                          kInches,
                          {{"kFlywheelBody", BuildFlywheelBody()},
                           {"kFlywheelPulley", BuildDisc(0.3, 0.5, 0.35, 0.55, 48)}}});
        meshes.push_back({"g_steeringWheel185Groups",
                          kInches,
                          {{"kSteeringWheel185", BuildSpokedWheel(0.875, 0.1, 0.12, 3, 96)},
                           {"kSteeringWheel185Top", BuildDisc(0.0815, 0.3, 0.12, 0.18, 48)}}});
        meshes.push_back({"g_steeringWheel185aGroups",
                          kInches,
                          {{"kSteeringWheel185a", BuildSpokedWheel(1.25, 0.12, 0.14, 3, 96)},
                           {"kSteeringWheel185aTop", BuildDisc(0.0815, 0.35, 0.14, 0.2, 48)}}});
        meshes.push_back({"g_roadWheel187_2Groups",
                          kInches,
                          {{"kRoadWheel187_2", BuildTorus(1.05, 0.2, 0.2, 96, 12)},
                           {"kRoadWheel187_2Disc", BuildDisc(0.2, 0.9, 0.1, 0.16, 20)}}});
        // The disc's list holds eight angles an eighth of a turn apart, from 0 to 7 pi / 4. The
        // last argument, -pi / 8, lies midway between the last of them and the first.
        meshes.push_back({"g_roadWheel187bGroups",
                          kInches,
                          {{"kRoadWheel187b", BuildTorus(1.9, 0.35, 0.35, 160, 20)},
                           {"kRoadWheel187bDisc", BuildPiercedDisc(0.25, 1.6, 0.125, 0.28, 0.5,
                                                                   {0, M_PI / 4, M_PI / 2, 3 * M_PI / 4, M_PI,
                                                                    5 * M_PI / 4, 3 * M_PI / 2, 7 * M_PI / 4},
                                                                   8, -M_PI / 8)}}});
        // A centre and 23 bosses, 24 groups in all, with boss k at k * 2 pi / 23, about 15.65
        // degrees apart. The product reaches M_PI before the division, so it is done in doubles:
        // boss 5 is at 10 pi / 23, about 1.366. Written as 5 * 2 / 23 * M_PI it would be an
        // integer division and give 0. The same point is passed to all 24 calls and has to be
        // changed in all of them together.
        meshes.push_back(
            {"g_wheelCentreGroups",
             kInches,
             {{"kWheelCentre", BuildWheelCentre({1.21, -1.2, -1.78})},
              {"kWheelCentreBoss0",
               BuildBlock(0.75, 0 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss1",
               BuildBlock(0.75, 1 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss2",
               BuildBlock(0.75, 2 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss3",
               BuildBlock(0.75, 3 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss4",
               BuildBlock(0.75, 4 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss5",
               BuildBlock(0.75, 5 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss6",
               BuildBlock(0.75, 6 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss7",
               BuildBlock(0.75, 7 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss8",
               BuildBlock(0.75, 8 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss9",
               BuildBlock(0.75, 9 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss10",
               BuildBlock(0.75, 10 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss11",
               BuildBlock(0.75, 11 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss12",
               BuildBlock(0.75, 12 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss13",
               BuildBlock(0.75, 13 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss14",
               BuildBlock(0.75, 14 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss15",
               BuildBlock(0.75, 15 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss16",
               BuildBlock(0.75, 16 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss17",
               BuildBlock(0.75, 17 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss18",
               BuildBlock(0.75, 18 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss19",
               BuildBlock(0.75, 19 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss20",
               BuildBlock(0.75, 20 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss21",
               BuildBlock(0.75, 21 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})},
              {"kWheelCentreBoss22",
               BuildBlock(0.75, 22 * 2 * M_PI / 23, 0.34, 0.05, 0.05, 0.03, {1.21, -1.2, -1.78})}}});
        // The first vector is a point and the next three are unit axes in right-handed order, the
        // first being the cross product of the other two: here z x x = y. The road wheel further
        // down turns the same pattern to y x z = x.
        meshes.push_back(
            {"g_wheel187gGroups",
             kMetres,
             {{"kWheel187g", BuildHubbedRing({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.4, 0.1, 12, 0.15,
                                             -0.419921875, 0.244140625, 3, 0, 96)}}});
        meshes.push_back(
            {"g_wheel187mGroups",
             kMetres,
             {{"kWheel187m", BuildWebbedRing({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.4, 0.1, 4, 0.15,
                                             -0.421223958333333, 0.245442708333333, 0.08, 240)}}});
        meshes.push_back(
            {"g_steeringWheel321Groups",
             kMetres,
             {{"kSteeringWheel321", BuildHubbedRing({0, 0.06, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.6, 0.06,
                                                    8, 0.15, -0.06, 0.1753515625, 3, 0, 128)}}});
        meshes.push_back(
            {"g_splitSteeringWheelGroups", kMetres, {{"kSplitSteeringWheel", BuildSplitSteeringWheel()}}});
        // This wheel is stored in millimetres although the wheels around it are in metres, so its
        // point {0.38, 0.875, 0} comes to (9.652, 22.225, 0) in the table's unit.
        meshes.push_back(
            {"g_roadWheel331nGroups",
             kMillimetres,
             {{"kRoadWheel331n", BuildWebbedRing({0.38, 0.875, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.675,
                                                 0.2, 12, 0.18, -0.59, 0.59, 0.12, 128)}}});
        meshes.push_back({"g_tyre142jGroups",
                          kMetres,
                          {{"kTyre142j", BuildTorusAbout({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.32,
                                                         0.1, 96, 12)}}});
        meshes.push_back({"g_tyre142lGroups",
                          kMetres,
                          {{"kTyre142l", BuildTorusAbout({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.3,
                                                         0.14, 96, 12)}}});
        // Unlike the two tyres above, this one is set off the origin, by 0.274 inch along x, or
        // about 0.00696 in the stored metres.
        meshes.push_back({"g_tyre142mGroups",
                          kMetres,
                          {{"kTyre142m", BuildTorusAbout({0.274, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.28,
                                                         0.12, 80, 8)}}});
        meshes.push_back({"g_tyre142rGroups", kMetres, {{"kTyre142r", BuildTorus(1.3, 0.2, 0, 120, 12)}}});
        // A torus and 32 blocks, 33 groups in all, with block k at k * 2 pi / 32, a step of 11.25
        // degrees, so block 8 stands at a quarter turn. The blocks' 0.4 is the sum of the torus's
        // first two arguments, 0.32 and 0.08.
        meshes.push_back({"g_tyre452Groups",
                          kInches,
                          {{"kTyre452", BuildTorus(0.32, 0.08, 0, 48, 10)},
                           {"kTyre452Block0", BuildBlock(0.4, 0 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block1", BuildBlock(0.4, 1 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block2", BuildBlock(0.4, 2 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block3", BuildBlock(0.4, 3 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block4", BuildBlock(0.4, 4 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block5", BuildBlock(0.4, 5 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block6", BuildBlock(0.4, 6 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block7", BuildBlock(0.4, 7 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block8", BuildBlock(0.4, 8 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block9", BuildBlock(0.4, 9 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block10", BuildBlock(0.4, 10 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block11", BuildBlock(0.4, 11 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block12", BuildBlock(0.4, 12 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block13", BuildBlock(0.4, 13 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block14", BuildBlock(0.4, 14 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block15", BuildBlock(0.4, 15 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block16", BuildBlock(0.4, 16 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block17", BuildBlock(0.4, 17 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block18", BuildBlock(0.4, 18 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block19", BuildBlock(0.4, 19 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block20", BuildBlock(0.4, 20 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block21", BuildBlock(0.4, 21 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block22", BuildBlock(0.4, 22 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block23", BuildBlock(0.4, 23 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block24", BuildBlock(0.4, 24 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block25", BuildBlock(0.4, 25 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block26", BuildBlock(0.4, 26 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block27", BuildBlock(0.4, 27 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block28", BuildBlock(0.4, 28 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block29", BuildBlock(0.4, 29 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block30", BuildBlock(0.4, 30 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)},
                           {"kTyre452Block31", BuildBlock(0.4, 31 * 2 * M_PI / 32, 0, 0.02, 0.015, 0.05)}}});
        meshes.push_back({"g_tyreA045Groups", kMetres, {{"kTyreA045", BuildTorus(1.6, 0.35, 0, 120, 12)}}});

        // ---- strips ----
        meshes.push_back({"g_sShapedStripGroups", kMetres, {{"kSShapedStrip", BuildSShapedStrip(0.0184)}}});
        meshes.push_back(
            {"g_channelSegmentGroups", kMetres, {{"kChannelSegment", BuildChannelSegment(0.024)}}});

        // ---- plates and sheet parts ----
        meshes.push_back(
            {"g_flangedPlate52Groups", kCentimetres, {{"kFlangedPlate52", BuildFlangedPlate52()}}});
        meshes.push_back(
            {"g_scientificHookGroups", kCentimetres, {{"kScientificHook", BuildScientificHook()}}});
        meshes.push_back({"g_loadedHookGroups", kCentimetres, {{"kLoadedHook", BuildLoadedHook()}}});
        meshes.push_back(
            {"g_smallLoadedHookGroups", kCentimetres, {{"kSmallLoadedHook", BuildSmallLoadedHook()}}});
        meshes.push_back(
            {"g_rodStripConnectorGroups", kMetres, {{"kRodStripConnector", BuildRodStripConnector()}}});
        meshes.push_back(
            {"g_threeWayConnectorGroups", kMetres, {{"kThreeWayConnector", BuildThreeWayConnector()}}});
        meshes.push_back(
            {"g_plasticRackStripGroups", kMillimetres, {{"kPlasticRackStrip", BuildPlasticRackStrip()}}});
        meshes.push_back({"g_flexibleSeatGroups", kMetres, {{"kFlexibleSeat", BuildFlexibleSeat()}}});

        // ---- gears ----
        meshes.push_back(
            {"g_triAxlePinion12Groups", kMetres, {{"kTriAxlePinion12", BuildTriAxlePinion12()}}});
        // The gear builders return the part with its class's fixed transform already undone, so
        // only the scale is left to apply. The centre of this wheel, for one, sits at x = 0.103
        // inch in the mesh, not at the origin. A change of pose has to be made in the builder and
        // in the class alike, or the part is drawn out of place.
        meshes.push_back(
            {"g_triAxlePinion24Groups", kMetres, {{"kTriAxlePinion24", BuildTriAxlePinion24()}}});
        meshes.push_back(
            {"g_triAxlePinion19Groups", kMetres, {{"kTriAxlePinion19", BuildTriAxlePinion19()}}});
        meshes.push_back(
            {"g_triAxleRodConnectorGroups", kMetres, {{"kTriAxleRodConnector", BuildTriAxleRodConnector()}}});
        // The wheel comes first and its ring second, the ring being the third-colour group, so the
        // two must not change places. The scale is centimetres here, unlike the other gears: the
        // tip radius of about 0.5838 inch is stored as about 1.483.
        meshes.push_back({"g_largeToothedPinionGroups",
                          kCentimetres,
                          {{"kLargeToothedPinion", BuildLargeToothedPinion()},
                           {"kLargeToothedPinionRing", BuildLargeToothedPinionRing()}}});
        // A single group may hold several solids: this one is a toothed rim, a web and a hub that
        // overlap, each closed in itself.
        meshes.push_back({"g_triAxleGearGroups", kMetres, {{"kTriAxleGear", BuildTriAxleGear()}}});
        meshes.push_back(
            {"g_triAxleContrateGroups", kMetres, {{"kTriAxleContrate", BuildTriAxleContrate()}}});

        // ---- the electrical set, the battery boxes and the rigid mesh-drawn parts ----
        for (SElectricalMesh& mesh : BuildElectricalMeshes())
        {
            // Repacks the builder's pairs as group sources, so that these meshes go through the
            // same check and writing as those listed by hand. The returned vector lives until the
            // loop ends, which lets the meshes be moved out of it instead of copied.
            SMeshSource source{mesh.symbol, mesh.scale, {}};
            // Keeps the order of the groups, on which the third colour depends: the groups a class
            // may draw in it have to stay at the end.
            for (auto& [name, group] : mesh.groups)
                source.groups.push_back({name, std::move(group)});
            meshes.push_back(std::move(source));
        }

        // ---- the motors and gearboxes ----
        for (SElectricalMesh& mesh : BuildMotorMeshes())
        {
            // The motors come in the same struct as the electrical set and are repacked in the
            // same way, moved and in order.
            SMeshSource source{mesh.symbol, mesh.scale, {}};
            for (auto& [name, group] : mesh.groups)
                source.groups.push_back({name, std::move(group)});
            meshes.push_back(std::move(source));
        }
        // ---- the drive parts ----
        meshes.push_back(
            {"g_plasticSprocketGroups", kMetres, {{"kPlasticSprocket", BuildPlasticSprocket()}}});
        meshes.push_back({"g_gearedHubGroups", kMetres, {{"kGearedHub", BuildGearedHub()}}});
        // Plate and ring are separate groups, so the written array has a bound of 2, with the
        // plate at index 0 and the ring at index 1.
        meshes.push_back({"g_gearedRollerRaceGroups",
                          kCentimetres,
                          {{"kGearedRollerRacePlate", BuildGearedRollerRacePlate()},
                           {"kGearedRollerRaceRing", BuildGearedRollerRaceRing()}}});

        // The header supplies the CMesh::SGroup type that the arrays below are made of. The number
        // tables go into an unnamed namespace, which keeps their names out of the way of other
        // source files; only the group arrays are seen from outside.
        out << "// Written by tolvane_meshgen from the models in meshes/generator/: edit those.\n\n"
            << "#include \"meshes/MeshTables.h\"\n\nnamespace\n{\n\n";
        // First of two passes over the meshes. Every number table is written before any group
        // array, since the arrays refer to the tables by name and C++ needs those declared first.
        for (const SMeshSource& mesh : meshes)
            for (const SGroupSource& group : mesh.groups)
            {
                // An empty string means that the mesh is sound. The first faulty group ends the
                // run, with its name put before the fault so that the model can be found, and
                // nothing reaches the output file.
                const std::string fault = group.mesh.CheckClosed();
                if (!fault.empty())
                    throw std::runtime_error(group.name + ": " + fault);
                WriteGroup(out, group, mesh.scale);
            }
        // The namespace has to end before the group arrays begin: inside it they would have
        // internal linkage, and the part classes could not link to them.
        out << "} // namespace\n";
        // Second pass: one array per mesh, with a row for each group that points at the tables
        // written above.
        for (const SMeshSource& mesh : meshes)
        {
            // Declared here too, so that a table no header names keeps its
            // external linkage.
            out << "\nextern const CMesh::SGroup " << mesh.symbol << "[" << mesh.groups.size() << "];";
            // The bound is the number of groups, 24 for the wheel centre. Where a header declares
            // the array with a bound, the two must agree or the output does not compile, so adding
            // or removing a group means changing the header too.
            out << "\nconst CMesh::SGroup " << mesh.symbol << "[" << mesh.groups.size() << "] = {\n";
            // The counts are of vertices, normals and triangles, not of the numbers in the tables,
            // which hold three, three and six to each. A mesh of one flat quad would have 4, 1 and
            // 2 here, against tables of 12, 3 and 12 numbers.
            for (const SGroupSource& group : mesh.groups)
                out << "    {" << group.name << "Vertices, " << group.mesh.Vertices().size() << ", "
                    << group.name << "Normals, " << group.mesh.Normals().size() << ", " << group.name
                    << "Corners, " << group.mesh.TriangleCount() << "},\n";
            out << "};\n";
        }
    }
    catch (const std::exception& error)
    {
        // Reached by a builder that throws as well as by a mesh that fails its check. The output
        // file has not been opened yet, so it keeps its earlier contents, and the nonzero result
        // tells the build to stop.
        std::fprintf(stderr, "tolvane_meshgen: %s\n", error.what());
        return 1;
    }

    // Written only when it changed, so that an unchanged model rebuilds nothing.
    const std::string text = out.str();
    {
        // Read in binary, as it is written below, so that the comparison is byte for byte with no
        // translation of line ends. The enclosing block closes this stream before the same path is
        // opened for writing.
        std::ifstream old(argv[1], std::ios::binary);
        std::stringstream existing;
        existing << old.rdbuf();
        // A file that does not exist leaves the stream in a failed state, so the test is false and
        // the file gets written. On a match the function returns without opening the file for
        // output, which leaves its modification time as it was.
        if (old && existing.str() == text)
            return 0;
    }
    // Truncated on opening, so a shorter text leaves no tail of the old one behind.
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    // Closed by hand before the test, because the text may still be in the buffer and an error
    // such as a full disk may show only when that is flushed. The one test below also covers a
    // file that could not be opened, as every later step on it fails too.
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "tolvane_meshgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
