// tolvane_meshgen: writes the compiled-in mesh tables of the mesh-drawn part
// classes from their parametric models.
//
//   tolvane_meshgen OUTPUT.cpp
//
// The models are in inches; each mesh is written in the unit its class reads
// it in. A model that is not a closed, consistently wound surface stops the
// build.

#include "CompositeModels.h"
#include "ElectricalModels.h"
#include "MeshBuilder.h"
#include "Models.h"
#include "RodFastenerModels.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct SGroupSource
{
    std::string name; // prefix of the table names
    CMeshBuilder mesh;
};

struct SMeshSource
{
    std::string symbol; // the groups array that meshes/MeshTables.h declares
    double scale;       // inches to the stored unit
    std::vector<SGroupSource> groups;
};

std::string Number(double value, bool single)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", single ? 9 : 17, single ? double(float(value)) : value);
    std::string result = text;
    // "-0" reads as zero anyway; keep the tables tidy.
    if (result == "-0")
        result = "0";
    if (single)
    {
        // A float literal needs a point or an exponent before its suffix.
        if (result.find_first_of(".e") == std::string::npos)
            result += ".0";
        result += "f";
    }
    return result;
}

void WriteGroup(std::ostream& out, const SGroupSource& group, double scale)
{
    const CMeshBuilder& mesh = group.mesh;
    out << "const double " << group.name << "Vertices[] = {\n";
    for (const SVec& v : mesh.Vertices())
        out << "    " << Number(v.x * scale, false) << ", " << Number(v.y * scale, false) << ", "
            << Number(v.z * scale, false) << ",\n";
    out << "};\n\nconst float " << group.name << "Normals[] = {\n";
    for (const SVec& n : mesh.Normals())
        out << "    " << Number(n.x, true) << ", " << Number(n.y, true) << ", " << Number(n.z, true) << ",\n";
    out << "};\n\nconst int32_t " << group.name << "Corners[] = {\n";
    const std::vector<int32_t>& corners = mesh.Corners();
    for (size_t t = 0; t < corners.size(); t += 6)
    {
        out << "   ";
        for (size_t c = 0; c < 6; ++c)
            out << " " << corners[t + c] << ",";
        out << "\n";
    }
    out << "};\n\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tolvane_meshgen OUTPUT.cpp\n");
        return 2;
    }
    constexpr double kCentimetres = 2.54;
    constexpr double kMetres = 0.0254;
    constexpr double kMillimetres = 25.4;
    constexpr double kInches = 1.0;
    std::ostringstream out;
    try
    {
        std::vector<SMeshSource> meshes;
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
        meshes.push_back({"g_triAxleRod315aGroups",
                          kMetres,
                          {{"kTriAxleRod315a", BuildTriAxleRod(114.3 * 0.03937007874015748, 4)}}});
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
        meshes.push_back({"g_triAxleRod318cGroups",
                          kMetres,
                          {{"kTriAxleRod318c", BuildTriAxleRod(31.8 * 0.03937007874015748, 2)}}});
        meshes.push_back({"g_triAxleRodB634Groups",
                          kMetres,
                          {{"kTriAxleRodB634", BuildTriAxleRod(165.1 * 0.03937007874015748, 4)}}});
        meshes.push_back({"g_squaredEndRodGroups", kInches, {{"kSquaredEndRod", BuildSquaredEndRod()}}});
        meshes.push_back({"g_pivotAxleGroups", kMetres, {{"kPivotAxle", BuildPivotAxle()}}});
        meshes.push_back({"g_socketHeadGroups", kMillimetres, {{"kSocketHead", BuildSocketHead()}}});
        meshes.push_back({"g_palletPinGroups", kCentimetres, {{"kPalletPin", BuildPalletPin()}}});
        meshes.push_back({"g_miniShockPinGroups", kMetres, {{"kMiniShockPin", BuildMiniShockPin()}}});
        meshes.push_back({"g_woodRollerGroups", kMetres, {{"kWoodRoller", BuildWoodRoller()}}});
        meshes.push_back({"g_triAxleClutchGroups", kMetres, {{"kTriAxleClutch", BuildTriAxleClutch()}}});
        meshes.push_back({"g_colletNutGroups", kMetres, {{"kColletNut", BuildColletNut()}}});

        // ---- the electrical set, the battery boxes and the rigid mesh-drawn parts ----
        for (SElectricalMesh& mesh : BuildElectricalMeshes())
        {
            SMeshSource source{mesh.symbol, mesh.scale, {}};
            for (auto& [name, group] : mesh.groups)
                source.groups.push_back({name, std::move(group)});
            meshes.push_back(std::move(source));
        }

        out << "// Written by tolvane_meshgen from the models in meshes/generator/: edit those.\n\n"
            << "#include \"meshes/MeshTables.h\"\n\nnamespace\n{\n\n";
        for (const SMeshSource& mesh : meshes)
            for (const SGroupSource& group : mesh.groups)
            {
                const std::string fault = group.mesh.CheckClosed();
                if (!fault.empty())
                    throw std::runtime_error(group.name + ": " + fault);
                WriteGroup(out, group, mesh.scale);
            }
        out << "} // namespace\n";
        for (const SMeshSource& mesh : meshes)
        {
            // Declared here too, so that a table no header names keeps its
            // external linkage.
            out << "\nextern const CMesh::SGroup " << mesh.symbol << "[" << mesh.groups.size() << "];";
            out << "\nconst CMesh::SGroup " << mesh.symbol << "[" << mesh.groups.size() << "] = {\n";
            for (const SGroupSource& group : mesh.groups)
                out << "    {" << group.name << "Vertices, " << group.mesh.Vertices().size() << ", "
                    << group.name << "Normals, " << group.mesh.Normals().size() << ", " << group.name
                    << "Corners, " << group.mesh.TriangleCount() << "},\n";
            out << "};\n";
        }
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tolvane_meshgen: %s\n", error.what());
        return 1;
    }

    // Written only when it changed, so that an unchanged model rebuilds nothing.
    const std::string text = out.str();
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::stringstream existing;
        existing << old.rdbuf();
        if (old && existing.str() == text)
            return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "tolvane_meshgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
