/*
 * Checks which context menu the model opens for a selection, what that menu lists and enables, and
 * where it appears. Before each test and each data row a new main frame with one document is set
 * up; the test selects parts and calls Show, which queues Look and then asks the model for the
 * menu. Look runs while the menu is open, copies it into an SShownMenu and closes it, so that
 * control returns to Show and the test. The copied texts are compared with those ResourceItems
 * reads from the menu resource.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "tests/support/TestBendParts.h"
#include "tests/support/TestParts.h"

#include <QMenu>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

QString Text(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The items of a context menu resource as a menu shows them: texts without
// keys, "-" for a separator, a sub-menu by its title.
QStringList ResourceItems(int32_t menuId)
{
    // Entry 0 is skipped, and depth counts the open sub-menus. A popup at depth 0 is listed by its
    // title and takes depth to 1; its entries are then passed over until its own end takes depth
    // back to 0. An end met at depth 0 closes the menu itself and stops the walk.
    QStringList items;
    std::span<const SMenuItem> menu = GetMenu(menuId);
    int depth = 0;
    for (size_t i = 1; i < menu.size(); ++i)
    {
        const SMenuItem& item = menu[i];
        if (item.kind == MenuItemKind::end)
        {
            if (depth-- == 0)
                break;
            continue;
        }
        if (depth > 0)
        {
            depth += item.kind == MenuItemKind::popup;
            continue;
        }
        if (item.kind == MenuItemKind::separator)
            items << QStringLiteral("-");
        else
            items << Text(MenuTextWithoutKey(item.text));
        depth += item.kind == MenuItemKind::popup;
    }
    return items;
}

// An item's text as the menu shows it beside its key.
QString ItemText(const QAction* action)
{
    // A tab parts the text from the key, so "&Undo\tCtrl+Z" gives "&Undo". The ampersand stays,
    // which is why the expected texts in the tests carry it.
    return action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char('\t'), 0, 0);
}

QStringList MenuItems(const QMenu* menu)
{
    QStringList items;
    for (const QAction* action : menu->actions())
        items << ItemText(action);
    return items;
}

// Gives the first match, or null when no item has the text; callers must check before they trigger
// it.
QAction* FindItem(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (ItemText(action) == text)
            return action;
    return nullptr;
}

// What a context menu showed while it was open.
struct SShownMenu
{
    // Copies, not pointers to actions: the tests read them after the menu has closed.
    QString title;
    QStringList items;
    QStringList enabled;
    // In global, device-independent pixels, since a popup is a window of its own; the test
    // compares it with mapToGlobal.
    QRect geometry;
};

CPart* AddStrip(CModel& model, float x = 0)
{
    std::unique_ptr<CPart> part = model.CreatePart(0, false);
    float m[16];
    SetIdentityF(m);
    // Element 12 is the x translation, so a strip added with x 3 does not lie on the one at 0.
    m[12] = x;
    part->SetMatrix(m);
    CPart* raw = part.release();
    raw->AddToModel(&model);
    raw->SetBlock(model.GetCurrentBlock());
    return raw;
}

template <class T> T* AddPart(CModel& model)
{
    auto* part = new T(&model);
    part->AddToModel(&model);
    return part;
}

} // namespace

// Run once at scale 1 and once at scale 2: the model gives the menu's point
// in device pixels.
class CContextMenuTest : public QObject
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
        // The services are in place before the frame is built. The waits matter too: the tests map
        // view points to the screen, which needs windows that are already shown.
        m_services.Install();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        m_document = m_frame->NewDocument();
        m_view = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        QVERIFY(m_view);
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_model = m_document->Model();
    }
    void cleanup()
    {
        // The frame goes while the services are still installed. The raw pointers below die with
        // it and are set again by the next init.
        m_frame.reset();
        m_services.Remove();
    }

    void TheSelectionChoosesTheMenu_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("menuId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("enabledItem");
        QTest::newRow("none") << "none" << int(MenuId::model) << "Model"
                              << "Un&hide";
        QTest::newRow("strip") << "strip" << int(MenuId::part) << "Part"
                               << "&Delete";
        QTest::newRow("bolt") << "bolt" << int(MenuId::screw) << "Screw"
                              << "&Delete";
        QTest::newRow("bendable") << "bendable" << int(MenuId::bendablePart) << "Bendable Part"
                                  << "&Delete";
        QTest::newRow("two strips") << "two strips" << int(MenuId::multipleSelection) << "Multiple Selection"
                                    << "Hide &Selected Parts";
    }
    void TheSelectionChoosesTheMenu()
    {
        QFETCH(QString, selection);
        QFETCH(int, menuId);
        QFETCH(QString, title);
        QFETCH(QString, enabledItem);
        // Added for all rows, so "none" means a part that is there but not selected, not an empty
        // model.
        CPart* strip = AddStrip(*m_model);
        if (selection == "strip" || selection == "two strips")
            m_model->Select(m_view, strip, 1);
        if (selection == "two strips")
            m_model->Select(m_view, AddStrip(*m_model, 3), 2);
        if (selection == "bolt")
            m_model->Select(m_view, AddPart<CTestBolt>(*m_model), 1);
        if (selection == "bendable")
            m_model->Select(m_view, AddPart<CTestBendStrip>(*m_model), 1);

        // The view's point (20, 30) is (40, 60) in device pixels at scale 2. The menu is expected
        // back at (20, 30), mapped to the screen.
        const qreal ratio = m_view->devicePixelRatioF();
        const SShownMenu shown = Show(QPoint(int(20 * ratio), int(30 * ratio)));
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.items, ResourceItems(menuId));
        // The items are the table's commands, enabled as they are now.
        QVERIFY(shown.enabled.contains(enabledItem));
        // The list holds enabled items only, so an Undo that is shown but greyed passes.
        QVERIFY(!shown.enabled.contains(QStringLiteral("&Undo")));
        // At the point, across; a menu taller than the room below moves up,
        // but it still spans the point.
        const QPoint expected = m_view->mapToGlobal(QPoint(20, 30));
        QVERIFY2(std::abs(shown.geometry.left() - expected.x()) <= 2 &&
                     shown.geometry.top() - 2 <= expected.y() && expected.y() <= shown.geometry.bottom() + 2,
                 qPrintable(QStringLiteral("%1,%2").arg(shown.geometry.left()).arg(shown.geometry.top())));
    }

    void APartAppendsItsCompanionsAndTheyAddThem()
    {
        auto* pulley = AddPart<CTestPulley>(*m_model);
        m_model->Select(m_view, pulley, 1);
        bool chosen = false;
        const SShownMenu shown =
            Show(QPoint(10, 10),
                 [&chosen](QMenu* menu)
                 {
                     // The item can only be triggered while the menu is open, hence from inside.
                     // If it is missing, chosen stays false and the check below fails.
                     if (QAction* item = FindItem(menu, QStringLiteral("Add Part No. 142c")))
                     {
                         item->trigger();
                         chosen = true;
                     }
                 });
        QCOMPARE(shown.title, QStringLiteral("Part"));
        QStringList expected = ResourceItems(MenuId::part);
        expected << QStringLiteral("-") << QStringLiteral("Add Part No. 142c");
        QCOMPARE(shown.items, expected);
        QVERIFY(shown.enabled.contains(QStringLiteral("Add Part No. 142c")));
        QVERIFY(chosen);
        // The pulley and the one part that the item added.
        QCOMPARE(m_model->GetPartCount(), size_t(2));
        QCOMPARE(m_model->GetParts().front()->GetCatalogueIndex(), 524);

        // A part that takes no companions offers none.
        m_model->Select(m_view, AddStrip(*m_model), 1);
        // The point is not scaled here, because only the items are compared.
        QCOMPARE(Show(QPoint(10, 10)).items, ResourceItems(MenuId::part));
    }

private:
    struct SLook
    {
        SShownMenu shown;
        std::function<void(QMenu*)> inside;
        int tries = 0;
        bool done = false;
    };

    // Looks for the open menu until it shows; the state outlives the menu
    // call, so a menu that never opens leaves nothing dangling.
    static void Look(const std::shared_ptr<SLook>& state)
    {
        if (state->done)
            return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
        {
            // 3000 tries 10 ms apart are about 30 seconds; after that no further timer is set.
            if (++state->tries < 3000)
                QTimer::singleShot(10, [state] { Look(state); });
            return;
        }
        // Recorded before `inside` runs, so that whatever it triggers cannot change the recorded
        // texts and states.
        SShownMenu& shown = state->shown;
        shown.title = menu->title();
        shown.items = MenuItems(menu);
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                shown.enabled << ItemText(action);
        shown.geometry = menu->geometry();
        if (state->inside)
            state->inside(menu);
        state->done = true;
        menu->close();
    }

    // Asks the model for the view's context menu at a device-pixel point and
    // records it while it is open, running `inside` before it closes.
    SShownMenu Show(QPoint devicePoint, std::function<void(QMenu*)> inside = {})
    {
        auto state = std::make_shared<SLook>();
        state->inside = std::move(inside);
        // Queued before the call below, which is expected to return only once the menu has closed.
        // The timer fires in the event loop that runs meanwhile.
        QTimer::singleShot(0, [state] { Look(state); });
        m_model->ShowContextMenu(m_view, devicePoint.x(), devicePoint.y());
        // Stops a Look that is still waiting when no menu came up. The record is then empty and
        // the comparisons of title and items fail.
        state->done = true;
        return state->shown;
    }

    CTestServices m_services;
    // Declared after the services, so it is destroyed before them even when cleanup has not run.
    std::unique_ptr<CMainFrame> m_frame;
    CAppDocument* m_document = nullptr;
    CTolvaneView* m_view = nullptr;
    CModel* m_model = nullptr;
};

TOLVANE_QTEST_MAIN(CContextMenuTest)
#include "ContextMenuTest.moc"
