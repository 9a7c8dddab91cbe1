// Opening a hinge as a user does, in the 3D view of a main window: a click
// on one leaf picks that leaf alone, a double-click shows its arrows about
// the pin, the turning arc and the keypad swing the leaf round the pin while
// the pin and the other leaf stay, and Undo takes each turn back.

#include "AppTestMain.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/CompositePart.h"
#include "framework/CoreClasses.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QImage>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace
{

constexpr int kHingedPlate = 671; // 198
constexpr double kPi = 3.14159265358979323846;

using CFrame = std::array<float, 16>;

CFrame FrameOf(CPart* part)
{
    CFrame m;
    part->GetMatrix(m.data());
    return m;
}

CFrame HoleFrameOf(CPart* part, int hole)
{
    CFrame m;
    part->GetHole(hole)->GetWorldMatrix(m.data());
    return m;
}

bool SameFrames(const CFrame& a, const CFrame& b, double tolerance = 1e-5)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(double(a[i]) - double(b[i])) > tolerance)
            return false;
    return true;
}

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
    void init()
    {
        m_services = std::make_unique<SMemoryServices>();
        m_services->Install();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_frame->resize(1000, 760);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        QVERIFY(m_frame->NewDocument());
        QTRY_VERIFY(View() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(View()));
        Idle();
    }
    void cleanup()
    {
        m_frame.reset();
        InstallServices({});
        m_services.reset();
    }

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
        m_services->profile.SetString(u"Settings", u"BigAngularStep", u"30");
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

        const CFrame knuckle = HoleFrameOf(leaf, 0);
        const SVec axis{knuckle[8], knuckle[9], knuckle[10]};
        const int far = int(leaf->GetHoles().size()) - 1;
        const SVec farStart = Origin(HoleFrameOf(leaf, far));
        const CFrame leafStart = FrameOf(leaf);
        const CFrame otherStart = FrameOf(other);
        const CFrame pinStart = FrameOf(pin);
        // How far the leaf has turned about the pin, degrees, and how far it
        // has gone along it.
        auto turned = [&]
        {
            const SVec from = Minus(farStart, Origin(knuckle));
            const SVec to = Minus(Origin(HoleFrameOf(leaf, far)), Origin(knuckle));
            return std::atan2(Dot(Cross(from, to), axis), Dot(from, to) - Dot(from, axis) * Dot(to, axis)) *
                   180.0 / kPi;
        };
        auto along = [&] { return Dot(Minus(Origin(HoleFrameOf(leaf, far)), farStart), axis); };
        auto othersStayed = [&]
        {
            // The knuckle turns about its own axis, where it was.
            const CFrame now = HoleFrameOf(leaf, 0);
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
        CAppDocument* document = m_frame->ActiveDocument();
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
    void Idle()
    {
        QCoreApplication::processEvents();
        m_frame->OnIdleUpdate();
        QCoreApplication::processEvents();
    }

    CTolvaneView* View() const { return dynamic_cast<CTolvaneView*>(m_frame->FindActiveView()); }
    CModel* Model() const { return m_frame->ActiveDocument()->Model(); }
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

    QAbstractItemView* ChooseInPane(int index)
    {
        CResizableDlgBar* pane = m_frame->PartsPane();
        if (m_frame->PartsBar()->isHidden())
            m_frame->PartsBar()->show();
        Idle();
        QAbstractItemView* list = pane->CurrentListView();
        const int row = pane->RowOfIndex(index);
        if (!list || row < 0)
            return nullptr;
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        QCoreApplication::processEvents();
        const QRect rect = list->visualRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        Idle();
        if (m_frame->GetChosenPartKind() != index || QApplication::focusWidget() != list)
            return nullptr;
        return list;
    }

    std::optional<QPoint> At(const CTriplet& point) const
    {
        double x = 0, y = 0;
        if (!View()->ProjectToWindow(point, x, y))
            return std::nullopt;
        const double ratio = View()->devicePixelRatioF();
        return QPoint(int(std::floor((x + 0.5) / ratio)), int(std::floor((y + 0.5) / ratio)));
    }

    // A point on the leaf's face, between two of its holes away from the pin.
    static CTriplet LeafPoint(CPart* leaf)
    {
        const CFrame a = HoleFrameOf(leaf, 1);
        const CFrame b = HoleFrameOf(leaf, 2);
        return CTriplet((a[12] + b[12]) / 2, (a[13] + b[13]) / 2, (a[14] + b[14]) / 2);
    }

    // A pixel of the colour (0x00BBGGRR) with its neighbours of the same
    // colour, that the view also reads back so; in logical pixels.
    std::optional<QPoint> FindColour(uint32_t colour)
    {
        CTolvaneView* view = View();
        const QImage image = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const double ratio = view->devicePixelRatioF();
        const QRgb wanted = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        auto is = [&](int x, int y)
        {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   (image.pixel(x, y) & 0xFFFFFFu) == (wanted & 0xFFFFFFu);
        };
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (is(x, y) && is(x - 1, y) && is(x + 1, y) && is(x, y - 1) && is(x, y + 1))
                {
                    if (view->ReadPixelColour(x, y) != colour)
                        continue;
                    const QPoint logical(int(std::floor((x + 0.5) / ratio)),
                                         int(std::floor((y + 0.5) / ratio)));
                    if (QPoint(int(logical.x() * ratio), int(logical.y() * ratio)) != QPoint(x, y))
                        continue;
                    return logical;
                }
        return std::nullopt;
    }

    void DragRound(const QPoint& from, const QPointF& centre, double degrees)
    {
        CTolvaneView* view = View();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        const QPointF radius = QPointF(from) - centre;
        QPoint last = from;
        const int steps = int(std::ceil(std::fabs(degrees) / 10.0));
        for (int step = 1; step <= steps; ++step)
        {
            const double a = degrees * step / steps * kPi / 180.0;
            last = (centre + QPointF(radius.x() * std::cos(a) - radius.y() * std::sin(a),
                                     radius.x() * std::sin(a) + radius.y() * std::cos(a)))
                       .toPoint();
            QTest::mouseMove(view, last);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, last);
        Idle();
    }

    std::unique_ptr<SMemoryServices> m_services;
    std::unique_ptr<CMainFrame> m_frame;
};

TOLVANE_QTEST_MAIN(CHingeViewTest)
#include "HingeViewTest.moc"
