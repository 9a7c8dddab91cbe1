// A first session with the program, driven as a user drives it: real mouse
// and key events on the catalogue pane and the 3D view of a main window,
// from an empty model to a saved file opened again.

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
#include "tests/support/PartFrames.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // "Perforated Strip, 5½""
constexpr int kNut = PartIndex::C037a;
constexpr int kBolt = PartIndex::C037b; // the default bolt

// The turn about the part's z, degrees.
double TurnOf(CPart* part)
{
    const CFrame m = FrameOf(part);
    return std::atan2(m[1], m[0]) * 180.0 / 3.14159265358979323846;
}

double Wrapped(double degrees)
{
    return std::remainder(degrees, 360.0);
}

struct SPartRecord
{
    int index;
    CFrame matrix;
};

// In the model's order: a file read back keeps it.
std::vector<SPartRecord> Record(const CModel& model)
{
    std::vector<SPartRecord> parts;
    for (CPart* part : PartsOf(model))
        parts.push_back({part->GetCatalogueIndex(), FrameOf(part)});
    return parts;
}

bool SameParts(const std::vector<SPartRecord>& a, const std::vector<SPartRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].index != b[i].index || !SameFrames(a[i].matrix, b[i].matrix))
            return false;
    return true;
}

} // namespace

class CScriptedUseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterAllParts();
    }
    void init() { QVERIFY(m_session.Open()); }
    void cleanup() { m_session.Close(); }

    // Enter in the view runs Add Part: the model, not the view, decides
    // whether it may. An empty model takes the chosen part; a strip alone
    // takes no companion.
    void EnterInTheViewAddsTheChosenPart()
    {
        QVERIFY(ChooseInPane(kStrip));
        CTolvaneView* view = View();
        // A click on empty space takes the focus to the view.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), view);
        QVERIFY(m_session.Frame()->Commands().IsEnabled(Cmd::addPart));
        QTest::keyClick(view, Qt::Key_Return);
        Idle();
        QCOMPARE(Model()->GetPartCount(), size_t(1));
        QCOMPARE(Newest()->GetCatalogueIndex(), kStrip);
        QVERIFY(!m_session.Frame()->Commands().IsEnabled(Cmd::addPart));
        QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Model()->GetPartCount(), size_t(1));
    }

    void ANewModelIsBuiltMovedSavedAndOpenedAgain()
    {
        // A strip from the catalogue pane, added with Enter in its list.
        QAbstractItemView* list = ChooseInPane(kStrip);
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Return);
        Idle();
        QCOMPARE(Model()->GetPartCount(), size_t(1));
        CPart* strip = Newest();
        QCOMPARE(strip->GetCatalogueIndex(), kStrip);

        // A click on one of its holes puts the default bolt through it.
        CTolvaneView* view = View();
        float hole[16];
        strip->GetHole(1)->GetWorldMatrix(hole);
        const std::optional<QPoint> holePoint = At(CTriplet(hole[12], hole[13], hole[14]));
        QVERIFY(holePoint);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, *holePoint);
        Idle();
        QCOMPARE(Model()->GetPartCount(), size_t(2));
        CPart* bolt = Newest();
        QCOMPARE(bolt->GetCatalogueIndex(), kBolt);
        QVERIFY(strip->GetHole(1)->IsOccupiedBy(bolt));
        QVERIFY(Selected(bolt));

        // N adds a nut on the selected bolt.
        QCOMPARE(QApplication::focusWidget(), view); // the click took it
        QTest::keyClick(view, Qt::Key_N);
        Idle();
        QCOMPARE(Model()->GetPartCount(), size_t(3));
        CPart* nut = Newest();
        QCOMPARE(nut->GetCatalogueIndex(), kNut);
        QVERIFY(nut->FindHoleOccupiedBy(bolt, 0));
        QCOMPARE(view->GetRenderState().m_selected.size(), size_t(1));

        // A double-click on the strip shows its arrows. Held by the bolt, a
        // drag of a move arrow across the bolt slides the strip by the play
        // of its hole, however far the mouse goes; bolt and nut stay.
        const std::optional<QPoint> stripPoint = At(StripPoint(strip));
        QVERIFY(stripPoint);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, *stripPoint);
        QVERIFY(Selected(strip));
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, *stripPoint);
        Idle();
        QVERIFY(Selected(strip));
        QVERIFY(strip->HasSelectors());
        QVERIFY(view->GetCurrentUnit());
        const std::vector<SPartRecord> before = Record(*Model());

        int32_t arrowType = -1;
        const std::optional<QPoint> arrowPoint =
            FindHandle(strip, {CSelector::kMoveX, CSelector::kMoveY}, arrowType);
        QVERIFY2(arrowPoint, "no move arrow on screen");
        const QPoint towards = ArrowDirection(strip, arrowType);
        QVERIFY(!towards.isNull());
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, *arrowPoint);
        QCOMPARE(view->GetRenderState().m_handleMode, arrowType + 2);
        QVERIFY(view->HasMouseCapture());
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view, *arrowPoint + towards * step / 4);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, *arrowPoint + towards);
        Idle();
        QVERIFY(!view->HasMouseCapture());
        QVERIFY(m_session.Frame()->ActiveDocument()->IsModified());
        const std::vector<SPartRecord> moved = Record(*Model());
        QCOMPARE(moved.size(), before.size());
        const double play = strip->GetHole(1)->GetRadius() - bolt->GetRadius();
        QVERIFY(play > 1e-3);
        for (size_t i = 0; i < moved.size(); ++i)
        {
            const CFrame& a = before[i].matrix;
            const CFrame& b = moved[i].matrix;
            const double distance = std::hypot(b[12] - a[12], b[13] - a[13], b[14] - a[14]);
            if (moved[i].index == kStrip)
                QVERIFY2(std::fabs(distance - play) < 1e-5, qPrintable(QString::number(distance)));
            else
                QVERIFY(distance < 1e-6);
            // Moved, not turned.
            for (int k = 0; k < 12; ++k)
                QVERIFY(std::fabs(a[k] - b[k]) < 1e-5);
        }

        // The turning arc about the bolt swings the strip round it: the mouse
        // goes 40 degrees round the arc's centre in four moves.
        const std::optional<QPoint> arcPoint = FindHandle(strip, {CSelector::kTurnZ}, arrowType);
        QVERIFY2(arcPoint, "no turning arc on screen");
        float frame[16];
        strip->GetSelectorFrame(view, frame);
        const std::optional<QPoint> centre = At(CTriplet(frame[12], frame[13], frame[14]));
        QVERIFY(centre);
        const double turnBefore = TurnOf(strip);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, *arcPoint);
        QCOMPARE(view->GetRenderState().m_handleMode, CSelector::kTurnZ + 2);
        const QPointF radius = QPointF(*arcPoint - *centre);
        QPoint last = *arcPoint;
        for (int step = 1; step <= 4; ++step)
        {
            const double a = 10.0 * step * 3.14159265358979323846 / 180.0;
            last = *centre + QPointF(radius.x() * std::cos(a) - radius.y() * std::sin(a),
                                     radius.x() * std::sin(a) + radius.y() * std::cos(a))
                                 .toPoint();
            QTest::mouseMove(view, last);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, last);
        Idle();
        const double turned = Wrapped(TurnOf(strip) - turnBefore);
        // Whole pixels: a degree or two either way.
        QVERIFY2(std::fabs(std::fabs(turned) - 40.0) < 3.0, qPrintable(QString::number(turned)));
        QVERIFY(SameFrames(FrameOf(bolt), before[1].matrix) && SameFrames(FrameOf(nut), before[0].matrix));

        // The view's keys step the grabbed handle's motion: numeric pad +
        // turns by the big step the other way round from -, which with Shift
        // turns by the small step.
        QCOMPARE(QApplication::focusWidget(), view);
        double turn = TurnOf(strip);
        QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
        const double plus = Wrapped(TurnOf(strip) - turn);
        QVERIFY2(std::fabs(std::fabs(plus) - 10.0) < 1e-3, qPrintable(QString::number(plus)));
        turn = TurnOf(strip);
        QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
        const double minus = Wrapped(TurnOf(strip) - turn);
        QVERIFY2(std::fabs(minus * 10.0 + plus) < 1e-3, qPrintable(QString::number(minus)));
        Idle();
        const std::vector<SPartRecord> done = Record(*Model());

        // Ctrl+Z takes the four steps back one by one, Ctrl+Y does them again.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(SameParts(Record(*Model()), moved));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(SameParts(Record(*Model()), before));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        Idle();
        QVERIFY(SameParts(Record(*Model()), done));

        // Saved without the file dialog, closed and opened again.
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("First model.mdl"));
        CAppDocument* document = m_session.Frame()->ActiveDocument();
        document->SetSavePathChooser([path](const QString&) { return std::optional<QString>(path); });
        QVERIFY(document->Save());
        QVERIFY(!document->IsModified());
        QCOMPARE(document->Path(), path);
        m_session.Frame()->CloseDocument(document);
        QTRY_VERIFY(m_session.Frame()->Documents().empty());

        CAppDocument* reopened = m_session.Frame()->OpenDocumentFile(path);
        QVERIFY(reopened);
        QVERIFY(reopened->Model());
        const std::vector<SPartRecord> loaded = Record(*reopened->Model());
        QCOMPARE(loaded.size(), done.size());
        for (size_t i = 0; i < loaded.size(); ++i)
        {
            QCOMPARE(loaded[i].index, done[i].index);
            QVERIFY2(SameFrames(loaded[i].matrix, done[i].matrix), qPrintable(QString::number(i)));
        }
        QVERIFY(!reopened->IsModified());

        // The file kept the fastening, and the model read back takes clicks:
        // another hole gets another bolt, and Ctrl+Z takes it out again.
        const std::vector<CPart*> parts = PartsOf(*reopened->Model());
        CPart* loadedStrip = parts[2];
        QVERIFY(loadedStrip->GetHole(1)->IsOccupiedBy(parts[1]));
        QTRY_VERIFY(View() != nullptr && View()->GetModel() == reopened->Model());
        QVERIFY(QTest::qWaitForWindowExposed(View()));
        Idle();
        loadedStrip->GetHole(3)->GetWorldMatrix(hole);
        const std::optional<QPoint> freeHole = At(CTriplet(hole[12], hole[13], hole[14]));
        QVERIFY(freeHole);
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, *freeHole);
        Idle();
        QCOMPARE(reopened->Model()->GetPartCount(), size_t(4));
        QCOMPARE(Newest()->GetCatalogueIndex(), kBolt);
        QVERIFY(loadedStrip->GetHole(3)->IsOccupiedBy(Newest()));
        QVERIFY(reopened->IsModified());
        QCOMPARE(QApplication::focusWidget(), View());
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(SameParts(Record(*reopened->Model()), done));
    }

    // Bending as a user bends: Add Bend shows the new bend's handles on the
    // strip; a drag of its bend arrow bends the strip, the keypad steps it
    // by the steps of the settings; Edit Bending shows the bends' pick
    // spheres, a click on one brings its handles back, another drag bends
    // further. Undo takes the bending back step by step.
    void EditBendingBendsTheStripByItsHandles()
    {
        QAbstractItemView* list = ChooseInPane(kStrip);
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Return);
        Idle();
        auto* strip = dynamic_cast<CBendablePart*>(Newest());
        QVERIFY(strip);
        CTolvaneView* view = View();
        const std::optional<QPoint> stripPoint = At(StripPoint(strip));
        QVERIFY(stripPoint);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, *stripPoint);
        Idle();
        QVERIFY(Selected(strip));
        m_session.Services().profile.SetString(u"Settings", u"BigAngularStep", u"30");
        m_session.Services().profile.SetString(u"Settings", u"SmallAngularStep", u"2.5");
        // Tilted, so that the bend arrow's plane is not seen edge-on.
        view->GetRenderState().m_pendingRotX = -50;
        view->GetRenderState().m_pendingRotZ = 20;
        view->update();
        Idle();

        m_session.Frame()->Commands().Trigger(Cmd::addBend);
        Idle();
        QCOMPARE(strip->GetBends()->GetCount(), 1);
        auto* bend = dynamic_cast<CBend*>(strip->GetBends()->GetAt(0));
        QVERIFY(bend && bend->IsCurrent());
        const int channel = strip->GetSelectorColourChannel();
        const uint32_t bendColour = CBendSelector::ChannelColour(channel, 0xF0);
        QVERIFY2(FindColour(CBendSelector::ChannelColour(channel, 0xE0)), "no move rod on screen");
        QVERIFY2(FindColour(CBendSelector::ChannelColour(channel, 0xD0)), "no turn arrow on screen");
        Shot(QStringLiteral("bend-1-added"));
        std::optional<QPoint> arrow = FindColour(bendColour);
        QVERIFY2(arrow, "no bend arrow on screen");
        float frame[16];
        bend->GetHandleFrame(frame);
        std::optional<QPoint> centre = At(CTriplet(frame[12], frame[13], frame[14]));
        QVERIFY(centre);

        CAppDocument* document = m_session.Frame()->ActiveDocument();
        const size_t stepsBefore = document->Doc().GetUndoStack().GetCount();
        // The two end holes: the bend lifts one of them out of the plane.
        auto ends = [&](CPart* part)
        {
            std::array<float, 6> at{};
            float m[16];
            part->GetHole(0)->GetWorldMatrix(m);
            std::copy(m + 12, m + 15, at.begin());
            part->GetHole(part->GetHoleCount() - 1)->GetWorldMatrix(m);
            std::copy(m + 12, m + 15, at.begin() + 3);
            return at;
        };
        const std::array<float, 6> flat = ends(strip);
        DragRound(*arrow, *centre, 40);
        Shot(QStringLiteral("bend-2-dragged"));
        const double dragged = bend->GetLineAngle();
        QVERIFY2(std::fabs(dragged) > 5, qPrintable(QString::number(dragged)));
        const std::array<float, 6> bent = ends(strip);
        QVERIFY2(std::max(std::fabs(bent[2] - flat[2]), std::fabs(bent[5] - flat[5])) > 0.05,
                 "the ends of the strip stayed flat");
        QVERIFY(document->IsModified());
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), stepsBefore + 1);

        // The keypad steps the grabbed bend arrow by the settings' steps.
        QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY2(std::fabs(bend->GetLineAngle() - (dragged + 30)) < 1e-4,
                 qPrintable(QString::number(bend->GetLineAngle())));
        QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier | Qt::ShiftModifier);
        QVERIFY(std::fabs(bend->GetLineAngle() - (dragged + 27.5)) < 1e-4);
        const double stepped = bend->GetLineAngle();
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), stepsBefore + 3);

        // Edit Bending: the handles give way to a pick sphere per bend.
        m_session.Frame()->Commands().Trigger(Cmd::editBending);
        Idle();
        Shot(QStringLiteral("bend-3-edit-bending"));
        QVERIFY(!FindColour(bendColour));
        const std::optional<QPoint> sphere =
            FindColour(CBendSelector::MarkerColour(channel, uint32_t((bend->GetIndex() + 1) * 8)));
        QVERIFY2(sphere, "no pick sphere on screen");
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, *sphere);
        Idle();
        QCOMPARE(view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask, 0x100u);
        QVERIFY(bend->IsCurrent());
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), stepsBefore + 3);
        arrow = FindColour(bendColour);
        QVERIFY2(arrow, "no bend arrow after picking the bend");
        bend->GetHandleFrame(frame);
        centre = At(CTriplet(frame[12], frame[13], frame[14]));
        QVERIFY(centre);

        DragRound(*arrow, *centre, -40);
        Shot(QStringLiteral("bend-4-dragged-again"));
        const double again = bend->GetLineAngle();
        QVERIFY2(std::fabs(again - stepped) > 5, qPrintable(QString::number(again)));
        QCOMPARE(document->Doc().GetUndoStack().GetCount(), stepsBefore + 4);

        // Undo goes back drag by drag and step by step to the flat strip.
        auto angleNow = [&]
        {
            auto* part = dynamic_cast<CBendablePart*>(Newest());
            return part && part->GetBends()->GetCount() > 0 ? part->GetBends()->GetAt(0)->GetLineAngle()
                                                            : 0.0;
        };
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(std::fabs(angleNow() - stepped) < 1e-4);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY2(std::fabs(angleNow()) < 1e-6, qPrintable(QString::number(angleNow())));
        strip = dynamic_cast<CBendablePart*>(Newest());
        const std::array<float, 6> undone = ends(strip);
        for (size_t k = 0; k < undone.size(); ++k)
            QVERIFY(std::fabs(undone[k] - flat[k]) < 1e-5);
    }

private:
    void Idle() { m_session.Idle(); }

    CTolvaneView* View() const { return m_session.View(); }
    CModel* Model() const { return m_session.Frame()->ActiveDocument()->Model(); }
    CPart* Newest() const { return PartsOf(*Model()).front(); }
    bool Selected(const CPart* part) const { return View()->GetRenderState().IsPartSelected(part) != 0; }

    QAbstractItemView* ChooseInPane(int index) { return m_session.ChooseInPane(index); }

    std::optional<QPoint> At(const CTriplet& point) const { return m_session.At(point); }

    // A point on the strip's face between its third and fourth holes.
    static CTriplet StripPoint(CPart* strip)
    {
        float a[16];
        float b[16];
        strip->GetHole(2)->GetWorldMatrix(a);
        strip->GetHole(3)->GetWorldMatrix(b);
        return CTriplet((a[12] + b[12]) / 2, (a[13] + b[13]) / 2, (a[14] + b[14]) / 2);
    }

    // With TOLVANE_SCREENSHOT_DIR set, the main window as it looks now, to
    // look at by eye.
    void Shot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            m_session.Frame()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::optional<QPoint> FindColour(uint32_t colour) { return m_session.FindColour(colour); }

    // A pixel of one of the part's handles of those types: the arrows are
    // told apart by their colour.
    std::optional<QPoint> FindHandle(CPart* part, std::initializer_list<int32_t> types, int32_t& type)
    {
        for (const CSelectorOwner::SArrow& arrow : CSelectorOwner::kArrows)
        {
            if (std::find(types.begin(), types.end(), arrow.type) == types.end())
                continue;
            bool offered = false;
            for (const auto& selector : part->GetSelectors())
                if (selector->GetType() == arrow.type)
                    offered = true;
            if (!offered)
                continue;
            if (const std::optional<QPoint> point = FindColour(arrow.colour))
            {
                type = arrow.type;
                return point;
            }
        }
        return std::nullopt;
    }

    // Drags from the point round the centre by the angle (degrees, in the
    // window's sense), in steps of ten.
    QPoint DragRound(const QPoint& from, const QPointF& centre, double degrees)
    {
        CTolvaneView* view = View();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        const QPointF radius = QPointF(from) - centre;
        QPoint last = from;
        const int steps = int(std::ceil(std::fabs(degrees) / 10.0));
        for (int step = 1; step <= steps; ++step)
        {
            const double a = degrees * step / steps * 3.14159265358979323846 / 180.0;
            last = (centre + QPointF(radius.x() * std::cos(a) - radius.y() * std::sin(a),
                                     radius.x() * std::sin(a) + radius.y() * std::cos(a)))
                       .toPoint();
            QTest::mouseMove(view, last);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, last);
        Idle();
        return last;
    }

    // Forty pixels along the arrow's axis on screen.
    QPoint ArrowDirection(CPart* part, int32_t type)
    {
        float frame[16];
        part->GetSelectorFrame(View(), frame);
        const int axis = type == CSelector::kMoveX ? 0 : 1;
        const CTriplet origin(frame[12], frame[13], frame[14]);
        const CTriplet tip(frame[12] + frame[4 * axis], frame[13] + frame[4 * axis + 1],
                           frame[14] + frame[4 * axis + 2]);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!View()->ProjectToWindow(origin, x0, y0) || !View()->ProjectToWindow(tip, x1, y1))
            return {};
        const double length = std::hypot(x1 - x0, y1 - y0);
        if (length < 1)
            return {};
        const double ratio = View()->devicePixelRatioF();
        return QPoint(int(std::lround(40 * (x1 - x0) / length / ratio)),
                      int(std::lround(40 * (y1 - y0) / length / ratio)));
    }

    CMainWindowSession m_session;
};

TOLVANE_QTEST_MAIN(CScriptedUseTest)
#include "ScriptedUseTest.moc"
