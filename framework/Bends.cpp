/*
 * Owns the bend lines of one part, both the bends and the slave lines that follow them, and keeps
 * them ordered by offset as they are inserted. Calls from the part are passed on to the lines in
 * list order, and presses, keys and ordinary bend commands stop at the first line that takes them.
 * Since a line may remove itself or others during such a call, those loops run over a snapshot and
 * check membership before touching a line. Lines taken out in mid-command can be parked and are
 * freed when the command ends.
 */
#include "framework/Bends.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/RenderState.h"
#include "framework/SlaveBend.h"
#include "framework/View.h"
#include "model/Model.h"
#include "platform/Archive.h"
#include "platform/PointerSet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

TV_IMPLEMENT_SERIAL(CBends, CObject, kVersionableSchema)

int CBends::s_invertToggle = 0;

namespace
{

// Every bendable part has a collection, made and deleted with it.
CPointerSet<CBends>& LiveLists()
{
    // A static inside the function is built on first use, so it exists before the first collection
    // registers.
    static CPointerSet<CBends> lists;
    return lists;
}

} // namespace

CBends::CBends()
{
    LiveLists().Insert(this);
}

CBends::CBends(CBendPart* owner) : m_owner(owner)
{
    LiveLists().Insert(this);
}

CBends::~CBends()
{
    // The lines go while the collection is still registered, so IsLive answers true for it during
    // their destruction.
    m_removed.clear();
    RemoveAll();
    LiveLists().Erase(this);
}

bool CBends::IsLive(const CBends* bends)
{
    // The pointer is only looked up and not followed here, so it may belong to a collection that
    // is already gone.
    return bends && LiveLists().Contains(bends);
}

void CBends::Serialize(CArchive& ar)
{
    // The record is the count, the lines in list order, then the owner. Reading must keep this
    // order and does no sorting of its own.
    if (ar.IsStoring())
    {
        ar.WriteCount(uint32_t(m_lines.size()));
        for (const auto& line : m_lines)
            ar.WriteObject(line.get());
        ar.WriteObject(m_owner);
        return;
    }
    RemoveAll();
    const uint32_t count = ar.ReadCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        // Taking ownership at once means a line is freed properly if a later step throws.
        std::unique_ptr<CGeneralBend> line(ar.ReadOwnedAs<CGeneralBend>());
        if (!line)
            throw CArchiveException(CArchiveException::badIndex, "an empty bend line");
        m_lines.push_back(std::move(line));
    }
    m_owner = ar.ReadObjectAs<CBendPart>();
}

std::vector<CGeneralBend*> CBends::Snapshot() const
{
    // The copy holds bare pointers and owns nothing: a line removed after it was made leaves a
    // dangling entry, which Contains can detect by address alone.
    std::vector<CGeneralBend*> lines;
    lines.reserve(m_lines.size());
    for (const auto& line : m_lines)
        lines.push_back(line.get());
    return lines;
}

bool CBends::Contains(const CGeneralBend* line) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [line](const auto& own) { return own.get() == line; });
}

CGeneralBend* CBends::GetAt(int i) const
{
    if (i < 0 || i >= GetCount())
        throw std::invalid_argument("bend line index out of range");
    return m_lines[size_t(i)].get();
}

int CBends::IndexOf(const CGeneralBend* line) const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].get() == line)
            return int(i);
    // A line that is not in the list also gives 0, the index of the first line; Contains tells the
    // two apart.
    return 0;
}

CGeneralBend* CBends::InsertSorted(std::unique_ptr<CGeneralBend> line)
{
    CGeneralBend* raw = line.get();
    const double offset = raw->GetOffset();
    // The search stops at the first greater offset, so equals keep their order of arrival: a new 2
    // put into 1, 2, 2, 3 lands just before the 3.
    auto at = std::find_if(m_lines.begin(), m_lines.end(),
                           [offset](const auto& other) { return other->GetOffset() > offset; });
    m_lines.insert(at, std::move(line));
    return raw;
}

void CBends::Sort()
{
    // Slave lines do not count: one bend with six slave lines keeps the order that insertion gave
    // it.
    const auto bends =
        std::count_if(m_lines.begin(), m_lines.end(), [](const auto& l) { return !l->IsSlave(); });
    if (bends < 2)
        return;
    // Stable, so lines the comparator ties keep their order.
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [](const auto& a, const auto& b) { return CompareBendLines(b.get(), a.get()) == 1; });
}

std::unique_ptr<CGeneralBend> CBends::Remove(const CGeneralBend* line)
{
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        if (it->get() == line)
        {
            // Ownership passes to the caller, and the entry leaves the list before the line can be
            // destroyed.
            std::unique_ptr<CGeneralBend> out = std::move(*it);
            m_lines.erase(it);
            return out;
        }
    return nullptr;
}

void CBends::DeferDelete(std::unique_ptr<CGeneralBend> line)
{
    // A line can be taken out while one of its own methods is still running; parking it here keeps
    // it alive until RunBendCommand clears the parked lines.
    if (line)
        m_removed.push_back(std::move(line));
}

void CBends::AddSlaveLines(CBend* bend)
{
    const int e = bend->GetExtraLines();
    // Lines are made in pairs on every second step: a count of 0 adds lines -1 and 1, a count of 1
    // adds none, and a count of 2 adds -2 and 2.
    if (e % 2 == 0)
    {
        InsertSorted(std::make_unique<CSlaveBend>(bend, -(e / 2) - 1));
        InsertSorted(std::make_unique<CSlaveBend>(bend, e / 2 + 1));
    }
    bend->ChangeExtraLines(+1);
}

void CBends::RemoveSlaveLines(CBend* bend)
{
    const int e = bend->GetExtraLines();
    // This mirrors AddSlaveLines: a count of 3 takes out the lines numbered 2, a count of 2 only
    // lowers the count, and a count of 1 takes out those numbered 1.
    if (e % 2 == 1)
    {
        const int n = e / 2 + 1;
        for (CGeneralBend* line : Snapshot())
            if (line->IsSlave() && line->IsLineOf(bend, n))
                Remove(line).reset();
    }
    bend->ChangeExtraLines(-1);
}

void CBends::RemoveSlaveLinesOf(const CBend* bend)
{
    // Going backwards keeps the remaining indices valid after an erase. The bound is tested again
    // because a line's destruction may shorten the list further.
    for (size_t i = m_lines.size(); i-- > 0;)
        if (i < m_lines.size() && m_lines[i]->IsLineOf(bend, 0))
        {
            std::unique_ptr<CGeneralBend> line = std::move(m_lines[i]);
            m_lines.erase(m_lines.begin() + std::ptrdiff_t(i));
        }
}

void CBends::RemoveAll()
{
    // The extra lines first, so that no bend that goes takes lines out of
    // the list while it is being emptied.
    std::erase_if(m_lines, [](const auto& l) { return l->IsSlave(); });
    while (!m_lines.empty())
    {
        // The bend is off the list before it is destroyed, so anything its destructor does meets a
        // consistent list.
        std::unique_ptr<CGeneralBend> bend = std::move(m_lines.back());
        m_lines.pop_back();
        bend.reset();
    }
}

void CBends::RemoveFlatLines()
{
    for (;;)
    {
        // The search starts over after each removal, as a bend that goes may take its slave lines
        // along and invalidate the iterators. The sign does not matter: 0.000005 and -0.000005
        // both count as flat, 0.00002 does not.
        auto it = std::find_if(m_lines.begin(), m_lines.end(),
                               [](const auto& l) { return std::fabs(l->GetLineAngle()) < 1e-5; });
        if (it == m_lines.end())
            return;
        std::unique_ptr<CGeneralBend> line = std::move(*it);
        m_lines.erase(it);
        line.reset();
    }
}

int CBends::InvertAll()
{
    for (CGeneralBend* line : Snapshot())
        line->Invert(HasTurnedLine() ? s_invertToggle : 1);
    // The toggle is static, so it alternates between 0 and 1 over the calls of all collections,
    // even when no line used it.
    s_invertToggle = s_invertToggle == 0 ? 1 : 0;
    return 1;
}

void CBends::ActivateAll()
{
    for (CGeneralBend* line : Snapshot())
        line->Activate();
}

void CBends::DeactivateAll()
{
    for (CGeneralBend* line : Snapshot())
        line->Deactivate();
}

int CBends::HasTurnedLine() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](const auto& l) { return l->GetDirection() != 0; })
               ? 1
               : 0;
}

int CBends::OnMouseDown(CView* view, uint32_t flags, int x, int y)
{
    // An earlier line in the list wins when several would take the press.
    for (CGeneralBend* line : Snapshot())
        if (Contains(line) && line->OnMouseDown(view, flags, x, y))
            return 1;
    return 0;
}

void CBends::RenderSelectors(CRenderState& state, CView* view)
{
    for (const auto& line : m_lines)
        line->RenderSelectors(state, view);
}

int CBends::ForwardHandleKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    for (CGeneralBend* line : Snapshot())
        if (Contains(line) && line->OnHandleKey(key, repeat, flags, view))
            return 1;
    return 0;
}

void CBends::ForwardSelectorCommand(CView* view, int code, uint32_t flags)
{
    if (!view)
        return;
    uint32_t& viewFlags = view->GetRenderState().m_viewFlags;
    const uint32_t saved = viewFlags;
    // The lines see edit mode 0x100 alone: 0x230 becomes 0x100, and 0x203 becomes 0x103.
    viewFlags = (viewFlags & ~0x2F0u) | 0x100;
    for (CGeneralBend* line : Snapshot())
        if (Contains(line))
            line->OnSelectorCommand(view, code, flags);
    // The whole flag word is put back, so changes the commands made to it do not last.
    view->GetRenderState().m_viewFlags = saved;
}

void CBends::InvalidateOwner()
{
    if (m_owner)
        m_owner->Invalidate();
}

void CBends::CopyLinesFrom(const CBends& other)
{
    // Copying onto itself would empty the source in the next step.
    if (&other == this)
        return;
    RemoveAll();
    std::map<const CBend*, CBend*> copies;
    for (const auto& line : other.m_lines)
        if (!line->IsSlave())
            copies[static_cast<const CBend*>(line.get())] = nullptr;
    for (const auto& line : other.m_lines)
    {
        if (!line->IsSlave())
        {
            std::unique_ptr<CBend> copy = static_cast<const CBend*>(line.get())->Clone(this);
            copies[static_cast<const CBend*>(line.get())] = copy.get();
            m_lines.push_back(std::move(copy));
        }
        else
            m_lines.push_back(nullptr);
    }
    // Slave lines last, once every bend they may follow has its copy.
    for (size_t i = 0; i < other.m_lines.size(); ++i)
    {
        const CGeneralBend* line = other.m_lines[i].get();
        if (!line->IsSlave())
            continue;
        // A master outside the source list yields null here; its slave line is then not copied,
        // and the placeholder is dropped at the end.
        CBend* master = copies[line->GetMasterBend()];
        if (master)
            m_lines[i] = std::make_unique<CSlaveBend>(master, line->GetLineIndex());
    }
    std::erase_if(m_lines, [](const auto& l) { return !l; });
}

int CBends::RunBendCommand(int code, float value, CView* view, CHole* anchor, CPart* source)
{
    // These codes act on the part as a whole, so a temporary bend that never enters the list
    // carries them out. The answer is 1 whatever the bend itself returned.
    if (code >= 9 && code <= 12)
    {
        auto temporary = std::make_unique<CBend>(this);
        temporary->MakeCurrent();
        temporary->RunBendCommand(code, value, view, anchor, source);
        // The model must not keep the temporary as its current bend once it is destroyed.
        if (CModel* model = temporary->GetModel())
            model->SetCurrentBend(nullptr);
        // The owner is cleared first, so the temporary is no longer tied to this collection when
        // it is destroyed.
        temporary->ClearOwner();
        temporary.reset();
        return 1;
    }
    if (m_lines.empty())
        return 0;
    int answer = 0;
    for (CGeneralBend* line : Snapshot())
        if (Contains(line) && line->RunBendCommand(code, value, view, anchor, nullptr))
        {
            // One line is current: the others would only answer 0.
            answer = 1;
            break;
        }
    // No line's method is running any more, so the parked lines can be freed.
    m_removed.clear();
    return answer;
}
