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

// ---- the power drive motors and the geared motor ----

// Gearbox block and foot under the output at the origin (+z), the mounting
// holes on the underside at y = -1.25 from z = -1.3 to -2.3.
CMeshBuilder M5Gearbox()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.75, -1.25, -2.5}, {0.75, 0.6, 0});
    Cylinder(mesh, {0, 0, 0}, kZ, kX, kY, 0.22, 0.06, 24);
    return mesh;
}

// The motor behind the gearbox.
CMeshBuilder M5Motor()
{
    CMeshBuilder mesh;
    Cylinder(mesh, {0, -0.3, -3.45}, kZ, kX, kY, 0.6, 0.95, 32);
    return mesh;
}

CMeshBuilder M5Cover()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.6, 0.6, -2.3}, {0.6, 0.8, -0.2});
    return mesh;
}

// The selector dial on the right-hand side.
CMeshBuilder M5GearSwitchDial()
{
    CMeshBuilder mesh;
    Cylinder(mesh, {0.75, -0.3, -1.2}, kX, kY, kZ, 0.45, 0.1, 32);
    return mesh;
}

// One of the six ratio marks round the dial.
CMeshBuilder M5GearSwitchMark(int k)
{
    CMeshBuilder mesh;
    const double a = k * M_PI / 3, y = -0.3 + 0.32 * std::cos(a), z = -1.2 + 0.32 * std::sin(a);
    Box(mesh, {0.85, y - 0.04, z - 0.04}, {0.92, y + 0.04, z + 0.04});
    return mesh;
}

CMeshBuilder M5SwitchLever()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.95, -0.15, -3.0}, {-0.75, 0.15, -2.7});
    Box(mesh, {-1.05, -0.05, -2.9}, {-0.95, 0.4, -2.8});
    return mesh;
}

// Mk2: the body under the output at (0, 0, 0.9375), a foot with the mounting
// holes at y = -1.265, the lever's pivot behind at z = -0.453.
CMeshBuilder Mk2Body()
{
    CMeshBuilder mesh;
    Box(mesh, {-0.75, -1.17, -0.4}, {0.75, 0.7, 0.89});
    Box(mesh, {-0.75, -1.265, -0.6}, {0.75, -1.17, 0.6});
    Cylinder(mesh, {0, 0, 0.89}, kZ, kX, kY, 0.2, 0.0475, 24);
    return mesh;
}

CMeshBuilder Mk2Cap()
{
    CMeshBuilder mesh;
    Cylinder(mesh, {0, 0.7, 0.25}, kY, kZ, kX, 0.45, 0.15, 32);
    return mesh;
}

// MR: a base plate with the four slots, the gearbox, the motor and its end
// cap carrying the contacts.
CMeshBuilder MRBody()
{
    const double t = 0.06338582677165355;
    CMeshBuilder mesh;
    Box(mesh, {-2.2, -0.45, -t / 2}, {2.2, 0.45, t / 2});
    Box(mesh, {-0.9, -0.54, t / 2}, {1.5, 0.51, 0.95});
    Cylinder(mesh, {-1.45, 0, 0.45}, kX, kY, kZ, 0.4, 0.55, 32);
    Box(mesh, {-1.6, -0.4, t / 2}, {-1.45, 0.4, 0.66});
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

// 700 and 770: a front plate round the output at the origin, the can behind
// it and a bracket with the side mounting holes at y = bracketY.
CMeshBuilder UnitMotorBody(double bracketY, double bracketBack)
{
    CMeshBuilder mesh;
    Box(mesh, {-0.7, -0.7, -0.1}, {0.7, 0.7, 0});
    Cylinder(mesh, {0, 0.02, -1.5}, kZ, kX, kY, 0.6, 1.4, 32);
    Box(mesh, {-0.7, bracketY - 0.04, bracketBack}, {0.7, bracketY + 0.04, -0.1});
    Cylinder(mesh, {0, 0, 0}, kZ, kX, kY, 0.2, 0.06, 24);
    return mesh;
}

// 760: the gearbox block between its faces at z = +-12 mm, a boss round the
// output on the upper face.
CMeshBuilder GearboxBody()
{
    const double h = 0.47244094488188976;
    CMeshBuilder mesh;
    Box(mesh, {-0.7, -0.7, -h}, {0.7, 0.7, h});
    Cylinder(mesh, {0, 0, h}, kZ, kX, kY, 0.2, 0.05, 24);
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
        {{"kUnit700Body", Mapped(UnitMotorBody(-0.68, -1.35), Inverse(draw700))}});
    add("g_gearbox760BodyGroups", kMetres, {{"kGearbox760Body", GearboxBody()}});
    // The gearbox's rod is drawn 12 mm back: modelled from the body's centre.
    add("g_gearbox760RodGroups", kMetres,
        {{"kGearbox760Rod", BuildTriAxleRod(0.55 + 0.47244094488188976, 3)}});
    // 770: body through T(0, 0, 0.75 mm) . Ry(90), rod through that . Rz(30).
    const double lift = 0.029527559055118113;
    const SRigid draw770 = Translation(0, 0, lift) * Rotation(1, 90);
    add("g_unit770BodyGroups", kMetres,
        {{"kUnit770Body", Mapped(UnitMotorBody(-0.7217, -1.4), Inverse(draw770))}});
    const SRigid draw770Rod = Translation(0, 0, lift) * Rotation(2, 30) * Rotation(1, 90);
    add("g_unit770RodGroups", kMetres,
        {{"kUnit770Rod",
          Mapped(BuildTriAxleRod(0.55 + lift, 3), Inverse(draw770Rod) * Translation(0, 0, -lift))}});
    return meshes;
}
