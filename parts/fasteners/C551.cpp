/*
 * Builds a part from a generated boss and a mesh, with holes for the boss and two more at the
 * sides. PlaceHoles and DrawGeometry work out the boss position separately from the same constants
 * and thickness, so a change to one must be made in the other.
 */
#include "parts/fasteners/FacePlates.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/fasteners/WheelParts.h"
#include "platform/Archive.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C551, CRodPart, kVersionableSchema)

namespace
{

constexpr double kBossDrop = 0.014370078740157478;
constexpr double kBossLength = 0.41055118110236216;

} // namespace

C551::C551(CModel* model) : CRodPart(model)
{
    Init(model, 5);
}

int C551::GetCatalogueIndex()
{
    return 917;
}

void C551::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Rotate(180, 1, 0, 0);
}

void C551::Serialize(CArchive& ar)
{
    CPart::Serialize(ar);
    // The extra colour follows the CPart data in the archive, so these two steps cannot change
    // places.
    if (HasOldThirdColour(ar))
        ar >> m_thirdColour;
}

void C551::PlaceHoles()
{
    // The fixed hole indices below need this check; with fewer than five holes the edge flags are
    // not prepared either.
    if (m_holes.size() < 5)
        return;
    const double t = GetThickness();
    PlaceBossHoles(CTriplet(0, 0, -kBossDrop - t / 2), kBossLength, 0.1875, 0.15661417322834645, 0, 0, 0.0815,
                   0);
    // Holes 1 and 2 form a pair at x = 1 and x = -1, as deep as the part is thick.
    m_holes[1]->InitVirtual(this, CTriplet(1, 0, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
    m_holes[2]->InitVirtual(this, CTriplet(-1, 0, 0), CTriplet(0, 0, 0), 0, t, 0, 0);
    CommutatorMesh().PrepareEdgeFlags();
}

int C551::DrawGeometry(CRenderState& state)
{
    const double t = GetThickness();
    glPushMatrix();
    glTranslated(0, 0, -kBossDrop - t / 2);
    DrawBoss(state, 0.1875, kBossLength, 0.25393700787401574, 1, 1, 0, 0.0815, 0);
    glPopMatrix();
    glPushMatrix();
    // The mesh is turned over about x first, then raised by half the thickness.
    glTranslated(0, 0, t / 2);
    glRotated(180, 1, 0, 0);
    CommutatorMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
