#pragma once

// Checks that a mesh-drawn part shows its holes: the part drawn alone
// offscreen, looked at straight down one hole's axis, shows the background
// through the hole and the part around it; a click at the hole's centre with
// a bolt chosen puts the bolt into that hole rather than selecting the body;
// and a mesh's extent in inches. Need the offscreen GL context current (a
// GLTest), the families registered, and a model holding the part alone.

#include "model/Model.h"
#include "tests/support/JoinView.h"

#include <array>
#include <cstdint>
#include <string>

class CDocumentLink;
class CMesh;
class CPart;
class CView;

// One part of a catalogue index, added to a model of its own, and a view on
// that model: where a class's hole checks start. `part` is null (with a
// failure) when the index makes none; the model owns it.
struct SLonePart
{
    SLonePart(CDocumentLink* document, int index);

    CModel model;
    CJoinView view;
    CPart* part = nullptr;
};

// What the camera down a hole's axis sees. Directions are in the hole's
// frame: +x along a slot, and the window's x across it.
struct SHoleSight
{
    bool centre = false;                    // something drawn at the hole's centre
    bool slotEnds = false;                  // ... just inside either end of a slot
    std::array<bool, 4> beyond{};           // drawn just beyond the edge: +x, -x, +y, -y
    std::array<uint32_t, 4> beyondColour{}; // RGBA there
    uint32_t centreColour = 0;
};

struct SHoleSightOptions
{
    // How far the view reaches along the axis either side of the hole's
    // centre: a tapped hole through one wall of a boss is looked through
    // that wall only, not through the far wall beyond the bore.
    double reach = 10;
    // How far beyond the hole's edge the part is looked for, in inches.
    double margin = 0.04;
};

// The sides beyond a hole's edge where the part must be drawn (bits of the
// SHoleSight::beyond order); a hole near the part's rim has material on
// some of its sides only.
enum EHoleSides : uint32_t
{
    kSidePlusX = 1,
    kSideMinusX = 2,
    kSidePlusY = 4,
    kSideMinusY = 8,
    kAllSides = 15,
};

// The model drawn (every part in it) in the render mode, looking down the
// hole's axis from its +z side with an orthographic camera, sampled at the
// hole's centre, just inside a slot's ends and just beyond the hole's edge.
SHoleSight LookDownHole(CModel& model, CView& view, CPart* part, int hole, uint32_t renderMode,
                        const SHoleSightOptions& options = {});

// LookDownHole in the outlined and the shaded modes: the background at the
// centre (and a slot's ends), the part on the given sides beyond the edge.
// Failures name the part's class, the hole and the mode.
void ExpectOpenDownHole(CModel& model, CView& view, CPart* part, int hole, uint32_t sides = kAllSides,
                        const SHoleSightOptions& options = {});

// A click at the hole's centre seen down its axis (the selection pass the
// view makes, then the model's click), with the bolt of `boltIndex` chosen
// in the view: the hole takes a bolt of that index whose origin lies on the
// hole's axis. Returns the bolt, or null (with a failure) when the click
// found the body or nothing. The bolt stays in the model.
CPart* ExpectClickPutsBoltOnAxis(CModel& model, CJoinView& view, CPart* part, int hole, int boltIndex = 239,
                                 const SHoleSightOptions& options = {});

// The options with the reach cut to the hole's own wall when it is tapped:
// a rod or the bore beyond it is not the hole's to show.
SHoleSightOptions OwnWallOptions(CPart* part, int hole, SHoleSightOptions options = {});

// The extent of a mesh's vertices in inches (its stored unit scaled), over
// groups [firstGroup, firstGroup + groupCount), every group for -1.
struct SMeshBounds
{
    std::array<double, 3> min{};
    std::array<double, 3> max{};
    double Size(int axis) const { return max[size_t(axis)] - min[size_t(axis)]; }
};
SMeshBounds MeshBounds(const CMesh& mesh, int firstGroup = 0, int groupCount = -1);

// The bounds' size on each axis near `size` (inches) within `tolerance`.
void ExpectMeshSize(const CMesh& mesh, const std::array<double, 3>& size, double tolerance,
                    const std::string& what);
