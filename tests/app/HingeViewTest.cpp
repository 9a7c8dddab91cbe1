// Opening a hinge as a user does, in the 3D view of a main window: a click
// on one leaf picks that leaf alone, a double-click shows its arrows about
// the pin, the turning arc and the keypad swing the leaf round the pin while
// the pin and the other leaf stay, and Undo takes each turn back.

#include "AppTestMain.h"
#include "MainWindowSession.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "generated/PartIndices.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/PartFrames.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QImage>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace
{

constexpr int kHingedPlate = PartIndex::C198;

struct SVec
{
    double x, y, z;
};

SVec Origin(const CFrame& m)
{
    return {m[12], m[13], m[14]};
}

SVec Minus(SVec a, SVec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Dot(SVec a, SVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

SVec Cross(SVec a, SVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

class CHingeViewTest : public QObject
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

    void ALeafIsOpenedAboutThePin()
    {
        QAbstractItemView* list = ChooseInPane(kHingedPlate);
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Return);
        Idle();
        auto* hinge = dynamic_cast<CCompositePart*>(Newest());
        QVERIFY(hinge && hinge->GetCatalogueIndex() == kHingedPlate);
        CPart* leaf = hinge->GetSubParts().at(0).get();
        CPart* other = hinge->GetSubParts().at(1).get();
        CPart* pin = hinge->GetSubParts().at(2).get();
        m_session.Services().profile.SetString(u"Settings", u"BigAngularStep", u"30");
        CTolvaneView* view = View();
        // Seen at a slant along the pin, so that its turning arc shows open.
        view->GetRenderState().m_pendingRotX = -60;
        view->GetRenderState().m_pendingRotZ = 30;
        view->update();
        Idle();

        // A click on the first leaf's face picks that leaf alone.
        const std::optional<QPoint> leafPoint = At(LeafPoint(leaf));
        QVERIFY(leafPoint);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, *leafPoint);
        Idle();
        const CRenderState& state = view->GetRenderState();
        QVERIFY(leaf->IsSelected(&state));
        QVERIFY(!other->IsSelected(&state));
        QVERIFY(!pin->IsSelected(&state));
        QCOMPARE(Model()->GetFirstSelected(view), leaf);

        // A double-click shows the leaf's arrows about its knuckle on the pin.
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, *leafPoint);
        Idle();
        QVERIFY(leaf->HasSelectors());
        QCOMPARE(view->GetPivotHole(), leaf->GetHole(0));
        for (const auto& selector : leaf->GetSelectors())
        {
            const int32_t type = selector->GetType();
            const bool kept =
                type == CSelector::kMoveX || type == CSelector::kMoveY || type == CSelector::kTurnZ;
            QCOMPARE(selector->IsEnabled() != 0, kept);
        }

        const CFrame knuckle = HoleFrame(leaf, 0);
        const SVec axis{knuckle[8], knuckle[9], knuckle[10]};
        const int far = int(leaf->GetHoles().size()) - 1;
        const SVec farStart = Origin(HoleFrame(leaf, far));
        const CFrame leafStart = FrameOf(leaf);
        const CFrame otherStart = FrameOf(other);
        const CFrame pinStart = FrameOf(pin);
        // How far the leaf has turned about the pin, degrees, and how far it
        // has gone along it.
        auto turned = [&]
        {
            const SVec from = Minus(farStart, Origin(knuckle));
            const SVec to = Minus(Origin(HoleFrame(leaf, far)), Origin(knuckle));
            return std::atan2(Dot(Cross(from, to), axis), Dot(from, to) - Dot(from, axis) * Dot(to, axis)) *
                   180.0 / std::numbers::pi;
        };
        auto along = [&] { return Dot(Minus(Origin(HoleFrame(leaf, far)), farStart), axis); };
        auto othersStayed = [&]
        {
            // The knuckle turns about its own axis, where it was.
            const CFrame now = HoleFrame(leaf, 0);
            const SVec moved = Minus(Origin(now), Origin(knuckle));
            return SameFrames(FrameOf(other), otherStart) && SameFrames(FrameOf(pin), pinStart) &&
                   Dot(moved, moved) < 1e-8 && Dot(SVec{now[8], now[9], now[10]}, axis) > 1 - 1e-6;
        };

        // The turning arc, dragged 40 degrees round its centre.
        const std::optional<QPoint> arc = FindColour(TurnArcColour());
        QVERIFY2(arc, "no turning arc on screen");
        float frame[16];
        leaf->GetSelectorFrame(view, frame);
        const std::optional<QPoint> centre = At(CTriplet(frame[12], frame[13], frame[14]));
        QVERIFY(centre);
        CAppDocument* document = m_session.Frame()->ActiveDocument();
        DragRound(*arc, *centre, 40);
        const double dragged = turned();
        QVERIFY2(std::fabs(dragged) > 5, qPrintable(QString::number(dragged)));
        QVERIFY(std::fabs(along()) < 1e-4);
        QVERIFY(othersStayed());
        QVERIFY(document->IsModified());
        const CFrame leafDragged = FrameOf(leaf);

        // The keypad steps the grabbed arc by the big step.
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
        Idle();
        const double stepped = turned();
        QVERIFY2(std::fabs(std::fabs(stepped - dragged) - 30.0) < 1e-3, qPrintable(QString::number(stepped)));
        QVERIFY(std::fabs(along()) < 1e-4);
        QVERIFY(othersStayed());

        // Undo takes the step back, then the drag.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(SameFrames(FrameOf(SubPart(0)), leafDragged));
        QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
        Idle();
        QVERIFY(SameFrames(FrameOf(SubPart(0)), leafStart));
        QVERIFY(SameFrames(FrameOf(SubPart(1)), otherStart));
        QVERIFY(SameFrames(FrameOf(SubPart(2)), pinStart));
    }

private:
    void Idle() { m_session.Idle(); }

    CTolvaneView* View() const { return m_session.View(); }
    CModel* Model() const { return m_session.Frame()->ActiveDocument()->Model(); }
    CPart* Newest() const { return Model()->GetParts().front().get(); }
    // A piece of the hinge as the model holds it now (an undo rebuilds it).
    CPart* SubPart(size_t i) const
    {
        auto* hinge = dynamic_cast<CCompositePart*>(Newest());
        return hinge ? hinge->GetSubParts().at(i).get() : nullptr;
    }

    static uint32_t TurnArcColour()
    {
        for (const CSelectorOwner::SArrow& arrow : CSelectorOwner::kArrows)
            if (arrow.type == CSelector::kTurnZ)
                return arrow.colour;
        return 0;
    }

    QAbstractItemView* ChooseInPane(int index) { return m_session.ChooseInPane(index); }

    std::optional<QPoint> At(const CTriplet& point) const { return m_session.At(point); }

    // A point on the leaf's face, between two of its holes away from the pin.
    static CTriplet LeafPoint(CPart* leaf)
    {
        const CFrame a = HoleFrame(leaf, 1);
        const CFrame b = HoleFrame(leaf, 2);
        return CTriplet((a[12] + b[12]) / 2, (a[13] + b[13]) / 2, (a[14] + b[14]) / 2);
    }

    std::optional<QPoint> FindColour(uint32_t colour) { return m_session.FindColour(colour); }

    void DragRound(const QPoint& from, const QPointF& centre, double degrees)
    {
        CTolvaneView* view = View();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        const QPointF radius = QPointF(from) - centre;
        QPoint last = from;
        const int steps = int(std::ceil(std::fabs(degrees) / 10.0));
        for (int step = 1; step <= steps; ++step)
        {
            const double a = degrees * step / steps * std::numbers::pi / 180.0;
            last = (centre + QPointF(radius.x() * std::cos(a) - radius.y() * std::sin(a),
                                     radius.x() * std::sin(a) + radius.y() * std::cos(a)))
                       .toPoint();
            QTest::mouseMove(view, last);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, last);
        Idle();
    }

    CMainWindowSession m_session;
};

TOLVANE_QTEST_MAIN(CHingeViewTest)
#include "HingeViewTest.moc"
