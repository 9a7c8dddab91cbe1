#pragma once

#include "framework/Part.h"

#include <initializer_list>
#include <span>

class CMatrixStack;
class CArchive;
class CMesh;

// What the springs, wheels, pulleys and tyres share.

// True when the part is one of the catalogue indices.
bool IsOneOf(CPart* part, std::initializer_list<int> indices);
// The Add Part command of a part that takes companions.
void EnableCompanionParts(CCmdUI* ui);
// Puts the part in the host's frame moved by dz along its axis and turned by
// angle degrees about (ax, ay, az), and links it to the host (one way) so
// that it moves with it.
void MountOnHost(CPart& part, CPart& host, double dz, float angle = 0, float ax = 0, float ay = 0,
                 float az = 0);
// A mesh body drawn in its own placement (pushed), in the main colour but for
// the trailing third-colour groups.
void DrawMeshBody(CPart& part, CRenderState& state, CMesh& mesh, int trailingGroups,
                  void (*placement)(CMatrixStack&));
// A record read from a document file of version 20 or older carries the
// third colour after the part record.
bool HasOldThirdColour(const CArchive& ar);
// The round hole of a flat part at (x, y) cut through thickness t: visible,
// the standard radius (or radius, invisible, for a centre cut).
void CutRoundHole(CPart& part, int hole, double x, double y, double t);
void CutCentre(CPart& part, int hole, double radius, double t);
// Threads the screw through the part's centre cut where that is the part's
// only bore: the cut is not visible, so the search of the visible free holes
// would take a hole off the axis. The bore counts as the first free hole.
int InsertThroughCentreBore(CPart& part, CView* view, CPart* screw, int n, int bore);
// A part of the registered class name built with the model; null without one.
std::unique_ptr<CPart> CreatePartOfClass(CModel* model, const char* className);
