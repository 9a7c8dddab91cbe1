#include "MotorModels.h"

#include "RodFastenerModels.h"

#include <cmath>

namespace
{

constexpr SVec kX{1, 0, 0};
constexpr SVec kY{0, 1, 0};
constexpr SVec kZ{0, 0, 1};

constexpr double kMillimetres = 25.4;
constexpr double kMetres = 0.0254;
constexpr double kInches = 1.0;

// A rigid transform: rotation rows and translation.
struct SRigid
{
    double m[3][3];
    SVec t;

    SVec Vector(SVec v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    SVec Point(SVec p) const { return Vector(p) + t; }
};

constexpr SRigid kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};

SRigid operator*(const SRigid& a, const SRigid& b)
{
    SRigid r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    r.t = a.Point(b.t);
    return r;
}

SRigid Inverse(const SRigid& a)
{
    SRigid r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[j][i];
    r.t = -1.0 * r.Vector(a.t);
    return r;
}

SRigid Translation(double x, double y, double z)
{
    SRigid r = kIdentity;
    r.t = {x, y, z};
    return r;
}

// About axis 0, 1 or 2 by degrees; quarter turns exactly.
SRigid Rotation(int axis, double degrees)
{
    double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    if (std::fmod(degrees, 90.0) == 0)
    {
        c = std::round(c);
        s = std::round(s);
    }
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    SRigid r = kIdentity;
    r.m[a][a] = c;
    r.m[a][b] = -s;
    r.m[b][a] = s;
    r.m[b][b] = c;
    return r;
}

// The mesh with every vertex and normal taken through the transform.
CMeshBuilder Mapped(const CMeshBuilder& source, const SRigid& map)
{
    CMeshBuilder mesh;
    const std::vector<int32_t>& corners = source.Corners();
    for (size_t i = 0; i + 6 <= corners.size(); i += 6)
    {
        int v[3], n[3];
        for (int k = 0; k < 3; ++k)
        {
            v[k] = mesh.Vertex(map.Point(source.Vertices()[size_t(corners[i + 2 * k])]));
            n[k] = mesh.Normal(map.Vector(source.Normals()[size_t(corners[i + 2 * k + 1])]));
        }
        mesh.Triangle(v[0], n[0], v[1], n[1], v[2], n[2]);
    }
    return mesh;
}

// A closed round bar of the radius about the axis through `from`, for length.
void Cylinder(CMeshBuilder& mesh, SVec from, SVec axis, SVec u, SVec v, double radius, double length, int n)
{
    mesh.Sweep(CMeshBuilder::LatheRings(
                   from, axis, u, v,
                   {{0, 0, false}, {radius, 0, false}, {radius, length, false}, {0, length, false}}),
               n);
}

constexpr double kHole = 0.086;   // a standard hole's radius
constexpr double kRodBore = 0.09; // room round an output rod
constexpr double kOverlap = 0.01; // solids of one group run into each other by this

// ---- the power drive motors and the geared motor ----

// M5: the gearbox housing under the output at the origin (+z), the mounting
// holes on its underside at y = -1.25 from z = -1.309 to -2.309, bored right
// through it so that a bolt's way is open from below and above; a boss round
// the output and a parting flange round the housing.
std::vector<SSlabHole> M5MountingHoles()
{
    std::vector<SSlabHole> holes;
    for (double x : {-0.5, 0.0, 0.5})
        for (double c : {0.0, 0.5, 1.0})
            if (x != 0 || c == 1)
                holes.push_back({-1.309055 - c, x, kHole});
    return holes;
}

CMeshBuilder M5Gearbox()
{
    CMeshBuilder mesh;
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -2.5, 0, -0.75, 0.75, -1.25, 0.6, M5MountingHoles(), 32);
    Box(mesh, {-0.8, -1.2, -1.02}, {0.8, 0.65, -0.94});
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.22, -kOverlap, 0.06, 48);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, 0.26, 0.34, -kOverlap, 0.02, 48);
    return mesh;
}

// The motor behind the gearbox: a can with a rolled rear edge and a brush
// cap.
CMeshBuilder M5Motor()
{
    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0, -0.3, 0}, kZ, kX, kY,
                                        {{0, -3.55, false},
                                         {0.25, -3.55, false},
                                         {0.25, -3.45, false},
                                         {0.52, -3.45, false},
                                         {0.58, -3.42, true},
                                         {0.6, -3.36, false},
                                         {0.6, -2.5 + kOverlap, false},
                                         {0, -2.5 + kOverlap, false}}),
               48);
    return mesh;
}

// The cover on top of the housing, narrower than the rows of holes.
CMeshBuilder M5Cover()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.4, 0.59, -2.15}, {0.4, 0.8, -0.2});
    Box(mesh, {-0.3, 0.79, -2.0}, {0.3, 0.86, -0.35});
    return mesh;
}

// The selector dial on the right-hand side.
CMeshBuilder M5GearSwitchDial()
{
    CMeshBuilder mesh;
    mesh.Sweep(CMeshBuilder::LatheRings({0.75 - kOverlap, -0.3, -1.2}, kX, kY, kZ,
                                        {{0, 0, false},
                                         {0.45, 0, false},
                                         {0.45, 0.08, false},
                                         {0.4, 0.11, false},
                                         {0.16, 0.11, false},
                                         {0.14, 0.2, false},
                                         {0, 0.2, false}}),
               64);
    return mesh;
}

// One of the six ratio marks round the dial.
CMeshBuilder M5GearSwitchMark(int k)
{
    CMeshBuilder mesh;
    const double a = k * M_PI / 3, y = -0.3 + 0.3 * std::cos(a), z = -1.2 + 0.3 * std::sin(a);
    Box(mesh, {0.845, y - 0.04, z - 0.04}, {0.88, y + 0.04, z + 0.04});
    return mesh;
}

CMeshBuilder M5SwitchLever()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.95, -0.15, -3.0}, {-0.75 + kOverlap, 0.15, -2.7});
    Cylinder(mesh, {-0.95 + kOverlap, 0, -2.85}, {-1, 0, 0}, kY, kZ, 0.06, 0.12, 16);
    Box(mesh, {-1.12, -0.05, -2.9}, {-1.02, 0.4, -2.8});
    return mesh;
}

// Mk2: the body under the output at (0, 0, 0.9375) and a foot with the
// mounting holes at y = -1.265; the holes under the body are bored up
// through it. A boss round the output, and one behind round the lever's
// pivot at z = -0.453.
CMeshBuilder Mk2Body()
{
    const double t = 0.09375;
    std::vector<SSlabHole> foot, body;
    for (double x : {-0.5, 0.0, 0.5})
        for (double z : {-0.5, 0.0, 0.5})
            if (x != 0 || z != 0)
            {
                foot.push_back({z, x, kHole});
                if (z > -0.4)
                    body.push_back({z, x, kHole});
            }
    CMeshBuilder mesh;
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -0.66, 0.66, -0.75, 0.75, -1.265 - t / 2, -1.265 + t / 2, foot, 24);
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -0.4, 0.89, -0.72, 0.72, -1.265 + t / 2 - kOverlap, 0.7, body, 24);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.2, 0.89 - kOverlap, 0.9375, 32);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.16, -0.453125 - t / 2, -0.4 + kOverlap, 32);
    return mesh;
}

// The cap on top, clear of the holes bored through the body.
CMeshBuilder Mk2Cap()
{
    CMeshBuilder mesh;
    mesh.Sweep(
        CMeshBuilder::LatheRings(
            {0, 0.7 - kOverlap, 0}, kY, kZ, kX,
            {{0, 0, false}, {0.4, 0, false}, {0.4, 0.1, false}, {0.34, 0.16, false}, {0, 0.16, false}}),
        48);
    return mesh;
}

// MR: a base plate with the four slots, the gearbox with the cross bore of
// holes 4 and 5 and the output's bore at hole 6, the motor and its end cap
// with the contacts' bores.
CMeshBuilder MRBody()
{
    const double t = 0.06338582677165355;
    const double slot = 0.2905511811023622;
    const SVec hole6{1.1407480314960632, -0.5410236220472442, 0.46893700787401577};
    const double side = 0.5118110236220472; // the gearbox's faces, where holes 4 and 5 are
    CMeshBuilder mesh;
    HoledSlab(
        mesh, {0, 0, 0}, kX, kY, -2.3, 2.3, -0.45, 0.45, -t / 2, t / 2,
        {{-2, -0.25, kHole, slot}, {-2, 0.25, kHole, slot}, {2, -0.25, kHole, slot}, {2, 0.25, kHole, slot}});
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, t / 2 - kOverlap, 0.95, -0.9, 1.5, -side, side,
              {{0.6973228346456694, 0.12992125984251968, kHole}, {hole6.z, hole6.x, kRodBore}}, 24);
    Tube(mesh, {hole6.x, 0, hole6.z}, {0, -1, 0}, kZ, kX, kRodBore, 0.16, side - kOverlap, -hole6.y, 32);
    // The motor, from the gearbox back, and its end cap.
    mesh.Sweep(
        CMeshBuilder::LatheRings(
            {-0.9 + kOverlap, 0, 0.45}, {-1, 0, 0}, kY, kZ,
            {{0, 0, false}, {0.38, 0, false}, {0.38, 0.5, false}, {0.34, 0.56, false}, {0, 0.56, false}}),
        32);
    HoledSlab(
        mesh, {0, 0, 0}, kX, kY, -1.6, -1.45 + kOverlap, -0.4, 0.4, t / 2 - kOverlap, 0.6669291338582678,
        {{-1.530708661417323, -0.2906692913385827, 0.06}, {-1.530708661417323, 0.2906692913385827, 0.06}});
    return mesh;
}

// The output shaft, modelled in the body's frame from hole 6 outwards (-y).
CMeshBuilder MRShaft()
{
    CMeshBuilder mesh;
    Cylinder(mesh, {1.1407480314960632, -0.5410236220472442, 0.46893700787401577}, {0, -1, 0}, kZ, kX, 0.0787,
             0.42519685039370086, 16);
    return mesh;
}

// ---- the motor units ----

// 700 and 770: a front plate round the output at the origin with the four
// mounting holes, a bracket along its lower edge at y = bracketY with the
// six side holes, t thick, and the can behind, narrow enough to leave the
// side holes' way clear; the output passes through it.
CMeshBuilder UnitMotorBody(double t, double zBelow, double bracketY)
{
    std::vector<SSlabHole> front{{0, 0, kRodBore}}, side;
    for (double x : {-0.5, 0.5})
        for (double y : {-0.5, 0.5})
            front.push_back({x, y, kHole});
    for (double c = 0; c >= -1; c -= 0.5)
        for (double x : {-0.5, 0.5})
            side.push_back({c - zBelow, x, kHole});
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.7, 0.7, bracketY - t / 2, 0.7, -t / 2, t / 2, front);
    // Along y: u = z, v = x.
    HoledSlab(mesh, {0, 0, 0}, kZ, kX, -1.35, -t / 2 + kOverlap, -0.69, 0.69, bracketY - t / 2 + 0.001,
              bracketY + t / 2, side);
    mesh.Sweep(CMeshBuilder::LatheRings({0, 0, 0}, kZ, kX, kY,
                                        {{kRodBore, -1.45, false},
                                         {0.35, -1.45, false},
                                         {0.4, -1.4, false},
                                         {0.4, -t / 2 + kOverlap, false},
                                         {kRodBore, -t / 2 + kOverlap, false},
                                         {kRodBore, -1.45, false}}),
               48);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.25, -1.56, -1.45 + kOverlap, 32);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.18, t / 2 - kOverlap, t / 2 + 0.06, 32);
    // The terminal tags on the rear.
    for (double x : {-0.28, 0.28})
        Box(mesh, {x - 0.05, -0.02, -1.62}, {x + 0.05, 0.02, -1.45 + kOverlap});
    return mesh;
}

// 760: the gearbox between its faces at z = +-12 mm, two covers and the
// case between them, bored right through at the output and the mounting
// holes (two of them have a partner on the lower face); a boss round the
// output on the upper face.
CMeshBuilder GearboxBody()
{
    const double h = 0.47244094488188976;
    const double t = 0.06299212598425198;
    const std::vector<SSlabHole> bores{
        {0, 0, kRodBore}, {-0.5, 0.5, kHole}, {0.5, 0.5, kHole}, {0.5, -0.5, kHole}};
    CMeshBuilder mesh;
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.72, 0.72, -0.72, 0.72, h - t / 2, h + t / 2, bores, 32);
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.7, 0.7, -0.7, 0.7, -h + t / 2 - kOverlap, h - t / 2 + kOverlap,
              bores, 32);
    HoledSlab(mesh, {0, 0, 0}, kX, kY, -0.72, 0.72, -0.72, 0.72, -h - t / 2, -h + t / 2, bores, 32);
    Tube(mesh, {0, 0, 0}, kZ, kX, kY, kRodBore, 0.2, h + t / 2 - kOverlap, h + t / 2 + 0.05, 48);
    return mesh;
}

} // namespace

std::vector<SElectricalMesh> BuildMotorMeshes()
{
    std::vector<SElectricalMesh> meshes;
    // Drawn as modelled.
    auto add = [&](const char* symbol, double scale, std::vector<std::pair<std::string, CMeshBuilder>> groups)
    {
        meshes.push_back({symbol, scale, std::move(groups)});
    };

    std::vector<std::pair<std::string, CMeshBuilder>> gearSwitch;
    gearSwitch.emplace_back("kM5GearSwitch", M5GearSwitchDial());
    for (int k = 0; k < 6; ++k)
        gearSwitch.emplace_back("kM5GearSwitchMark" + std::to_string(k), M5GearSwitchMark(k));

    add("g_m5BodyGroups", kMetres, {{"kM5Body", M5Gearbox()}, {"kM5Motor", M5Motor()}});
    add("g_m5CoverGroups", kMetres, {{"kM5Cover", M5Cover()}});
    add("g_m5GearSwitchGroups", kMillimetres, std::move(gearSwitch));
    add("g_m5SwitchLeverGroups", kMillimetres, {{"kM5SwitchLever", M5SwitchLever()}});
    add("g_mk2BodyGroups", kInches, {{"kMk2Body", Mk2Body()}});
    add("g_mk2CapGroups", kInches, {{"kMk2Cap", Mk2Cap()}});
    add("g_mrBodyGroups", kMillimetres, {{"kMRBody", MRBody()}});
    // The shaft's class draws it through Rx(-90) . T(-hole 6): modelled in
    // the body's frame, it is stored as it is.
    add("g_mrShaftGroups", kMillimetres, {{"kMRShaft", MRShaft()}});

    // 700: drawn through Rz(-90) . T(0.73, 0.116, -1.5511811023622046) . Ry(-90).
    const SRigid draw700 =
        Rotation(2, -90) * Translation(0.73, 0.116, -1.5511811023622046) * Rotation(1, -90);
    add("g_unit700BodyGroups", kMillimetres,
        {{"kUnit700Body", Mapped(UnitMotorBody(0.1015625, 0.18, -0.68), Inverse(draw700))}});
    add("g_gearbox760BodyGroups", kMetres, {{"kGearbox760Body", GearboxBody()}});
    // The gearbox's rod is drawn 12 mm back: modelled from the body's centre.
    add("g_gearbox760RodGroups", kMetres,
        {{"kGearbox760Rod", BuildTriAxleRod(0.55 + 0.47244094488188976, 3)}});
    // 770: body through T(0, 0, 0.75 mm) . Ry(90), rod through that . Rz(30).
    const double lift = 0.029527559055118113;
    const SRigid draw770 = Translation(0, 0, lift) * Rotation(1, 90);
    add("g_unit770BodyGroups", kMetres,
        {{"kUnit770Body", Mapped(UnitMotorBody(0.05905511811023623, 0.22, -0.7217), Inverse(draw770))}});
    const SRigid draw770Rod = Translation(0, 0, lift) * Rotation(2, 30) * Rotation(1, 90);
    add("g_unit770RodGroups", kMetres,
        {{"kUnit770Rod",
          Mapped(BuildTriAxleRod(0.55 + lift, 3), Inverse(draw770Rod) * Translation(0, 0, -lift))}});
    return meshes;
}
