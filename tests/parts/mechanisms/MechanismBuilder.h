#pragma once

// Builds a small mechanism the way a user builds it in the view: parts from
// the catalogue added onto the selection, holes clicked with a rod or bolt
// chosen in the Parts pane, nuts added, units defined as the Unit dialog
// defines them, links and engagements made, a motion row set going; then
// runs the model's timer tick by tick, saves and opens the document again.
// The parts it is told to watch are followed in world terms: how far each
// turned about a fixed world axis (seen from the tip of that axis,
// anticlockwise positive), and where its origin went.

#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CModel;
class CPart;
class CUnit;

using SVector = std::array<double, 3>;

class CMechanism
{
public:
    explicit CMechanism(uint32_t seed = 39);
    ~CMechanism();
    CMechanism(const CMechanism&) = delete;
    CMechanism& operator=(const CMechanism&) = delete;

    CModel* Model() const;
    CDocJoinView* View() const { return m_view.get(); }
    CTolvaneDoc& Document() const { return *m_doc; }

    // ---- building ----
    // Selects the part (nothing when null) and adds a part of the index from
    // the catalogue onto it; the new part of that index, or null when the
    // model refused it.
    CPart* Add(int index, CPart* onto = nullptr);
    // With `selected` selected (nothing when null) and the kind chosen in the
    // Parts pane, a click on the hole; what occupies the hole afterwards.
    CPart* ClickHole(CPart* owner, int hole, int chosenKind, CPart* selected = nullptr);
    // The same click where several holes lie one over another: the view
    // hands the model every hole under the cursor, nearest first.
    CPart* ClickHoles(const std::vector<std::pair<CPart*, int>>& stack, int chosenKind,
                      CPart* selected = nullptr);
    // The nut command on the selected screw; the new nut or null.
    CPart* AddNut(CPart* screw);
    // The selected part moved or turned by the keys' moves of the view.
    bool Slide(CPart* part, int axis, double distance);
    bool Turn(CPart* part, double degrees, int axis);
    // A drag of one of the part's arrows, as the view passes it on: the Move
    // command on the part alone, then its unit moved (kind 0 along, 1 about
    // the axis of the arrows' frame), and the arrows put away.
    bool Drag(CPart* part, int kind, double amount, int axis = 2);
    // The Move command on the part alone: the arrows it offers (bit n for
    // arrow n: along x, y, z, then about x, y, z of the arrows' frame) and
    // the world axis of that frame's z; then the arrows are put away.
    int Arrows(CPart* part, SVector* zAxis = nullptr);
    // Slides the part along its rod by the view's Alt keys until its point at `along`
    // on its own axis meets the plane through `target` across the axis.
    bool SlideTo(CPart* part, double along, const SVector& target);
    // A named unit as the Unit dialog makes it: each part selected in turn
    // and entered as a master, a stop (through the part, as the dialog
    // does) or the pivot; the arrows offered.
    CUnit* DefineUnit(const std::u16string& name, std::initializer_list<CPart*> masters,
                      std::initializer_list<CPart*> stops, CPart* pivot, int32_t arrows = 36);
    // The Link dialog with its first box ticked: the follower moves with the master.
    void Link(CPart* master, CPart* follower);
    // The Engage command on the two parts, the dialog closed with OK as it shows.
    bool Engage(CPart* first, CPart* second);
    // The motion panel: the row drives the unit at the speed, released, the
    // model's pause released too.
    void Drive(CUnit* unit, float speed, int row = 0);

    // ---- watching and running ----
    // Follows the part from now on, its turn measured about the world axis.
    void Watch(const std::string& name, CPart* part, const SVector& axis);
    CPart* Part(const std::string& name) const;
    // The model's timer, tick by tick; false at the first tick that moved nothing.
    bool Run(int ticks);
    // Degrees turned about the watched axis since watching began, unwrapped
    // tick by tick.
    double Turned(const std::string& name) const;
    // How far the part's frame turned about any other axis since watching
    // began, degrees: 0 for a part that turned about the watched axis only.
    double Tilted(const std::string& name) const;
    // The world point that stood at `local` of the part when watching
    // began: where it is now, and how far it went.
    SVector Where(const std::string& name, const SVector& local) const;
    double Went(const std::string& name, const SVector& local) const;
    // Saves the document, opens the file in a new document with a view of
    // its own, and watches the same parts there (of the same kind, where
    // they were). A loaded model starts paused; the pause is released
    // as the user would.
    bool SaveAndReopen();

private:
    struct SWatched
    {
        int index = -1;
        CPart* part = nullptr;
        SVector axis{};
        std::array<float, 16> start{};
        std::array<float, 16> last{};
        double turned = 0;
    };
    void Follow();

    SMemoryServices m_services;
    CTempFolder m_folder{"mechanism"};
    std::unique_ptr<CTolvaneDoc> m_doc;
    std::unique_ptr<CDocJoinView> m_view;
    std::map<std::string, SWatched> m_watched;
    int m_saves = 0;
};

inline SVector Minus(const SVector& a, const SVector& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline SVector Plus(const SVector& a, const SVector& b, double k = 1)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}
inline double Dot(const SVector& a, const SVector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline SVector Cross(const SVector& a, const SVector& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Length(const SVector& v)
{
    return std::sqrt(Dot(v, v));
}
inline SVector Unit(const SVector& v)
{
    const double l = Length(v);
    return {v[0] / l, v[1] / l, v[2] / l};
}
// The part of v across the unit axis.
inline SVector Across(const SVector& v, const SVector& axis)
{
    return Plus(v, axis, -Dot(v, axis));
}
// The distance of a point from the line through `on` along the unit axis.
inline double FromAxis(const SVector& point, const SVector& on, const SVector& axis)
{
    return Length(Across(Minus(point, on), axis));
}

// The model's parts and, within composites, their pieces.
std::vector<CPart*> PartsAndPieces(const CModel& model);

// The world axis of a part's local z (where a rod, gear or pulley points).
SVector AxisOf(CPart* part);
// The world position of the part's origin.
SVector OriginOf(CPart* part);
// The world position of a hole's centre.
SVector HoleCentre(CPart* part, int hole);
double Distance(const SVector& a, const SVector& b);
