/*
 * Runs the 3D view's commands inside a real main window and checks what they do to the parts, the
 * view's render state and the document's undo history. Before each test or data row, init builds a
 * fresh frame with one new document and keeps pointers to its active view and model; the test then
 * adds parts straight to the model, selects them in that view and fires commands, mostly by id
 * through the command table. Adding parts this way records no undo step, so a test that counts
 * steps starts from none. Undo replaces the document's model, so pointers taken before it must not
 * be used afterwards.
 */
#include "AppTestMain.h"
#include "AppTestParts.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "tests/support/TestBendParts.h"
#include "tests/support/TestParts.h"

#include <QDockWidget>

#include <cmath>

namespace
{

CPart* AddStrip(CModel& model, float x = 0)
{
    return AddCataloguePart(model, 0, x);
}

// The direction of the part's own x axis in the model.
QPointF XAxis(CPart* part)
{
    // The matrix is column-major, so the first two elements are the image of (1, 0, 0) without its
    // z: an unturned part gives (1, 0), a quarter turn (0, 1).
    float m[16];
    part->GetMatrix(m);
    return QPointF(m[0], m[1]);
}

bool Near(QPointF a, QPointF b)
{
    // Turns are computed in floats, where the cosine of 90 degrees is not exactly zero, so an
    // exact comparison would fail.
    return std::abs(a.x() - b.x()) < 1e-5 && std::abs(a.y() - b.y()) < 1e-5;
}

} // namespace

// Lets a test column hold a list of command ids; it has to stand at global scope, before the first
// addColumn that uses the type.
Q_DECLARE_METATYPE(QList<int>)

// The commands of the 3D view through the program's command table, on the
// active view of a document window.
class CViewCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
        RegisterTestBendParts();
    }
    void init()
    {
        // The services go in before the frame is built and, in cleanup, come out after it is gone,
        // because views use them right up to closing.
        m_services.Install();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_document = m_frame->NewDocument();
        m_view = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        // A failure here keeps Qt Test from running the test function at all, so the tests can use
        // m_view without checking it.
        QVERIFY(m_view);
        m_model = m_document->Model();
    }
    void cleanup()
    {
        m_frame.reset();
        m_services.Remove();
    }

    void EnablingFollowsTheSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("none")
            << 0
            << QList<int>{Cmd::unhide, Cmd::reposition, Cmd::hideUnselected, Cmd::selectAll,
                          Cmd::showAllBlocks}
            << QList<int>{Cmd::editCopy,         Cmd::editCut, Cmd::deletePart,  Cmd::rotate90,
                          Cmd::rotate180,        Cmd::invert,  Cmd::move,        Cmd::hideSelected,
                          Cmd::transparent,      Cmd::addNut,  Cmd::editBending, Cmd::extendSelection,
                          Cmd::selectInPartsList};
        // A selection alone is not enough for the bend, nut and washer commands: they stay off for
        // this part.
        QTest::newRow("one strip")
            << 1 << QList<int>{Cmd::deletePart, Cmd::rotate90,        Cmd::rotate180,        Cmd::invert,
                               Cmd::move,       Cmd::hideSelected,    Cmd::transparent,      Cmd::unhide,
                               Cmd::reposition, Cmd::extendSelection, Cmd::selectInPartsList}
            << QList<int>{Cmd::addNut, Cmd::addWasher, Cmd::editBending, Cmd::flatten, Cmd::softenBend};
        // Commands for one part are off for two.
        QTest::newRow("two strips") << 2 << QList<int>{Cmd::deletePart, Cmd::hideSelected, Cmd::transparent}
                                    << QList<int>{Cmd::rotate90, Cmd::invert, Cmd::move,
                                                  Cmd::selectInPartsList};
    }
    void EnablingFollowsTheSelection()
    {
        QFETCH(int, selected);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        // The window must really be on screen, because selectInPartsList is enabled only while the
        // parts pane is visible and the row for one strip expects it on.
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        // Both strips are present in every row, so only the number selected differs between rows.
        CPart* parts[] = {AddStrip(*m_model), AddStrip(*m_model, 3)};
        for (int i = 0; i < selected; ++i)
            m_model->Select(m_view, parts[i], 2);
        CCommandTable& commands = m_frame->Commands();
        // The message carries the id, since a failure inside the loop would not otherwise tell
        // which command was wrong.
        for (int id : enabled)
            QVERIFY2(commands.IsEnabled(id), qPrintable(QString::number(id)));
        for (int id : disabled)
            QVERIFY2(!commands.IsEnabled(id), qPrintable(QString::number(id)));
    }

    // Each command turns the part from where the last one left it: the x axis goes from (1, 0) to
    // (0, 1), then by a further 180 degrees to (0, -1). Two undos walk the same way back.
    void RotateTurnsTheSelectedPartUnderOneStep()
    {
        CPart* strip = AddStrip(*m_model);
        m_model->Select(m_view, strip, 1);
        CCommandTable& commands = m_frame->Commands();
        QVERIFY(!m_document->Doc().CanUndo());

        commands.Trigger(Cmd::rotate90);
        QVERIFY(Near(XAxis(strip), QPointF(0, 1)));
        // Moving parts is a change to save, whichever view made it.
        QVERIFY(m_document->IsModified());
        commands.Trigger(Cmd::rotate180);
        QVERIFY(Near(XAxis(strip), QPointF(0, -1)));

        // Undo brings back a model of its own.
        QVERIFY(m_document->Undo());
        // The strip pointer and m_model belong to the model before the undo, so the part is looked
        // up again through the document.
        CPart* restored = m_document->Model()->GetParts().front().get();
        QVERIFY(Near(XAxis(restored), QPointF(0, 1)));
        QVERIFY(m_document->Undo());
        restored = m_document->Model()->GetParts().front().get();
        QVERIFY(Near(XAxis(restored), QPointF(1, 0)));
        QVERIFY(!m_document->Doc().CanUndo());
    }

    // A command that records a step and then changes nothing leaves no
    // step behind for Undo to offer.
    void CommandsThatChangeNothingLeaveNoStep()
    {
        CPart* strip = AddStrip(*m_model);
        m_model->Select(m_view, strip, 1);
        // The view's handlers are called directly, because the command table has softenBend
        // disabled for such a part.
        m_view->OnSoftenBend(true); // a plain strip has no bend
        m_view->OnSoftenBend(false);
        m_view->OnTighten();
        // A null part with mode 0 empties the selection, which leaves the next two calls nothing
        // to turn or invert.
        m_model->Select(m_view, nullptr, 0);
        m_view->OnRotate(90.0);
        m_view->OnInvert();
        QVERIFY(!m_document->Doc().CanUndo());
        QVERIFY(!m_document->IsModified());
    }

    void HideSelectedThenUnhide()
    {
        CPart* hidden = AddStrip(*m_model);
        CPart* shown = AddStrip(*m_model, 3);
        m_model->Select(m_view, hidden, 1);
        CCommandTable& commands = m_frame->Commands();
        const CRenderState& state = m_view->GetRenderState();

        commands.Trigger(Cmd::hideSelected);
        QVERIFY(state.IsPartHidden(hidden));
        QVERIFY(!state.IsPartHidden(shown));
        // Hiding a part also deselects it, which in turn switches the command off again.
        QCOMPARE(m_model->CountSelected(m_view), 0);
        QVERIFY(!commands.IsEnabled(Cmd::hideSelected));

        // Hide Unselected keeps the selection and hides the rest.
        m_model->Select(m_view, shown, 1);
        commands.Trigger(Cmd::hideUnselected);
        QVERIFY(!state.IsPartHidden(shown));
        QCOMPARE(m_model->CountSelected(m_view), 1);

        commands.Trigger(Cmd::unhide);
        QVERIFY(state.m_hidden.empty());
    }

    // Some of the selection transparent shows a check: choosing the command
    // then clears them all; once more marks them all.
    void TransparentClearsAMixedSelectionThenMarksIt()
    {
        CPart* first = AddStrip(*m_model);
        CPart* second = AddStrip(*m_model, 3);
        m_model->Select(m_view, first, 1);
        m_model->Select(m_view, second, 2);
        CRenderState& state = m_view->GetRenderState();
        // Only one of the two selected parts is marked, which makes the mixed state.
        state.m_transparent.insert(first);
        CCommandTable& commands = m_frame->Commands();
        QAction* action = commands.Action(Cmd::transparent);

        // The check mark is worked out by Update, so every isChecked below follows one.
        commands.Update(action);
        QVERIFY(action->isChecked());
        commands.Trigger(Cmd::transparent);
        QVERIFY(state.m_transparent.empty());
        commands.Update(action);
        QVERIFY(!action->isChecked());
        commands.Trigger(Cmd::transparent);
        QCOMPARE(state.m_transparent.size(), size_t(2));
        commands.Update(action);
        QVERIFY(action->isChecked());
    }

    void BendingCommandsSetTheEditModes()
    {
        auto* strip = new CTestBendStrip(m_model, 5);
        strip->AddToModel(m_model);
        m_model->Select(m_view, strip, 1);
        CCommandTable& commands = m_frame->Commands();
        uint32_t& flags = m_view->GetRenderState().m_viewFlags;
        const uint32_t editAndCopy = CRenderState::kEditModeMask | CRenderState::kCopyBendingTarget;

        // Bits are set beforehand so that the exact comparison shows addBend replacing what the
        // mask covers, not adding to it.
        flags |= 0x50;
        commands.Trigger(Cmd::addBend);
        QCOMPARE(flags & editAndCopy, 0x100u);
        QVERIFY(m_model->GetCurrentBend() != nullptr);
        // Now that it has a bend, its bends can be edited.
        commands.Trigger(Cmd::editBending);
        QCOMPARE(flags & editAndCopy, 0x20u);
        commands.Trigger(Cmd::copyBending);
        QCOMPARE(flags & editAndCopy, CRenderState::kCopyBendingTarget);

        // Inverting leaves the flags as they were, whatever it did.
        flags = (flags & ~editAndCopy) | 0x60;
        const uint32_t before = flags;
        commands.Trigger(Cmd::invertBending);
        QCOMPARE(flags, before);
    }

    void SelectInPartsListNeedsTheVisiblePane()
    {
        CPart* strip = AddStrip(*m_model);
        m_model->Select(m_view, strip, 1);
        CCommandTable& commands = m_frame->Commands();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        // The selection stays the same from here on; only the pane's visibility changes.
        m_frame->PartsBar()->show();
        QVERIFY(commands.IsEnabled(Cmd::selectInPartsList));
        m_frame->PartsBar()->hide();
        QVERIFY(!commands.IsEnabled(Cmd::selectInPartsList));
    }

private:
    // Declared before the frame and so destroyed after it.
    CTestServices m_services;
    std::unique_ptr<CMainFrame> m_frame;
    CAppDocument* m_document = nullptr;
    CTolvaneView* m_view = nullptr;
    CModel* m_model = nullptr;
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included below it.
TOLVANE_QTEST_MAIN(CViewCommandsTest)
#include "ViewCommandsTest.moc"
