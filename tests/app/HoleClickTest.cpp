// Clicks on holes that change the model, and the prompt of a selected
// spring, through the catalogue pane and the 3D view of a main window: what
// the title, the Undo command and the status bar show the user.

#include "AppTestMain.h"
#include "MainWindowSession.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/Triplet.h"
#include "generated/PartIndices.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/UndoBlock.h"
#include "model/UndoStack.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "tests/support/PartFrames.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QImage>
#include <QLabel>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002; // "Perforated Strip, 5½""
constexpr int kRod = PartIndex::C015;   // an axle rod
constexpr int kBolt = PartIndex::C037b; // the default bolt

CTriplet HoleCentre(CPart* part, int hole)
{
    float m[16];
    part->GetHole(hole)->GetWorldMatrix(m);
    return CTriplet(m[12], m[13], m[14]);
}

// The point's distance from the screw's axis.
double OffAxis(const CTriplet& point, CPart* screw)
{
    const CFrame m = FrameOf(screw);
    const double d[3] = {point.x - m[12], point.y - m[13], point.z - m[14]};
    const double c[3] = {d[1] * m[10] - d[2] * m[9], d[2] * m[8] - d[0] * m[10], d[0] * m[9] - d[1] * m[8]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

} // namespace

class CHoleClickTest : public QObject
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

    // A rod chosen in the pane and clicked into a strip's hole, then into
    // another: the move is its own step, so Undo puts the rod back in its
    // first hole and only a second Undo takes it away.
    void ARodMovedToAnotherHoleIsOneStepThatUndoTakesBack()
    {
        CPart* strip = AddFirstPart(kStrip);
        QVERIFY(strip);
        QVERIFY(ChooseInPane(kRod));
        QVERIFY(Click(HoleCentre(strip, 1)));
        QCOMPARE(Model()->GetPartCount(), size_t(2));
        CPart* rod = PartsOf(*Model()).front();
        QCOMPARE(rod->GetCatalogueIndex(), kRod);
        QVERIFY(strip->GetHole(1)->IsOccupiedBy(rod));
        QVERIFY(Selected(rod));
        const CFrame inFirstHole = FrameOf(rod);
        MarkSaved();
        if (QTest::currentTestFailed())
            return;

        QVERIFY(Click(HoleCentre(strip, 3)));
        QCOMPARE(Model()->GetPartCount(), size_t(2));
        QVERIFY(strip->GetHole(3)->IsOccupiedBy(rod));
        QVERIFY(strip->GetHole(1)->IsFree());
        QVERIFY(OffAxis(HoleCentre(strip, 3), rod) < 1e-4);
        ExpectShownModified();
        if (QTest::currentTestFailed())
            return;

        Undo();
        if (QTest::currentTestFailed())
            return;
        const std::vector<CPart*> parts = PartsOf(*Model());
        QCOMPARE(parts.size(), size_t(2));
        QCOMPARE(parts[0]->GetCatalogueIndex(), kRod);
        QVERIFY(parts[1]->GetHole(1)->IsOccupiedBy(parts[0]));
        QVERIFY(parts[1]->GetHole(3)->IsFree());
        QVERIFY(SameFrames(FrameOf(parts[0]), inFirstHole));

        Undo();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Model()->GetPartCount(), size_t(1));
        QCOMPARE(PartsOf(*Model()).front()->GetCatalogueIndex(), kStrip);
    }

    // With a bolt selected, a click on a hole of a free strip fits the strip
    // onto the bolt: the window shows the change, and one Undo puts the
    // strip back where it lay.
    void AFreeStripFittedOntoTheSelectedBoltIsOneStep()
    {
        CPart* held = AddFirstPart(kStrip);
        QVERIFY(held);
        // A second strip lying free beside the first, as a merge leaves it.
        std::unique_ptr<CPart> made = Model()->CreatePart(kStrip, false);
        QVERIFY(made);
        CFrame placed = FrameOf(made.get());
        placed[13] += 1.0f;
        made->SetMatrix(placed.data());
        CPart* free = made.release();
        free->AddToModel(Model());
        free->SetBlock(Model()->GetCurrentBlock());
        View()->update();
        Idle();

        QVERIFY(Click(HoleCentre(held, 1)));
        CPart* bolt = PartsOf(*Model()).front();
        QCOMPARE(bolt->GetCatalogueIndex(), kBolt);
        QVERIFY(Selected(bolt));
        const CFrame boltFrame = FrameOf(bolt);
        MarkSaved();
        if (QTest::currentTestFailed())
            return;

        QVERIFY(Click(HoleCentre(free, 3)));
        QCOMPARE(Model()->GetPartCount(), size_t(3));
        QVERIFY(free->GetHole(3)->IsOccupiedBy(bolt));
        QVERIFY(SameFrames(FrameOf(bolt), boltFrame));
        QVERIFY(OffAxis(HoleCentre(free, 3), bolt) < 1e-4);
        ExpectShownModified();
        if (QTest::currentTestFailed())
            return;

        Undo();
        if (QTest::currentTestFailed())
            return;
        const std::vector<CPart*> parts = PartsOf(*Model());
        QCOMPARE(parts.size(), size_t(3));
        QVERIFY(SameFrames(FrameOf(parts[1]), placed));
        QVERIFY(parts[1]->GetHole(3)->IsFree());
        QVERIFY(parts[2]->GetHole(1)->IsOccupiedBy(parts[0]));
    }

    void ASelectedSpringShowsItsKeysInTheStatusBar_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("compression spring 120b")
            << 476 << QStringLiteral("Press +, -, * to handle compression.");
        QTest::newRow("tension spring 43")
            << 249
            << QStringLiteral("Press +, -, * to handle extension; hold down Shift "
                              "and press +, -, * to handle torsion.");
    }
    void ASelectedSpringShowsItsKeysInTheStatusBar()
    {
        QFETCH(int, index);
        QFETCH(QString, prompt);
        CPart* spring = AddFirstPart(index);
        QVERIFY(spring);
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Idle();
        QVERIFY(!Selected(spring));
        QCOMPARE(m_session.Frame()->MessagePane()->text(), QStringLiteral("Ready"));

        const std::optional<QPoint> onSpring = PartPixel();
        QVERIFY2(onSpring, "the spring is not on screen");
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, *onSpring);
        Idle();
        QVERIFY(Selected(spring));
        QCOMPARE(m_session.Frame()->MessagePane()->text(), prompt);
    }

private:
    void Idle() { m_session.Idle(); }

    CTolvaneView* View() const { return m_session.View(); }
    CModel* Model() const { return m_session.Frame()->ActiveDocument()->Model(); }
    bool Selected(const CPart* part) const { return View()->GetRenderState().IsPartSelected(part) != 0; }

    bool ChooseInPane(int index) { return m_session.ChooseInPane(index, false) != nullptr; }

    // The part chosen in the pane and added with Enter into the empty model.
    CPart* AddFirstPart(int index)
    {
        if (!ChooseInPane(index))
            return nullptr;
        QTest::keyClick(m_session.Frame()->PartsPane()->CurrentListView(), Qt::Key_Return);
        Idle();
        if (Model()->GetPartCount() != 1)
            return nullptr;
        CPart* part = PartsOf(*Model()).front();
        return part->GetCatalogueIndex() == index ? part : nullptr;
    }

    // A left click on the model point; false when it is not in the view.
    bool Click(const CTriplet& point)
    {
        double x = 0, y = 0;
        if (!View()->ProjectToWindow(point, x, y))
            return false;
        const double ratio = View()->devicePixelRatioF();
        const QPoint at(int(std::floor((x + 0.5) / ratio)), int(std::floor((y + 0.5) / ratio)));
        if (!View()->rect().contains(at))
            return false;
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, at);
        Idle();
        return true;
    }

    // A pixel of the view that is not the background, in logical pixels:
    // with one part in the model, a point of that part.
    std::optional<QPoint> PartPixel()
    {
        const QImage image = View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const double ratio = View()->devicePixelRatioF();
        const QRgb background = image.pixel(1, 1);
        // Away from the edges of the wire, where colours blend.
        auto part = [&](int x, int y)
        {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.pixel(x + dx, y + dy) == background)
                        return false;
            return true;
        };
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (part(x, y))
                    return QPoint(int(std::floor((x + 0.5) / ratio)), int(std::floor((y + 0.5) / ratio)));
        return std::nullopt;
    }

    // As after saving: the window shows no change.
    void MarkSaved()
    {
        m_session.Frame()->ActiveDocument()->SetModified(false);
        Idle();
        QVERIFY(!m_session.Frame()->isWindowModified());
    }

    // The asterisk in the titles, Undo offered, and a question at closing.
    void ExpectShownModified()
    {
        CAppDocument* document = m_session.Frame()->ActiveDocument();
        QVERIFY(document->IsModified());
        QVERIFY(m_session.Frame()->isWindowModified());
        QVERIFY(m_session.Frame()->windowTitle().contains(QStringLiteral("[*]")));
        for (CChildFrame* frame : document->Frames())
            QVERIFY(frame->isWindowModified());
        QVERIFY(m_session.Frame()->Commands().IsEnabled(Cmd::editUndo));
        const CUndoBlock* step = document->Doc().GetUndoStack().GetCurrentBlock();
        QVERIFY(step);
        QCOMPARE(LoadQString(step->GetNameId()), QStringLiteral("Changing Hole"));
    }

    void Undo()
    {
        QVERIFY(m_session.Frame()->Commands().IsEnabled(Cmd::editUndo));
        m_session.Frame()->Commands().Trigger(Cmd::editUndo);
        Idle();
    }

    CMainWindowSession m_session;
};

TOLVANE_QTEST_MAIN(CHoleClickTest)
#include "HoleClickTest.moc"
