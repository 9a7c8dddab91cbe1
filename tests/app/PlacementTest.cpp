// A pasted model follows the mouse in the 3D view until a click places it.

#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/TolvaneView.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/Triplet.h"
#include "model/CoreClasses.h"
#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Records the menus the view would open instead of opening them.
class CMenuView : public CTolvaneView
{
public:
    using CTolvaneView::CTolvaneView;
    // Only the id is kept, because the placement test needs to know just whether any menu was
    // asked for.
    void ShowContextMenu(int32_t menuId, CPart*, int, int) override { m_menus.push_back(menuId); }
    std::vector<int32_t> m_menus;
};

// Delivery is synchronous, so a caller can check the result on the next line. `button` is the one
// that changed and `buttons` those still held afterwards, hence NoButton as the last argument for
// a release.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint logical, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(logical), widget->mapToGlobal(QPointF(logical)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Where the part's reference frame lies: the point placement puts under the mouse.
CTriplet Origin(CPart* part)
{
    float m[16];
    part->GetReferenceFrame(nullptr, m);
    return CTriplet(m[12], m[13], m[14]);
}

// The frame is read back as floats, so each axis is compared within 0.001 instead of exactly.
bool Near(const CTriplet& a, const CTriplet& b)
{
    return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3 && std::abs(a.z - b.z) < 1e-3;
}

} // namespace

class CPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }
    // Leaves every test with one strip in the document and a copy of it on the clipboard. The
    // services go in first because OnCopy writes to their clipboard.
    void init()
    {
        m_services.Install();
        m_document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        m_view = std::make_unique<CMenuView>(m_document.get());
        m_view->resize(400, 240);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

        CModel& model = *m_document->Model();
        std::unique_ptr<CPart> part = model.CreatePart(0, false);
        // Ownership is released before the part joins the model; otherwise the unique_ptr would
        // delete it when init returns, while the model still lists it.
        m_strip = part.release();
        m_strip->AddToModel(&model);
        m_strip->SetBlock(model.GetCurrentBlock());
        m_view->GetRenderState().SetPartSelected(m_strip, 1);
        m_view->OnCopy();
        QVERIFY(m_services->clipboard.HasModelBytes());
    }
    void cleanup()
    {
        // The view holds a plain pointer to the document, so it goes first; the services stay
        // installed until both are gone.
        m_view.reset();
        m_document.reset();
        m_services.Remove();
    }

    void APasteFollowsTheMouseAndARightClickPlacesIt()
    {
        CTolvaneDoc& doc = m_document->Doc();
        m_view->OnPaste();
        QVERIFY(m_view->IsPlacing());
        CModel* pending = doc.GetMergeModel();
        QVERIFY(pending && pending->GetPartCount() == 1);
        // This pointer stays good after placement, since the same object moves into the document's
        // model instead of being copied.
        CPart* pasted = pending->GetParts().front().get();

        // Every move lands the part under the mouse, not only the first.
        const double ratio = m_view->devicePixelRatio();
        for (const QPoint logical : {QPoint(300, 60), QPoint(100, 180)})
        {
            SendMouse(m_view.get(), QEvent::MouseMove, logical, Qt::NoButton, Qt::NoButton);
            CTriplet expected;
            // WindowToModel takes device pixels while the event carries logical ones: at a ratio
            // of 2, (300, 60) becomes (600, 120).
            QVERIFY(m_view->WindowToModel(int(logical.x() * ratio), int(logical.y() * ratio), expected));
            QVERIFY2(Near(Origin(pasted), expected), "the pasted part is under the mouse");
        }
        // Until it is placed, the pasted part lives in the merge model only, so the document still
        // counts just the strip.
        QCOMPARE(m_document->Model()->GetPartCount(), size_t(1));

        // A press alone changes nothing; the release places the part.
        SendMouse(m_view.get(), QEvent::MouseButtonPress, QPoint(100, 180), Qt::RightButton, Qt::RightButton);
        QVERIFY(m_view->IsPlacing());
        SendMouse(m_view.get(), QEvent::MouseButtonRelease, QPoint(100, 180), Qt::RightButton, Qt::NoButton);
        QVERIFY(!m_view->IsPlacing());
        // The right release is used up by the placement and opens no context menu.
        QVERIFY(m_view->m_menus.empty());
        CModel& model = *m_document->Model();
        QCOMPARE(model.GetPartCount(), size_t(2));
        // The merged part comes before the strip that was already there.
        QCOMPARE(model.GetParts().front().get(), pasted);
        QCOMPARE(pasted->GetModel(), &model);
        QVERIFY(!m_view->HasMouseCapture());
        QVERIFY(doc.IsModified());

        // Moves are the view's own again: the placed part stays.
        const CTriplet placed = Origin(pasted);
        // This point is far from the release at (100, 180), so a part still following the mouse
        // would visibly move.
        SendMouse(m_view.get(), QEvent::MouseMove, QPoint(300, 60), Qt::NoButton, Qt::NoButton);
        QVERIFY(Near(Origin(pasted), placed));
    }

    void TheWheelMovesTheInsertionDepthDuringPlacement()
    {
        m_view->OnPaste();
        QVERIFY(m_view->IsPlacing());
        const double before = m_view->GetInsertionDepth();
        const QPointF at(200, 120);
        // An angle delta of 120 is one notch of a standard wheel; turned forward, it lowers the
        // depth by 0.001.
        QWheelEvent wheel(at, m_view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view.get(), &wheel);
        QVERIFY(std::abs(m_view->GetInsertionDepth() - (before - 0.001)) < 1e-12);
        QVERIFY(m_view->IsPlacing());
        // No press comes first: the release alone places the part, with the left button as well as
        // the right.
        SendMouse(m_view.get(), QEvent::MouseButtonRelease, QPoint(200, 120), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!m_view->IsPlacing());
        QCOMPARE(m_document->Model()->GetPartCount(), size_t(2));
    }

private:
    CTestServices m_services;
    std::unique_ptr<CAppDocument> m_document;
    std::unique_ptr<CMenuView> m_view;
    // Owned by the document's model, so it is valid only between init and cleanup.
    CPart* m_strip = nullptr;
};

TOLVANE_QTEST_MAIN(CPlacementTest)
#include "PlacementTest.moc"
