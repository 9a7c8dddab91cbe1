/*
 * Draws a small grooved pulley from plain cylinders and disks, and offers the two tyres it
 * accepts. The drawing moves along z from one flange, across the groove, to the other flange, so
 * the order of the shifts fixes where each piece lands.
 */
#include "parts/fasteners/BushWheels.h"

#include "framework/Hole.h"
#include "parts/fasteners/WheelParts.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C023c, CRodPart, kVersionableSchema)

namespace
{

constexpr int kAeroTyre = 527;        // 142l
constexpr int kKartTyre = 528;        // 142m
constexpr int32_t kAddAeroTyre = 195; // "Add Part No. 142l"
constexpr int32_t kAddKartTyre = 196; // "Add Part No. 142m"
constexpr double kFlange = 0.078125;  // each flange's thickness
constexpr double kGroove = 0.09375;   // the groove's width

} // namespace

C023c::C023c(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C023c::GetCatalogueIndex()
{
    return 100;
}

int C023c::Accepts(CPart* part)
{
    return IsOneOf(part, {kAeroTyre, kKartTyre}) ? 1 : 0;
}

void C023c::OnUpdateAddPart(CCmdUI* ui)
{
    EnableCompanionParts(ui);
}

void C023c::CustomizeContextMenu(CContextMenu& menu)
{
    // One command for each part that Accepts admits.
    const int32_t commands[] = {kAddAeroTyre, kAddKartTyre};
    AppendCompanionItems(menu, commands);
}

void C023c::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
}

int C023c::DrawGeometry(CRenderState& state)
{
    glPushMatrix();
    // Starts half the thickness back, to centre the pulley on z = 0.
    glTranslated(0, 0, -GetThickness() / 2);
    // The bore's 0.25 length is the sum of two flanges and the groove: 0.078125 + 0.09375 +
    // 0.078125.
    DrawCylinder(state, 0, 0.0625, 0.0625, 0.25, 2, 1, 20, 0);
    DrawDisk(state, 0.0625, 0.1875, 1, 0, 20, 0, 0);
    DrawCylinder(state, 0, 0.1875, 0.1875, kFlange, 0, 0, 20, 0);
    glTranslated(0, 0, kFlange);
    DrawDisk(state, 0.0625, 0.1875, 1, 1, 20, 0, 0);
    // The groove's floor has radius 0.125 against the flanges' 0.1875, so it is 0.0625 deep.
    DrawCylinder(state, 0, 0.125, 0.125, kGroove, 2, 0, 20, 0);
    glTranslated(0, 0, kGroove);
    DrawDisk(state, 0.0625, 0.1875, 1, 0, 20, 0, 0);
    DrawCylinder(state, 0, 0.1875, 0.1875, kFlange, 0, 0, 20, 0);
    glTranslated(0, 0, kFlange);
    DrawDisk(state, 0.0625, 0.1875, 1, 1, 20, 0, 0);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}
