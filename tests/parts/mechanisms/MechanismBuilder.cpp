/*
 * Drives a model through its document and a test view as a user's commands would, then measures
 * how chosen parts moved. Building steps first set the selection, because the model's commands act
 * on what the view has selected, and parts they create are found by comparing the part list before
 * and after. Watched parts are kept by name with a start frame, the last followed frame and a
 * running angle. Running the timer updates the last two after each tick, and the queries compare
 * the start frame with the live one. Reopening a saved file replaces the document, the view and
 * each watched pointer but keeps the start frames and angles, so measuring carries on.
 */
#include "tests/parts/mechanisms/MechanismBuilder.h"
#include "tests/support/PartFrames.h"

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/Selector.h"
#include "model/EngagementManager.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "parts/RegisterAllParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

// Degrees in one radian, for the results of atan2.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Column c of the rotation of a column-major frame.
SVector Column(const std::array<float, 16>& m, int c)
{
    // Each column takes four floats, so column 2 is elements 8, 9 and 10, and column 3 holds the
    // position.
    return {m[size_t(4 * c)], m[size_t(4 * c + 1)], m[size_t(4 * c + 2)]};
}

// The rotation that takes frame a's axes to frame b's, row-major 3 x 3:
// B A^T.
std::array<double, 9> Between(const std::array<float, 16>& a, const std::array<float, 16>& b)
{
    // The transpose stands in for the inverse, so both frames must be orthonormal. The result acts
    // on world vectors, not on the part's local ones.
    std::array<double, 9> r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += double(b[size_t(4 * k + i)]) * double(a[size_t(4 * k + j)]);
            r[size_t(3 * i + j)] = sum;
        }
    return r;
}

// The signed angle of a rotation about the unit axis, degrees, taken as if
// the rotation were about that axis alone.
double AngleAbout(const std::array<double, 9>& r, const SVector& axis)
{
    // The off-diagonal differences give twice the sine times the axis, and the trace is 1 plus
    // twice the cosine. A quarter turn about z has r[3] = 1, r[1] = -1 and trace 1, so vee is (0,
    // 0, 2), the sine 1, the cosine 0 and the angle 90. Results lie within -180 to 180, so a
    // larger turn comes back wrapped.
    const SVector vee = {r[7] - r[5], r[2] - r[6], r[3] - r[1]};
    const double sine = (vee[0] * axis[0] + vee[1] * axis[1] + vee[2] * axis[2]) / 2;
    const double cosine = (r[0] + r[4] + r[8] - 1) / 2;
    return std::atan2(sine, cosine) * kDegrees;
}

SVector Normalised(const SVector& v)
{
    // The vector must not be zero, as the division would then give NaN.
    const double length = std::hypot(v[0], v[1], v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

} // namespace

std::vector<CPart*> PartsAndPieces(const CModel& model)
{
    std::vector<CPart*> parts;
    // An explicit stack of parts still to visit replaces recursion, so composites nested in
    // composites are opened too. A composite is listed as well as its pieces, and the order is not
    // that of the model's list.
    std::vector<CPart*> open = PartsOf(model);
    while (!open.empty())
    {
        CPart* part = open.back();
        open.pop_back();
        parts.push_back(part);
        if (auto* composite = dynamic_cast<CCompositePart*>(part))
            for (const auto& piece : composite->GetSubParts())
                open.push_back(piece.get());
    }
    return parts;
}

SVector AxisOf(CPart* part)
{
    // Column 2 is where the local z axis points in world terms.
    return Column(FrameOf(part), 2);
}

SVector OriginOf(CPart* part)
{
    const std::array<float, 16> m = FrameOf(part);
    return {m[12], m[13], m[14]};
}

SVector HoleCentre(CPart* part, int hole)
{
    float m[16];
    // The hole gives its own world matrix in the same column-major layout, so its centre is the
    // translation in elements 12 to 14.
    part->GetHole(hole)->GetWorldMatrix(m);
    return {m[12], m[13], m[14]};
}

double Distance(const SVector& a, const SVector& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

CMechanism::CMechanism(uint32_t seed)
{
    // The services go in and the generator is seeded before the document exists, so whatever it
    // draws while being set up is repeatable for a given seed.
    m_services.Install();
    m_services.random.Seed(seed);
    RegisterAllParts();
    m_doc = std::make_unique<CTolvaneDoc>();
    EXPECT_TRUE(m_doc->OnNewDocument());
    m_view = std::make_unique<CDocJoinView>(*m_doc);
}

CMechanism::~CMechanism()
{
    // The view was built on a reference to the document, so it goes first. Both are released here
    // rather than by the member destructors, which would run only after the services had been
    // taken away.
    m_view.reset();
    m_doc.reset();
    InstallServices({});
}

CModel* CMechanism::Model() const
{
    return m_doc->GetModel();
}

CPart* CMechanism::Add(int index, CPart* onto)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    if (onto)
        model->Select(m_view.get(), onto, 1);
    // The parts present beforehand are remembered by pointer, since AddPart's result is used only
    // as success or failure. A new part with another index is passed over.
    const std::vector<CPart*> before = PartsOf(*model);
    if (!model->AddPart(m_view.get(), index))
        return nullptr;
    const std::set<CPart*> old(before.begin(), before.end());
    for (CPart* part : PartsOf(*model))
        if (!old.count(part) && part->GetCatalogueIndex() == index)
            return part;
    return nullptr;
}

CPart* CMechanism::ClickHole(CPart* owner, int hole, int chosenKind, CPart* selected)
{
    return ClickHoles({{owner, hole}}, chosenKind, selected);
}

// The result is the occupant of the first hole in the stack, even if the click filled another one.
// An occupant that was there before the click is returned just the same.
CPart* CMechanism::ClickHoles(const std::vector<std::pair<CPart*, int>>& stack, int chosenKind,
                              CPart* selected)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    if (selected)
        model->Select(m_view.get(), selected, 1);
    m_view->m_chosenPartKind = chosenKind;
    std::vector<CSelectableObject*> hits;
    for (const auto& [owner, hole] : stack)
    {
        CHole* clicked = owner->GetHole(hole);
        EXPECT_NE(clicked, nullptr) << "hole " << hole;
        if (!clicked)
            return nullptr;
        hits.push_back(clicked);
    }
    if (hits.empty())
        return nullptr;
    // The view hands the holes their click as the model's pick does.
    model->ProcessPick(m_view.get(), hits, 0);
    // The choice is put back to -1 so that it does not carry over into later use of the view.
    m_view->m_chosenPartKind = -1;
    // Each entry in hits was pushed as a CHole, which is what makes the downcast valid.
    return static_cast<CHole*>(hits.front())->GetOccupant();
}

CPart* CMechanism::AddNut(CPart* screw)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    model->Select(m_view.get(), screw, 1);
    // The same before-and-after comparison as in Add, but the first new part is taken whatever its
    // index.
    const std::vector<CPart*> before = PartsOf(*model);
    if (!model->AddNut(m_view.get()))
        return nullptr;
    const std::set<CPart*> old(before.begin(), before.end());
    for (CPart* part : PartsOf(*model))
        if (!old.count(part))
            return part;
    return nullptr;
}

bool CMechanism::Slide(CPart* part, int axis, double distance)
{
    Model()->Select(m_view.get(), nullptr, 0);
    Model()->Select(m_view.get(), part, 1);
    return Model()->TranslateSelected(m_view.get(), axis, distance);
}

bool CMechanism::Turn(CPart* part, double degrees, int axis)
{
    Model()->Select(m_view.get(), nullptr, 0);
    Model()->Select(m_view.get(), part, 1);
    return Model()->RotateSelected(m_view.get(), degrees, axis);
}

bool CMechanism::Drag(CPart* part, int kind, double amount, int axis)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    model->Select(m_view.get(), part, 1);
    // A pivot hole left from an earlier move must not steer this one, so it is cleared before the
    // move begins and again afterwards.
    m_view->SetPivotHole(nullptr);
    // The move needs a current unit as well as the model's consent. A refusal returns before an
    // undo step is begun.
    if (!model->BeginMove(m_view.get(), 0, 0, 0) || !m_view->GetCurrentUnit())
        return false;
    m_doc->BeginUndoStep(256); // "Moving", as a drag records it
    // Flags from an earlier move are cleared first, as Run does before each tick.
    model->GetUnits()->ResetMoveFlags();
    const bool moved = m_view->GetCurrentUnit()->Move(m_view.get(), kind, amount, axis);
    part->DeleteSelectors();
    m_view->SetCurrentUnit(nullptr);
    m_view->DeleteTemporaryUnit();
    m_view->SetPivotHole(nullptr);
    model->Select(m_view.get(), nullptr, 0);
    return moved;
}

int CMechanism::Arrows(CPart* part, SVector* zAxis)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    model->Select(m_view.get(), part, 1);
    m_view->SetPivotHole(nullptr);
    // One bit is set per enabled arrow, so a part offering only the slide along z and the turn
    // about z gives 4 + 32 = 36, the default mask of DefineUnit. Selectors of other types are
    // ignored, and a refused move gives 0.
    int arrows = 0;
    if (model->BeginMove(m_view.get(), 0, 0, 0))
        for (const auto& selector : part->GetSelectors())
            if (selector->IsEnabled() && selector->GetType() >= CSelector::kMoveX &&
                selector->GetType() <= CSelector::kTurnZ)
                arrows |= 1 << selector->GetType();
    if (zAxis)
    {
        // The third column of the selector frame is its z axis. It must be read before the
        // selectors are deleted and the temporary unit is dropped.
        float frame[16];
        part->GetSelectorFrame(m_view.get(), frame);
        *zAxis = {frame[8], frame[9], frame[10]};
    }
    part->DeleteSelectors();
    m_view->SetCurrentUnit(nullptr);
    m_view->DeleteTemporaryUnit();
    m_view->SetPivotHole(nullptr);
    model->Select(m_view.get(), nullptr, 0);
    return arrows;
}

bool CMechanism::SlideTo(CPart* part, double along, const SVector& target)
{
    // Signed distance still to go along the part's axis, worked out afresh from the live frame at
    // each call. Any offset of the target across the axis drops out of the dot product.
    auto gap = [&]
    {
        const SVector axis = AxisOf(part);
        return Dot(Minus(target, Plus(OriginOf(part), axis, along)), axis);
    };
    std::string gaps;
    for (int attempt = 0; attempt < 3 && std::fabs(gap()) >= 1e-4; ++attempt)
    {
        const double before = gap();
        gaps += ' ';
        gaps += std::to_string(before);
        if (!Slide(part, 2, before))
        {
            ADD_FAILURE() << "the key did not move the part by " << before;
            return false;
        }
        // The arrows' axis may point either way along the rod.
        gaps += " (" + std::to_string(gap()) + ")";
        // If the slide went the wrong way the gap has doubled, and twice the distance back closes
        // it. With a gap of 5, a reversed slide of 5 leaves 10, and a slide of -10 then brings it
        // to 0.
        if (std::fabs(gap()) > std::fabs(before) && !Slide(part, 2, -2 * before))
            return false;
    }
    EXPECT_LT(std::fabs(gap()), 1e-4) << "left to slide, gaps" << gaps;
    return std::fabs(gap()) < 1e-4;
}

CUnit* CMechanism::DefineUnit(const std::u16string& name, std::initializer_list<CPart*> masters,
                              std::initializer_list<CPart*> stops, CPart* pivot, int32_t arrows)
{
    CModel* model = Model();
    CUnit* unit = model->NewUnit(name);
    EXPECT_NE(unit, nullptr);
    // EXPECT_NE records the failure but lets the function go on, so the null case needs its own
    // return.
    if (!unit)
        return nullptr;
    // Hands back what the model reports as selected, so the unit is given the selection and not
    // simply the pointer passed in.
    auto selectAlone = [&](CPart* part)
    {
        model->Select(m_view.get(), nullptr, 0);
        model->Select(m_view.get(), part, 1);
        return model->GetFirstSelected(m_view.get());
    };
    for (CPart* master : masters)
        EXPECT_TRUE(unit->AddMaster(selectAlone(master)));
    for (CPart* stop : stops)
        EXPECT_TRUE(unit->AddStop(selectAlone(stop), false));
    unit->SetPivot(selectAlone(pivot));
    unit->SetArrowMask(arrows);
    model->Select(m_view.get(), nullptr, 0);
    EXPECT_TRUE(unit->IsComplete());
    return unit;
}

void CMechanism::Link(CPart* master, CPart* follower)
{
    // An existing link is left as it is, so calling this twice for the same pair is harmless. The
    // document is marked modified either way.
    if (!master->IsLinked(follower))
        master->Link(follower, 0);
    m_doc->SetModifiedFlag(true);
}

bool CMechanism::Engage(CPart* first, CPart* second)
{
    CModel* model = Model();
    model->Select(m_view.get(), nullptr, 0);
    model->Select(m_view.get(), first, 1);
    model->Select(m_view.get(), second, 2);
    // The callback stands for the dialog and answers ok without touching the fields, so the
    // engagement is made with the values the model proposed.
    const bool made = model->Engage(m_view.get(), [](SEngagementFields&) { return EEngagementAnswer::ok; });
    model->Select(m_view.get(), nullptr, 0);
    return made;
}

void CMechanism::Drive(CUnit* unit, float speed, int row)
{
    CMotionManager& motions = Model()->GetMotions();
    motions.SetMotion(row, unit);
    motions.SetMotionSpeed(row, speed);
    // The row has a pause of its own besides the one over all motions, and both are released here.
    motions.SetMotionPaused(row, 0);
    motions.SetPaused(0);
}

void CMechanism::Watch(const std::string& name, CPart* part, const SVector& axis)
{
    // A failed ASSERT leaves the function at once, so nothing is recorded for the name and the map
    // stays as it was.
    ASSERT_NE(part, nullptr) << name;
    SWatched watched;
    const std::vector<CPart*> parts = PartsAndPieces(*Model());
    ASSERT_NE(std::find(parts.begin(), parts.end(), part), parts.end()) << name << " is not in the model";
    watched.part = part;
    watched.index = part->GetCatalogueIndex();
    watched.axis = Normalised(axis);
    // Both frames begin at the present pose, so movement before this call does not count. Watching
    // a name again replaces its record and sets its angle back to zero.
    watched.start = watched.last = FrameOf(part);
    m_watched[name] = watched;
}

CPart* CMechanism::Part(const std::string& name) const
{
    const auto found = m_watched.find(name);
    return found == m_watched.end() ? nullptr : found->second.part;
}

void CMechanism::Follow()
{
    for (auto& [name, watched] : m_watched)
    {
        const std::array<float, 16> now = FrameOf(watched.part);
        // Small steps are summed so that the total can pass half a turn: 20 ticks of 30 degrees
        // give 600, where comparing start and end alone would give -120. A single step must stay
        // under 180 degrees, or it is counted the other way round. Movement made by hand between
        // runs enters with the next followed tick.
        watched.turned += AngleAbout(Between(watched.last, now), watched.axis);
        watched.last = now;
    }
}

bool CMechanism::Run(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
    {
        Model()->GetUnits()->ResetMoveFlags();
        // A tick that moves nothing ends the run before Follow, so it adds nothing to the angles.
        // Zero ticks count as success.
        if (!Model()->OnTimer(m_view.get()))
            return false;
        Follow();
    }
    return true;
}

double CMechanism::Turned(const std::string& name) const
{
    const auto found = m_watched.find(name);
    // An unknown name gives NaN, which fails a numeric comparison in a test instead of passing for
    // a part that stood still.
    return found == m_watched.end() ? std::nan("") : found->second.turned;
}

double CMechanism::Tilted(const std::string& name) const
{
    const auto found = m_watched.find(name);
    if (found == m_watched.end())
        return std::nan("");
    const SWatched& w = found->second;
    // Where the part's change took the watched axis: a turn about that axis
    // alone leaves it where it was.
    const std::array<double, 9> r = Between(w.start, FrameOf(w.part));
    const SVector& a = w.axis;
    const SVector v = {r[0] * a[0] + r[1] * a[1] + r[2] * a[2], r[3] * a[0] + r[4] * a[1] + r[5] * a[2],
                       r[6] * a[0] + r[7] * a[1] + r[8] * a[2]};
    // The cross product's length is the sine and the dot product the cosine, giving 0 to 180
    // degrees without a sign. This form stays accurate near 0, where an arccosine would lose
    // digits.
    return std::atan2(Length(Cross(a, v)), Dot(a, v)) * kDegrees;
}

SVector CMechanism::Where(const std::string& name, const SVector& local) const
{
    const auto found = m_watched.find(name);
    if (found == m_watched.end())
        return {std::nan(""), std::nan(""), std::nan("")};
    const SWatched& w = found->second;
    // The point's world place at the start, carried by the part's change.
    SVector world{};
    // Local to world through the start frame: each column is scaled by one local coordinate, then
    // the origin is added.
    for (int i = 0; i < 3; ++i)
        world[size_t(i)] = double(w.start[size_t(i)]) * local[0] + double(w.start[size_t(4 + i)]) * local[1] +
                           double(w.start[size_t(8 + i)]) * local[2] + double(w.start[size_t(12 + i)]);
    const std::array<float, 16> now = FrameOf(w.part);
    // Back into the start frame's local coordinates (orthonormal frames).
    SVector back{};
    for (int i = 0; i < 3; ++i)
    {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += double(w.start[size_t(4 * i + k)]) * (world[size_t(k)] - double(w.start[size_t(12 + k)]));
        back[size_t(i)] = sum;
    }
    SVector out{};
    // With an identity start frame, local (1, 0, 0) and a part since turned a quarter about z with
    // its origin at (5, 0, 0), world and back are both (1, 0, 0) and the result is (5, 1, 0).
    for (int i = 0; i < 3; ++i)
        out[size_t(i)] = double(now[size_t(i)]) * back[0] + double(now[size_t(4 + i)]) * back[1] +
                         double(now[size_t(8 + i)]) * back[2] + double(now[size_t(12 + i)]);
    return out;
}

double CMechanism::Went(const std::string& name, const SVector& local) const
{
    const auto found = m_watched.find(name);
    if (found == m_watched.end())
        return std::nan("");
    const SWatched& w = found->second;
    SVector start{};
    for (int i = 0; i < 3; ++i)
        start[size_t(i)] = double(w.start[size_t(i)]) * local[0] + double(w.start[size_t(4 + i)]) * local[1] +
                           double(w.start[size_t(8 + i)]) * local[2] + double(w.start[size_t(12 + i)]);
    // This is the straight line between the two places, not the path travelled, so a point that
    // makes a full circle has gone 0.
    return Distance(start, Where(name, local));
}

bool CMechanism::SaveAndReopen()
{
    // The counter gives each save a name of its own, so repeated calls do not overwrite an earlier
    // file.
    const std::filesystem::path path = m_folder / ("mechanism-" + std::to_string(m_saves++) + ".mdl");
    if (!m_doc->OnSaveDocument(path))
        return false;
    // The count is taken while the old model still exists. The view is then dropped before its
    // document is replaced, and from there until they are matched again the watched part pointers
    // must not be used.
    const size_t partCount = PartsOf(*Model()).size();
    m_view.reset();
    m_doc = std::make_unique<CTolvaneDoc>();
    if (!m_doc->OnOpenDocument(path))
        return false;
    m_view = std::make_unique<CDocJoinView>(*m_doc);
    EXPECT_EQ(PartsOf(*Model()).size(), partCount);
    if (PartsOf(*Model()).size() != partCount)
        return false;
    for (auto& [name, watched] : m_watched)
    {
        // The part of the same kind nearest to where the watched one was: a
        // file need not keep the order of the list.
        CPart* part = nullptr;
        // Closeness is the largest difference over all 16 frame elements, so orientation counts as
        // well as position. The comparison uses the last followed frame, so parts should not have
        // been moved by hand since the last Watch or followed tick.
        double nearest = 1e9;
        for (CPart* candidate : PartsAndPieces(*Model()))
        {
            if (candidate->GetCatalogueIndex() != watched.index)
                continue;
            const std::array<float, 16> m = FrameOf(candidate);
            double d = 0;
            for (size_t i = 0; i < 16; ++i)
                d = std::max(d, std::fabs(double(m[i]) - double(watched.last[i])));
            if (d < nearest)
                nearest = d, part = candidate;
        }
        EXPECT_NE(part, nullptr) << name;
        if (!part)
            return false;
        // A file keeps the frames in single precision as the model does.
        const std::array<float, 16> now = FrameOf(part);
        for (size_t i = 0; i < 16; ++i)
            EXPECT_NEAR(now[i], watched.last[i], 1e-5) << name << " frame element " << i;
        // Only the pointer changes. The start frame, axis and angle stay, so turns and distances
        // still count from the original Watch.
        watched.part = part;
    }
    EXPECT_EQ(Model()->GetMotions().IsPaused(), 1) << "a model opened starts paused";
    Model()->GetMotions().SetPaused(0);
    return true;
}
