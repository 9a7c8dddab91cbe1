/*
 * Copies a camera between a view's render state and a storable object. CopyFromView and
 * ApplyToView are mirror images over the same two matrices, and both ignore a null view. The
 * projection is held in double precision but archived as floats, so a reloaded one may differ
 * slightly from the one saved.
 */
#include "model/ViewPoint.h"

#include "framework/Geometry.h"
#include "framework/MatrixChecks.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "platform/ArchiveCollections.h"

#include <cfloat>
#include <cstring>

TV_IMPLEMENT_SERIAL(CViewPoint, CObject, kVersionableSchema)

namespace
{

// Three object lists follow the matrices from file version 1 on. Nothing ever
// put anything into them, but the layout keeps them.
constexpr int32_t kListsVersion = 1;
constexpr int kUnusedLists = 3;

} // namespace

CViewPoint::CViewPoint()
{
    SetIdentityF(m_modelview);
    SetIdentityD(m_projection);
}

// Delegating first sets both matrices to identity, so a null view still leaves defined values.
CViewPoint::CViewPoint(std::u16string name, CView* view) : CViewPoint()
{
    m_name = std::move(name);
    CopyFromView(view);
}

void CViewPoint::Serialize(CArchive& ar)
{
    float projection[16];
    if (ar.IsStoring())
    {
        ar << m_name;
        ar.Write(m_modelview, sizeof(m_modelview));
        // Stored in single precision, as the view's modelview is.
        MatrixToFloat(projection, m_projection);
        ar.Write(projection, sizeof(projection));
        for (int i = 0; i < kUnusedLists; ++i)
            ar.WriteCount(0);
        return;
    }
    ar >> m_name;
    ar.Read(m_modelview, sizeof(m_modelview));
    ar.Read(projection, sizeof(projection));
    // Applied as the view's camera: a number that is not finite blanks it.
    if (!IsBoundedMatrix(m_modelview, FLT_MAX) || !IsBoundedMatrix(projection, FLT_MAX))
        ar.Fail(CArchiveException::generic, "A viewpoint with a number that is not finite");
    // Widened only after the check above, which tests the floats as they were read.
    MatrixToDouble(m_projection, projection);
    // Storing writes the three counts into every archive, so one that is not a file has them
    // whatever its version. A version 0 file has none, and skipping there would swallow the data
    // that follows.
    if (!ar.IsFileArchive() || ar.GetFileVersion() >= kListsVersion)
        for (int i = 0; i < kUnusedLists; ++i)
            SkipObjects(ar);
}

void CViewPoint::CopyFromView(CView* view)
{
    if (!view)
        return;
    const CRenderState& state = view->GetRenderState();
    std::memcpy(m_modelview, state.m_modelView, sizeof(m_modelview));
    std::memcpy(m_projection, state.m_projection, sizeof(m_projection));
}

void CViewPoint::ApplyToView(CView* view) const
{
    if (!view)
        return;
    CRenderState& state = view->GetRenderState();
    std::memcpy(state.m_modelView, m_modelview, sizeof(m_modelview));
    std::memcpy(state.m_projection, m_projection, sizeof(m_projection));
    state.m_pendingRotX = 0;
    state.m_pendingRotY = 0;
    state.m_pendingRotZ = 0;
    state.m_pendingMoveX = 0;
    state.m_pendingMoveY = 0;
    state.m_pendingMoveZ = 0;
}

void CViewPoint::TransformBy(const float matrix[16])
{
    // The product replaces one of its own operands, so MultiplyMatrices has to cope with an output
    // that overlaps an input.
    MultiplyMatrices(m_modelview, matrix, m_modelview);
}
