// Bending a strip in the 3D view as a user does it: the bend commands of the
// Part menu from every edit mode, and the handles of a new bend dragged with
// the mouse, stepped with the keypad, dragged with Ctrl, undone and redone.
// The strip is checked where it shows: which end moved, and about which
// line by how much.

#include "AppTestMain.h"
#include "MainWindowSession.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Bend.h"
#include "framework/BendSelector.h"
#include "framework/BendablePart.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "generated/PartIndices.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/UndoStack.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QImage>
#include <QMouseEvent>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // "Perforated Strip, 5½""

CTriplet Minus(const CTriplet& a, const CTriplet& b)
{
    return CTriplet(a.x - b.x, a.y - b.y, a.z - b.z);
}

double Dot(const CTriplet& a, const CTriplet& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

CTriplet Cross(const CTriplet& a, const CTriplet& b)
{
    return CTriplet(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double Length(const CTriplet& a)
{
    return std::sqrt(Dot(a, a));
}

// A bend line in the world: a point on it and its unit direction.
struct SLine
{
    CTriplet point;
    CTriplet direction;
};

// The turn (degrees, right-handed about the line) that takes the point
// before to the point after; nullopt when the move is no turn about the line
// (its distance from the line or its place along it changed).
std::optional<double> TurnAbout(const SLine& line, const CTriplet& before, const CTriplet& after)
{
    const CTriplet a = Minus(before, line.point);
    const CTriplet b = Minus(after, line.point);
    const double alongA = Dot(a, line.direction);
    const double alongB = Dot(b, line.direction);
    const CTriplet d = line.direction;
    const CTriplet ra(a.x - alongA * d.x, a.y - alongA * d.y, a.z - alongA * d.z);
    const CTriplet rb(b.x - alongB * d.x, b.y - alongB * d.y, b.z - alongB * d.z);
    if (std::fabs(alongA - alongB) > 1e-3 || std::fabs(Length(ra) - Length(rb)) > 1e-3)
        return std::nullopt;
    return std::atan2(Dot(Cross(ra, rb), d), Dot(ra, rb)) * 180 / std::numbers::pi;
}

double Wrapped(double degrees)
{
    return std::remainder(degrees, 360.0);
}

} // namespace

class CBendingViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterAllParts();
    }
    void init()
    {
        QVERIFY(m_session.Open());
        m_session.Services().profile.SetString(u"Settings", u"BigAngularStep", u"30");
        m_session.Services().profile.SetString(u"Settings", u"SmallAngularStep", u"2.5");
    }
    void cleanup() { m_session.Close(); }

    // Reset Bending and Flatten straighten the strip from whichever edit
    // mode the view is in, and leave it in Add Bend mode alone; Undo brings
    // the bend back. Invert Bending inverts from every mode and leaves the
    // mode as it was.
    void TheWholePartCommandsActFromEveryEditMode_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<uint32_t>("mode");
        const struct
        {
            const char* name;
            int command;
        } commands[] = {
            {"reset", Cmd::resetBending}, {"flatten", Cmd::flatten}, {"invert", Cmd::invertBending}};
        for (const auto& command : commands)
            for (uint32_t mode : {0x0u, 0x20u, 0x50u, 0x80u, 0xB0u, 0x100u, 0x200u})
                QTest::addRow("%s from 0x%x", command.name, mode) << command.command << mode;
    }
    void TheWholePartCommandsActFromEveryEditMode()
    {
        QFETCH(int, command);
        QFETCH(uint32_t, mode);
        CBendablePart* strip = AddSelectedStrip();
        QVERIFY(strip);
        const std::array<CTriplet, 2> flat = Ends(strip);
        CTolvaneView* view = View();
        m_session.Frame()->Commands().Trigger(Cmd::addBend);
        QVERIFY(Model()->RunBendCommand(1, 30.0f, view));
        Idle();
        const std::array<CTriplet, 2> bent = Ends(strip);
        QVERIFY(Length(Minus(bent[1], flat[1])) + Length(Minus(bent[0], flat[0])) > 0.5);

        if (mode == 0x20)
            m_session.Frame()->Commands().Trigger(Cmd::editBending);
        else
            view->SetEditMode(mode);
        Idle();
        QCOMPARE(view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, mode);
        CAppDocument* document = m_session.Frame()->ActiveDocument();
        const size_t steps = document->Doc().GetUndoStack().GetCount();
        QVERIFY(m_session.Frame()->Commands().IsEnabled(command));
        m_session.Frame()->Commands().Trigger(command);
        Idle();
        strip = dynamic_cast<CBendablePart*>(Newest());
        QVERIFY(strip);
        const std::array<CTriplet, 2> after = Ends(strip);
        if (command == Cmd::invertBending)
        {
            // The bend now goes the other way: the far end mirrored through
            // the strip's plane, the mode as it was.
            QCOMPARE(strip->GetBends()->GetCount(), 1);
            QVERIFY2(std::fabs(strip->GetBends()->GetAt(0)->GetLineAngle() + 30) < 1e-4,
                     qPrintable(QString::number(strip->GetBends()->GetAt(0)->GetLineAngle())));
            QCOMPARE(view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, mode);
            QVERIFY(document->IsModified());
            return;
        }
        QCOMPARE(strip->GetBends()->GetCount(), 0);
        for (size_t i = 0; i < 2; ++i)
            QVERIFY2(Length(Minus(after[i], flat[i])) < 1e-4, "the strip is still bent");
        QCOMPARE(view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0x100u);
        QVERIFY(document->IsModified());
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), steps + 1);

        m_session.Frame()->Commands().Trigger(Cmd::editUndo);
        Idle();
        strip = dynamic_cast<CBendablePart*>(Newest());
        QCOMPARE(strip->GetBends()->GetCount(), 1);
        const std::array<CTriplet, 2> undone = Ends(strip);
        for (size_t i = 0; i < 2; ++i)
            QVERIFY(Length(Minus(undone[i], bent[i])) < 1e-4);
    }

    // Add Bend, then the bend arrow dragged twice, the keypad on the grabbed
    // arrow, a Ctrl drag away from the handles, and Undo and Redo of each:
    // every time the strip's far end turns about the bend line by the bend's
    // angle and the near end stays.
    void ABendIsDraggedSteppedAndUndoneAsAUserDoesIt()
    {
        CBendablePart* strip = AddSelectedStrip();
        QVERIFY(strip);
        CTolvaneView* view = View();
        // Tilted, so that the bend arrow's plane is not seen edge-on.
        view->GetRenderState().m_pendingRotX = -50;
        view->GetRenderState().m_pendingRotZ = 20;
        view->update();
        Idle();
        // The strip first slid along by its own arrow, as a user places it:
        // the keypad then steps along that arrow while no bend is edited.
        const std::optional<QPoint> onStrip = At(StripPoint(strip));
        QVERIFY(onStrip);
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, *onStrip);
        Idle();
        std::optional<QPoint> slide;
        for (int32_t type : {CSelector::kMoveX, CSelector::kMoveY})
            if (!slide)
                slide = FindColour(CSelectorOwner::kArrows[type].colour);
        QVERIFY2(slide, "no arrow on the strip");
        const std::array<CTriplet, 2> placed = Ends(strip);
        Drag({*slide, *slide + QPoint(10, 0), *slide + QPoint(40, 0)}, Qt::NoModifier);
        QVERIFY(Length(Minus(Ends(strip)[0], placed[0])) > 0.1);
        const std::array<CTriplet, 2> flat = Ends(strip);

        m_session.Frame()->Commands().Trigger(Cmd::addBend);
        Idle();
        QCOMPARE(strip->GetBends()->GetCount(), 1);
        auto* bend = dynamic_cast<CBend*>(strip->GetBends()->GetAt(0));
        QVERIFY(bend && bend->IsCurrent());
        float frame[16];
        bend->GetHandleFrame(frame);
        const SLine line{CTriplet(frame[12], frame[13], frame[14]), CTriplet(frame[4], frame[5], frame[6])};
        QVERIFY(std::fabs(Length(line.direction) - 1) < 1e-4);
        const uint32_t arrowColour = CBendSelector::ChannelColour(strip->GetSelectorColourChannel(), 0xF0);
        CAppDocument* document = m_session.Frame()->ActiveDocument();
        const size_t steps = document->Doc().GetUndoStack().GetCount();

        // Which end stays and which way the far end turns for a positive
        // angle, fixed by the first drag and held by everything after.
        int farEnd = -1;
        double sense = 0;
        std::vector<double> angles{0.0};
        auto checkBent = [&](const char* when)
        {
            auto* part = dynamic_cast<CBendablePart*>(Newest());
            QVERIFY2(part, when);
            const double angle = part->HasBends() ? part->GetBends()->GetAt(0)->GetLineAngle() : 0.0;
            const std::array<CTriplet, 2> now = Ends(part);
            if (farEnd < 0)
                farEnd = Length(Minus(now[0], flat[0])) > Length(Minus(now[1], flat[1])) ? 0 : 1;
            QVERIFY2(Length(Minus(now[size_t(1 - farEnd)], flat[size_t(1 - farEnd)])) < 1e-4, when);
            const std::optional<double> turn = TurnAbout(line, flat[size_t(farEnd)], now[size_t(farEnd)]);
            QVERIFY2(turn, when);
            if (sense == 0 && std::fabs(angle) > 1)
                sense = (*turn > 0) == (angle > 0) ? 1 : -1;
            QVERIFY2(std::fabs(Wrapped(*turn - sense * angle)) < 0.05,
                     qPrintable(QStringLiteral("%1: the end turned by %2 for a bend of %3")
                                    .arg(QLatin1String(when))
                                    .arg(*turn)
                                    .arg(angle)));
        };

        // Two drags on the arrow, each from where it shows now.
        for (double degrees : {40.0, 30.0})
        {
            std::optional<QPoint> arrow = FindColour(arrowColour);
            QVERIFY2(arrow, "no bend arrow on screen");
            bend = dynamic_cast<CBend*>(strip->GetBends()->GetAt(0));
            bend->GetHandleFrame(frame);
            const std::optional<QPoint> centre = At(CTriplet(frame[12], frame[13], frame[14]));
            QVERIFY(centre);
            DragRound(*arrow, *centre, degrees, Qt::NoModifier);
            const double angle = bend->GetLineAngle();
            QVERIFY2(std::fabs(angle - angles.back()) > 5,
                     qPrintable(QStringLiteral("a drag of %1 degrees bent from %2 to %3")
                                    .arg(degrees)
                                    .arg(angles.back())
                                    .arg(angle)));
            angles.push_back(angle);
            checkBent("after a drag");
        }

        // The keypad steps the grabbed arrow's bend, not the part.
        float partBefore[16];
        strip->GetMatrix(partBefore);
        QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
        Idle();
        QVERIFY2(std::fabs(bend->GetLineAngle() - (angles.back() + 30)) < 1e-3,
                 qPrintable(QString::number(bend->GetLineAngle())));
        QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
        Idle();
        QVERIFY(std::fabs(bend->GetLineAngle() - (angles.back() + 27.5)) < 1e-3);
        float partAfter[16];
        strip->GetMatrix(partAfter);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(partAfter[i], partBefore[i]);
        angles.push_back(angles.back() + 30);
        angles.push_back(bend->GetLineAngle());
        checkBent("after the keypad");

        // Ctrl and a drag away from every handle bend the last grabbed arrow.
        bend->GetHandleFrame(frame);
        const std::optional<QPoint> centre = At(CTriplet(frame[12], frame[13], frame[14]));
        QVERIFY(centre);
        const QPoint away = *centre + QPoint(0, 150);
        DragRound(away, *centre, -35, Qt::ControlModifier);
        QVERIFY2(std::fabs(bend->GetLineAngle() - angles.back()) > 5,
                 qPrintable(QString::number(bend->GetLineAngle())));
        angles.push_back(bend->GetLineAngle());
        checkBent("after a Ctrl drag");
        // Two drags, two keypad steps and the Ctrl drag: a step each.
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), steps + 5);

        // Undo goes back through every angle to the flat strip, Redo forward.
        for (size_t i = angles.size() - 1; i > 0; --i)
        {
            m_session.Frame()->Commands().Trigger(Cmd::editUndo);
            Idle();
            auto* part = dynamic_cast<CBendablePart*>(Newest());
            QVERIFY(part && part->HasBends());
            QVERIFY2(std::fabs(part->GetBends()->GetAt(0)->GetLineAngle() - angles[i - 1]) < 1e-3,
                     qPrintable(QString::number(part->GetBends()->GetAt(0)->GetLineAngle())));
            checkBent("after Undo");
        }
        for (size_t i = 1; i < angles.size(); ++i)
        {
            m_session.Frame()->Commands().Trigger(Cmd::editRedo);
            Idle();
            auto* part = dynamic_cast<CBendablePart*>(Newest());
            QVERIFY(part && part->HasBends());
            QVERIFY(std::fabs(part->GetBends()->GetAt(0)->GetLineAngle() - angles[i]) < 1e-3);
            checkBent("after Redo");
        }
    }

private:
    void Idle() { m_session.Idle(); }

    CTolvaneView* View() const { return m_session.View(); }
    CModel* Model() const { return m_session.Frame()->ActiveDocument()->Model(); }
    CPart* Newest() const
    {
        return Model()->GetParts().empty() ? nullptr : Model()->GetParts().front().get();
    }

    // A strip from the catalogue pane, selected by a click on it.
    CBendablePart* AddSelectedStrip()
    {
        QAbstractItemView* list = m_session.ChooseInPane(kStrip, false);
        if (!list)
            return nullptr;
        QTest::keyClick(list, Qt::Key_Return);
        Idle();
        auto* strip = dynamic_cast<CBendablePart*>(Newest());
        if (!strip)
            return nullptr;
        const std::optional<QPoint> point = At(StripPoint(strip));
        if (!point)
            return nullptr;
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, *point);
        Idle();
        return View()->GetRenderState().IsPartSelected(strip) ? strip : nullptr;
    }

    // A point on the strip's face between its third and fourth holes.
    static CTriplet StripPoint(CPart* strip)
    {
        float a[16];
        float b[16];
        strip->GetHole(2)->GetWorldMatrix(a);
        strip->GetHole(3)->GetWorldMatrix(b);
        return CTriplet((a[12] + b[12]) / 2, (a[13] + b[13]) / 2, (a[14] + b[14]) / 2);
    }

    // The strip's two end holes in the world.
    static std::array<CTriplet, 2> Ends(CPart* part)
    {
        float m[16];
        part->GetHole(0)->GetWorldMatrix(m);
        const CTriplet first(m[12], m[13], m[14]);
        part->GetHole(part->GetHoleCount() - 1)->GetWorldMatrix(m);
        return {first, CTriplet(m[12], m[13], m[14])};
    }

    std::optional<QPoint> At(const CTriplet& point) const { return m_session.At(point); }

    std::optional<QPoint> FindColour(uint32_t colour) { return m_session.FindColour(colour); }

    // A left-button press at the first point, moves to the others and the
    // release at the last, with the modifiers held throughout.
    void Drag(const std::vector<QPoint>& points, Qt::KeyboardModifiers modifiers)
    {
        CTolvaneView* view = View();
        auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
        {
            QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, buttons, modifiers);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
        for (size_t i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points[i], Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
        Idle();
    }

    // A drag from the point round the centre by the angle (degrees, in the
    // window's sense), in steps of ten.
    void DragRound(const QPoint& from, const QPointF& centre, double degrees, Qt::KeyboardModifiers modifiers)
    {
        std::vector<QPoint> points{from};
        const QPointF radius = QPointF(from) - centre;
        const int count = int(std::ceil(std::fabs(degrees) / 10.0));
        for (int step = 1; step <= count; ++step)
        {
            const double a = degrees * step / count * std::numbers::pi / 180.0;
            points.push_back((centre + QPointF(radius.x() * std::cos(a) - radius.y() * std::sin(a),
                                               radius.x() * std::sin(a) + radius.y() * std::cos(a)))
                                 .toPoint());
        }
        Drag(points, modifiers);
    }

    CMainWindowSession m_session;
};

TOLVANE_QTEST_MAIN(CBendingViewTest)
#include "BendingViewTest.moc"
