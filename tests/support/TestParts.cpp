/*
 * Gives a set of small parts their construction, stored values, holes and outlines. The
 * constructors that take a model pass Init a hole count, and the PlaceHoles overrides then
 * position the entries of m_holes, doing nothing when there are too few. Pulley and tyre work as a
 * pair: the tyre's MountOn calls its host, which sets the tyre's matrix. RegisterTestParts makes
 * the classes known under their stored names.
 */
#include "tests/support/TestParts.h"

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/PartClassTable.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"

// A serial class stored under another name than its C++ one: the catalogue
// class it stands for.
#define TOLVANE_TEST_SERIAL(Cls, StoredName, Base)                                                           \
    CObject* Cls::CreateObject()                                                                             \
    {                                                                                                        \
        return new Cls;                                                                                      \
    }                                                                                                        \
    const CRuntimeClass Cls::class##Cls = {StoredName, static_cast<int32_t>(sizeof(Cls)),                    \
                                           kVersionableSchema, &Cls::CreateObject, TV_RUNTIME_CLASS(Base)};  \
    const CRuntimeClass* Cls::GetRuntimeClass() const                                                        \
    {                                                                                                        \
        return &class##Cls;                                                                                  \
    }

// The stored names of the six parts that have a creation function are repeated in
// RegisterTestParts, so a change to one has to be made in both places.
TOLVANE_TEST_SERIAL(CTestStrip, "C001", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestBolt, "C037b", CScrew)
TOLVANE_TEST_SERIAL(CTestNut, "C037a", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestWasher, "C038", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestGrubScrew, "C069a", CScrew)
TOLVANE_TEST_SERIAL(CTestBossWheel, "CTestBossWheel", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestPulley, "CTestPulley", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestTyre, "C142c", CUnbendablePart)
TOLVANE_TEST_SERIAL(CTestGear, "CTestGear", CUnbendablePart)

namespace
{

} // namespace

// ---- strip ----

CTestStrip::CTestStrip(CModel* model, int holes, double slotLength)
    : CUnbendablePart(model), m_holeCount(holes), m_slotLength(slotLength)
{
    // Runs in this constructor's body, when the count and slot length are set and virtual calls
    // already reach CTestStrip; from a base constructor they would not.
    Init(model, holes);
}

void CTestStrip::Serialize(CArchive& ar)
{
    CUnbendablePart::Serialize(ar);
    // Both branches must keep the same order, count before slot length, or a load would put the
    // values in the wrong members.
    if (ar.IsStoring())
        ar << m_holeCount << m_slotLength;
    else
        ar >> m_holeCount >> m_slotLength;
}

double CTestStrip::HoleX(int i) const
{
    // Centring works for even counts too: 4 holes give -0.75, -0.25, 0.25 and 0.75, with no hole
    // at the origin. A single hole lands on 0.
    return -(m_holeCount * kPitch - kPitch) / 2 + kPitch * i;
}

void CTestStrip::PlaceHoles()
{
    // The loop runs over the holes that exist, while HoleX centres them by m_holeCount, so the two
    // counts have to agree for the row to be centred.
    for (size_t i = 0; i < m_holes.size(); ++i)
        m_holes[i]->BuildContour(this, CTriplet(HoleX(int(i)), 0, 0), CTriplet(0, 0, 0), kThickness,
                                 m_slotLength, 0, 0, 0, 1, 0, 0);
}

void CTestStrip::BuildOutline(COutline& outline, CPointArray& normals)
{
    // A corner radius of half the width makes the ends half circles. For 5 holes the strip ends at
    // x = 1.25 and the arc's centre is at 1, the centre of the last hole.
    AddRoundedRectangle(m_holeCount * kPitch, kPitch, kPitch / 2, kThickness, outline, normals, 0);
}

// ---- bolt ----

CTestBolt::CTestBolt(CModel* model, double length, int doubleEnded)
    : CScrew(model), m_length(length), m_doubleEnded(doubleEnded)
{
    Init(model, 0);
}

void CTestBolt::Serialize(CArchive& ar)
{
    CScrew::Serialize(ar);
    // m_threadCalls is not stored, so a bolt loaded into a new object starts counting at zero.
    if (ar.IsStoring())
        ar << m_length << m_doubleEnded;
    else
        ar >> m_length >> m_doubleEnded;
}

int CTestBolt::ThreadThroughHole(CHole* hole)
{
    // Counted before the base class decides, so holes that it turns down are included.
    ++m_threadCalls;
    return CScrew::ThreadThroughHole(hole);
}

// ---- nut ----

CTestNut::CTestNut(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

void CTestNut::PlaceHoles()
{
    // The 1 makes the hole threaded, as for the boss wheel's cross hole; the plain bores in this
    // file pass 0 there.
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 1, kThickness, 0, 0);
}

void CTestNut::OnOccupantReleased(CView* view, CModel* model, int)
{
    // The count has to be raised before Remove, which may end this object's life; no member may be
    // touched after that call. The keep argument is ignored.
    ++m_released;
    // A nut does not stay behind on its own: it goes with its bolt.
    Remove(view, model, 0);
}

// ---- washer ----

CTestWasher::CTestWasher(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

void CTestWasher::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
}

// ---- grub screw ----

CTestGrubScrew::CTestGrubScrew(CModel* model) : CScrew(model)
{
    Init(model, 0);
}

// ---- bossed wheel ----

CTestBossWheel::CTestBossWheel(CModel* model) : CUnbendablePart(model)
{
    Init(model, 2);
}

void CTestBossWheel::PlaceHoles()
{
    // Places both holes or neither. The order matters: the bore is hole 0 and the cross hole comes
    // last.
    if (m_holes.size() < 2)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.25), CTriplet(0, 0, 0), 0, 0.5, 0, 0);
    // The tapped cross hole points at the axis.
    m_holes[1]->InitVirtual(this, CTriplet(0, 0.15, 0.4), CTriplet(90, 0, 0), 1, 0.1, 0, 0);
}

// ---- gear ----

CTestGear::CTestGear(CModel* model, int teeth) : CUnbendablePart(model), m_teeth(teeth)
{
    Init(model, 1);
}

void CTestGear::Serialize(CArchive& ar)
{
    CUnbendablePart::Serialize(ar);
    // Only the teeth are stored, since the diameter is worked out from them on request.
    if (ar.IsStoring())
        ar << m_teeth;
    else
        ar >> m_teeth;
}

void CTestGear::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.125, 0, 0);
}

void CTestGear::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The corner radius is just short of half the side, so the square comes out nearly round. With
    // 20 teeth the side is 1.25 and the radius 0.5625, which leaves a flat of 0.125 on each side.
    const double r = GetDiameter() / 2;
    AddRoundedRectangle(2 * r, 2 * r, r * 0.9, 0.125, outline, normals, 0);
}

// ---- pulley and tyre ----

CTestPulley::CTestPulley(CModel* model) : CUnbendablePart(model)
{
    Init(model, 1);
}

int CTestPulley::Accepts(CPart* part)
{
    // Goes by catalogue index, not by class, so another part that answers 524 is accepted as well;
    // null gives 0.
    return part && part->GetCatalogueIndex() == 524 ? 1 : 0;
}

void CTestPulley::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

void CTestPulley::CustomizeContextMenu(CContextMenu& menu)
{
    static constexpr int32_t kCompanions[] = {165};
    AppendCompanionItems(menu, kCompanions);
}

void CTestPulley::PlaceCompanion(CPart* part)
{
    // The offset is applied on top of the pulley's own matrix, so it turns with the pulley: one at
    // (1, 0, 0) whose z axis points along world x puts the tyre at (1.25, 0, 0). The part's
    // earlier matrix is replaced, and part must not be null.
    CMatrixStack stack;
    float m[16];
    stack.LoadMatrix(GetMatrix(m));
    stack.Translate(0, 0, 0.25f);
    stack.Get(m);
    part->SetMatrix(m);
}

void CTestPulley::PlaceHoles()
{
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.25, 0, 0);
}

CTestTyre::CTestTyre(CModel* model) : CUnbendablePart(model)
{
    Init(model, 0);
}

int CTestTyre::MountOn(CPart* host)
{
    // Without a host the tyre stays where it is and 0 is returned. Otherwise the host alone
    // decides the position, and the result is 1 without asking its Accepts.
    if (!host)
        return 0;
    host->PlaceCompanion(this);
    return 1;
}

// ---- registration ----

void RegisterTestParts()
{
    RegisterPartClass("C001", TV_RUNTIME_CLASS(CTestStrip), &CreatePartOf<CTestStrip>);
    RegisterPartClass("C037b", TV_RUNTIME_CLASS(CTestBolt), &CreatePartOf<CTestBolt>);
    RegisterPartClass("C037a", TV_RUNTIME_CLASS(CTestNut), &CreatePartOf<CTestNut>);
    RegisterPartClass("C038", TV_RUNTIME_CLASS(CTestWasher), &CreatePartOf<CTestWasher>);
    RegisterPartClass("C069a", TV_RUNTIME_CLASS(CTestGrubScrew), &CreatePartOf<CTestGrubScrew>);
    RegisterPartClass("C142c", TV_RUNTIME_CLASS(CTestTyre), &CreatePartOf<CTestTyre>);
    // These three get no creation function in the part class table; tests construct them directly,
    // and the registry knows them by their C++ names.
    CClassRegistry& registry = CClassRegistry::Instance();
    registry.Register(TV_RUNTIME_CLASS(CTestBossWheel));
    registry.Register(TV_RUNTIME_CLASS(CTestPulley));
    registry.Register(TV_RUNTIME_CLASS(CTestGear));
}

// ---- view ----
