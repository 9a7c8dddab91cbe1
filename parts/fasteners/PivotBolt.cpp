/*
 * Draws bolts with a plain pin below the head, adds their own nut and passes colour changes on to
 * it. The slotted and the socket-head bolt have different bases, so both forward to the same free
 * functions here. In each colour command the bolt goes first and its nuts follow.
 */
#include "parts/fasteners/PivotBolt.h"

#include "model/Model.h"
#include "parts/fasteners/OwnNuts.h"

#include <GL/gl.h>
#include <GL/glu.h>

TV_IMPLEMENT_DYNAMIC(CPivotBolt, CBolt)
TV_IMPLEMENT_DYNAMIC(CAllenPivotBolt, CAllenBolt)

namespace
{

constexpr double kPinRadius = 0.08;

// A null model means the bolt's own. Returns 1 only if a model was found and it added the nut,
// whose catalogue index is the second colour key.
int AddOwnNut(CPart& bolt, CView* view, CModel* model)
{
    if (!model)
        model = bolt.GetModel();
    return model && model->AddPart(view, bolt.GetSecondColourKey()) ? 1 : 0;
}

// The bolt itself is always entered as not the first of a selection.
int StoreWithOwnNuts(CScrew& bolt, CModel* model, CColourMap& colours)
{
    // The qualified call bypasses virtual dispatch; a plain one would enter the override that
    // called this helper and recurse without end. The nuts are stored only if the bolt was, yet
    // the result is 1 either way.
    if (bolt.CPart::StoreColours(model, colours, 0))
        StoreOwnNutColours(bolt, model, colours);
    return 1;
}

} // namespace

// The origin is where the pin leaves the head. The caller draws the head first.
void DrawPivotPinAndThread(CPart& bolt, CRenderState& state, double pivot, double thread)
{
    if (bolt.ApplyMainMaterial(state))
        if (GLUquadric* quadric = gluNewQuadric())
        {
            // gluCylinder leaves its ends open, so two disks close them. Without a quadric only
            // the cylinder is left out.
            gluCylinder(quadric, kPinRadius, kPinRadius, pivot, 20, 1);
            CPart::EndPrimitiveRun();
            gluDeleteQuadric(quadric);
        }
    glPushMatrix();
    // The half turn makes the disk at z = 0 face back towards the head.
    glRotated(180, 1, 0, 0);
    bolt.DrawDisk(state, 0, kPinRadius, 1, 1, 20, 0, 0);
    glPopMatrix();
    glPushMatrix();
    // The second disk and the thread both start where the pin ends.
    glTranslated(0, 0, pivot);
    bolt.DrawDisk(state, 0, kPinRadius, 1, 1, 20, 0, 0);
    bolt.DrawThread(state, CBolt::kThreadCore, CBolt::kThreadCrest, thread, CBolt::ThreadTurns(thread),
                    CBolt::kThreadSegments, 1, 0, 0, 0);
    glPopMatrix();
}

int CPivotBolt::DrawGeometry(CRenderState& state)
{
    DrawHead(state, GetHeadRadius(), GetHeadHeight(), GetHeadSlotDepth());
    DrawPivotPinAndThread(*this, state, GetPivotLength(), GetThreadLength());
    return 1;
}

int CPivotBolt::AddNut(CView* view, CModel* model)
{
    return AddOwnNut(*this, view, model);
}

int CPivotBolt::StoreColours(CModel* model, CColourMap& colours, int)
{
    return StoreWithOwnNuts(*this, model, colours);
}

void CPivotBolt::ApplyColours(const CColourMap& colours, CModel* model)
{
    CPart::ApplyColours(colours, model);
    ApplyOwnNutColours(*this, colours, model);
}

int CAllenPivotBolt::DrawGeometry(CRenderState& state)
{
    DrawHead(state, 0, 0, 0);
    DrawPivotPinAndThread(*this, state, GetPivotLength(), GetThreadLength());
    return 1;
}

int CAllenPivotBolt::AddNut(CView* view, CModel* model)
{
    return AddOwnNut(*this, view, model);
}

int CAllenPivotBolt::StoreColours(CModel* model, CColourMap& colours, int)
{
    return StoreWithOwnNuts(*this, model, colours);
}

void CAllenPivotBolt::ApplyColours(const CColourMap& colours, CModel* model)
{
    CPart::ApplyColours(colours, model);
    ApplyOwnNutColours(*this, colours, model);
}
