/*
 * Describes a slotted core drawn from a mesh, with three holes; its coil tests go through
 * CoreAcceptsCoil and MountOnCylindricalCoil, which C528 uses too.
 */
#include "parts/composite/Electrical.h"

#include "framework/CmdUI.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C527, CRodPart, kVersionableSchema)

C527::C527(CModel* model) : CRodPart(model)
{
    Init(model, 3);
    ElectricalMesh(EElectricalMesh::core527).PrepareEdgeFlags();
}

void C527::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, 0, 0.75f);
}

void C527::PlaceHoles()
{
    // Either side of the slot: a standard hole, then a tapped one; then the
    // tapped end.
    constexpr double r = 0.1171875;
    SHoleSpec holes[3];
    for (int k = 0; k < 2; ++k)
    {
        // k = 0 gives y 0.1171875, turned 90 degrees; k = 1 gives y -0.1171875, turned -90. With a
        // length of 0.140625 the first spans y 0.046875 to 0.1875.
        const double a = k * M_PI;
        holes[k] = {r * std::sin(a), r * std::cos(a), 1.25, 90.0 - 180 * k, 0, 0, k, 0.140625};
    }
    // The z is half the length, so the hole starts at the end face.
    holes[2] = {0, 0, 0.000005, 0, 0, 0, 1, 0.00001};
    PlaceHoleTable(*this, holes);
}

int C527::DrawGeometry(CRenderState& state)
{
    DrawMeshOf(*this, state, EElectricalMesh::core527, 1, 1, true, [] { glRotated(90, 0, 0, 1); });
    return 1;
}

void C527::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C527::Accepts(CPart* part)
{
    return CoreAcceptsCoil(part);
}

void C527::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {405});
}

int C527::MountOn(CPart* host)
{
    return MountOnCylindricalCoil(*this, host);
}
