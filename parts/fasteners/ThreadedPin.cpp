/*
 * Draws a pin as shank, square collar and thread along z, and ties it to its own nut. Colour
 * changes and colour storing go through CPart first and then on to the nut.
 */
#include "parts/fasteners/ThreadedPin.h"

#include "model/Model.h"
#include "parts/fasteners/Bolt.h"
#include "parts/fasteners/OwnNuts.h"
#include "parts/fasteners/SquarePrism.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_DYNAMIC(CThreadedPin, CRod)

namespace
{

// Half the diagonal of the collar's square of side 1/4.
constexpr double kCollarHalfDiagonal = 0.17677669529663687;

} // namespace

int CThreadedPin::AddNut(CView* view, CModel* model)
{
    // Without a model from the caller, the pin's own is used; with neither, the result is 0.
    if (!model)
        model = m_model;
    return model && model->AddPart(view, GetSecondColourKey()) ? 1 : 0;
}

double CThreadedPin::GetUsableLength()
{
    // Shank, collar and thread together; the rounded tip is left out.
    return GetLength() - GetEndCapHeight() + kCollarLength + GetThreadLength();
}

void CThreadedPin::ApplyColours(const CColourMap& colours, CModel* model)
{
    CPart::ApplyColours(colours, model);
    ApplyOwnNutColours(*this, colours, model);
}

int CThreadedPin::StoreColours(CModel* model, CColourMap& colours, int first)
{
    // If the base stores nothing, the nut's colours are not stored either.
    if (!CPart::StoreColours(model, colours, first))
        return 0;
    StoreOwnNutColours(*this, model, colours);
    return 1;
}

int CThreadedPin::DrawGeometry(CRenderState& state)
{
    const double shaft = GetShaftLength();
    const double r = GetThickness() * 0.5;
    const double thread = GetThreadLength();
    glPushMatrix();
    glTranslated(0, 0, shaft + kCollarLength);
    // Collar and shank are drawn back toward z = 0.
    glPushMatrix();
    // After this half turn +z runs from the collar's thread side back to the tip.
    glRotatef(180, 1, 0, 0);
    if (ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            glPushMatrix();
            DrawSquarePrism(quadric, kCollarHalfDiagonal, kCollarLength);
            // DrawSquarePrism has left the matrix at the collar's far face, so the shank starts
            // there; the pop undoes that move.
            gluCylinder(quadric, r, r, shaft, 20, 1);
            EndPrimitiveRun();
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    if (ApplyOutlineStyle(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
            glPushMatrix();
            DrawSquarePrism(quadric, kCollarHalfDiagonal, kCollarLength);
            gluDisk(quadric, 0, r, 20, 1);
            EndPrimitiveRun();
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    // Steps over the collar again, as the pops above took the matrix back to its thread side.
    glTranslated(0, 0, kCollarLength);
    DrawRodBody(state, 2, 20);
    glPopMatrix();
    // The thread starts at shaft + kCollarLength and runs along +z; a length of 0.25 gives a count
    // of 8, with fractions dropped.
    DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, thread, int(thread * 32.0),
               CBolt::kThreadSegments, 1, 0, 0, 0);
    glPopMatrix();
    return 1;
}
