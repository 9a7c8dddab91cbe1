/*
 * Supplies a perforated strip that can bend and a scene in which tests build it. The scene
 * installs its services and registers the classes before it creates the model and view; AddStrip
 * then puts a strip in the model and AddBend gives that strip a bend. Hole positions and outline
 * both follow from the hole count and pitch, so they stay aligned.
 */
#include "tests/support/TestBendParts.h"

#include "framework/Bend.h"
#include "framework/BendSelector.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "model/CoreClasses.h"
#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CTestBendStrip, CBendablePart, kVersionableSchema)

CTestBendStrip::CTestBendStrip(CModel* model, int holes) : CBendablePart(model), m_holeCount(holes)
{
    Init(model, holes);
}

void CTestBendStrip::Serialize(CArchive& ar)
{
    CBendablePart::Serialize(ar);
    if (ar.IsStoring())
        ar << m_holeCount;
    else
        ar >> m_holeCount;
}

double CTestBendStrip::HoleX(int i) const
{
    // With 5 holes the first sits at -(2.5 - 0.5) / 2 = -1 and the last at 1.
    return -(m_holeCount * kPitch - kPitch) / 2 + kPitch * i;
}

void CTestBendStrip::PlaceHoles()
{
    for (size_t i = 0; i < m_holes.size(); ++i)
        m_holes[i]->BuildContour(this, CTriplet(HoleX(int(i)), 0, 0), CTriplet(0, 0, 0), kThickness, 0, 0, 0,
                                 0, 1, 0, 0);
}

void CTestBendStrip::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRoundedRectangle(m_holeCount * kPitch, kPitch, kPitch / 2, kThickness, outline, normals, 0);
}

void RegisterTestBendParts()
{
    CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CTestBendStrip));
}

SBendScene::SBendScene()
{
    m_services.Install();
    m_services.random.Seed(7);
    RegisterCoreClasses();
    RegisterTestParts();
    RegisterTestBendParts();
    m_model = std::make_unique<CModel>(&m_document);
    m_view = std::make_unique<CJoinView>(m_model.get(), &m_document);
    // These two are static state that outlives a scene, so they are reset here to keep one test
    // from affecting the next.
    CBends::s_invertToggle = 0;
    CBendSelector::ClearGrabbedHandles();
}

SBendScene::~SBendScene()
{
    // The view was built on the model, so it goes first; the services are replaced last, while
    // nothing needs them any more.
    m_view.reset();
    m_model.reset();
    InstallServices({});
}

CTestBendStrip* SBendScene::AddStrip(int holes)
{
    auto* strip = new CTestBendStrip(m_model.get(), holes);
    strip->AddToModel(m_model.get());
    return strip;
}

CBend* SBendScene::AddBend(CTestBendStrip* strip, double offset, double angle, double direction)
{
    CBends* bends = strip->GetBends();
    // The constructor takes the direction before offset and angle, unlike this method. The list
    // receives ownership, so the returned pointer is only borrowed.
    return static_cast<CBend*>(
        bends->InsertSorted(std::make_unique<CBend>(bends, direction, offset, angle, 0.0)));
}

void SBendScene::SetEditBits(uint32_t bits)
{
    uint32_t& flags = m_view->GetRenderState().m_viewFlags;
    flags = (flags & ~CRenderState::kEditModeMask) | bits;
}
