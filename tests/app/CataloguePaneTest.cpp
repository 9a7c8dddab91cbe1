/*
 * Exercises the catalogue pane through the main window: which parts it lists, how the filter, the
 * saved part sets and the resting mouse change the list and the chosen part, and how the
 * thumbnails follow the colours. A typical test opens a frame with a new document, changes the
 * pane or the model, lets Idle run, then compares the rows and the chosen kind, where -1 stands
 * for none. The tests of the view setting build a pane without a window, and the test of colour
 * marks uses a bare model and thumbnail manager. Saved sets and settings lie in the in-memory
 * profile, so they are written before the frame or pane that reads them is built.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"
#include "CountingProfile.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/PartThumbnails.h"
#include "app/TolvaneView.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "tests/support/TestParts.h"

#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>
#include <set>

namespace
{

// These are catalogue indexes, not row numbers. The two agree only while each lower index is
// listed, so tests go through RowOfIndex and IndexOfRow to convert.
constexpr int kStrip = 0;
constexpr int kNut = 238;
constexpr int kBolt = 239;
constexpr int kTyre = 524;
// The rows of the complete set. It is smaller than kCatalogueSize, because the catalogue also has
// component indexes that IsCataloguePart rejects and the pane does not list.
constexpr int kCataloguePartCount = 785;

// The indexes come in row order, so comparing the result with an expected vector checks the order
// of the rows as well as which parts are there.
std::vector<int> ListedIndexes(const CResizableDlgBar& pane)
{
    std::vector<int> indexes;
    for (int row = 0; row < pane.RowCount(); ++row)
        indexes.push_back(pane.IndexOfRow(row));
    return indexes;
}

bool Contains(const std::vector<int>& indexes, int index)
{
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

// How many pixels of the image differ from the thumbnails' background.
int DrawnPixels(const QPixmap& pixmap)
{
    // In RGB32 the top byte of a pixel is 0xFF, so the mask drops it before the comparison: a
    // background pixel reads 0xFFEFEFEF, becomes 0xEFEFEF and is not counted.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xEFEFEFu)
                ++drawn;
    return drawn;
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, once per row
// where a _data slot supplies rows. Each run therefore starts with fresh services and no frame.
class CCataloguePaneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, since the class registrations serve the whole run, unlike
    // the services and the frame.
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }

    void init() { m_services.Install(); }
    void cleanup()
    {
        // The frame must go while its services are still installed, because Remove installs an
        // empty set and frees the old one. In tests that opened no frame the reset does nothing.
        m_frame.reset();
        m_services.Remove();
    }

    void CompleteSetListsEveryCataloguePart()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        QCOMPARE(pane.RowCount(), kCataloguePartCount);
        QCOMPARE(pane.CountLabel()->text(), QStringLiteral("785"));
        // Starting below index 0 lets the first row pass the strict comparison. Strictly rising
        // indexes also rule out duplicates, so the count really means 785 different parts.
        int previous = -1;
        for (int row = 0; row < pane.RowCount(); ++row)
        {
            const int index = pane.IndexOfRow(row);
            QVERIFY(CModel::IsCataloguePart(index));
            QVERIFY(index > previous);
            QCOMPARE(pane.RowOfIndex(index), row);
            previous = index;
        }
        // Nothing is chosen until the user chooses.
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
    }

    void FilterMatchesNumberAndNameIgnoringCase_data()
    {
        // Each row names one part the filter must keep and one it must drop, so neither a filter
        // that passes everything nor one that drops everything can succeed.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("notListed");
        QTest::newRow("name") << "tyre" << kTyre << kStrip;
        QTest::newRow("name in capitals") << "TYRE" << kTyre << kStrip;
        QTest::newRow("number") << "37b" << kBolt << kNut;
        // A tab separates number and name in the text that is searched, so this filter matches
        // across the border between the two.
        QTest::newRow("number and name") << "37a\tnut" << kNut << kBolt;
    }
    void FilterMatchesNumberAndNameIgnoringCase()
    {
        QFETCH(QString, filter);
        QFETCH(int, listed);
        QFETCH(int, notListed);
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.FilterBox()->setText(filter);
        Idle();
        const std::vector<int> indexes = ListedIndexes(pane);
        QVERIFY(Contains(indexes, listed));
        QVERIFY(!Contains(indexes, notListed));
        QCOMPARE(pane.CountLabel()->text(), QString::number(indexes.size()));
        // Looks at the whole result, not just the two sample parts: no listed row may lack the
        // filter text in column 0 of its catalogue text.
        for (int index : indexes)
            QVERIFY(
                QString::fromStdU16String(GetCatalogueText(index, 0)).contains(filter, Qt::CaseInsensitive));
    }

    void FilterCaseDoesNotChangeTheRows()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.FilterBox()->setText(QStringLiteral("tyre"));
        Idle();
        const std::vector<int> lower = ListedIndexes(pane);
        pane.FilterBox()->setText(QStringLiteral("TYRE"));
        Idle();
        // With more than one row found, the equality below cannot be that of two empty lists.
        QVERIFY(lower.size() > 1);
        QCOMPARE(ListedIndexes(pane), lower);
    }

    // Nothing listed: nothing chosen, and Add Part adds nothing.
    void FilterThatMatchesNothingEmptiesTheList()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        // A part is chosen first, so that the -1 further down shows the filter taking the choice
        // away and not merely a choice never made.
        pane.ShowInList(kStrip);
        QCOMPARE(m_frame->GetChosenPartKind(), kStrip);
        pane.FilterBox()->setText(QStringLiteral("no part is called this"));
        Idle();
        QCOMPARE(pane.RowCount(), 0);
        QCOMPARE(pane.CountLabel()->text(), QStringLiteral("0"));
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
        QCOMPARE(pane.AddChosenPart(), 0);
        QCOMPARE(Model()->GetPartCount(), size_t(0));
    }

    // Letters, Space and Enter typed into the filter are text: no command
    // of the main window runs. Ctrl keys still reach the menus.
    void FilterKeysStayInTheFilter()
    {
        OpenFrame();
        m_frame->activateWindow();
        // Widgets get the keyboard focus only in the active window, so the test waits for
        // activation before it relies on hasFocus.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        CResizableDlgBar& pane = Pane();
        QLineEdit* filter = pane.FilterBox();
        filter->setFocus();
        QTRY_VERIFY(filter->hasFocus());
        pane.ShowInList(kStrip); // Enter would add it
        // Set again so that the keys below go to the filter, wherever ShowInList left the focus.
        filter->setFocus();

        CCommandTable& commands = m_frame->Commands();
        // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int32_t id : {Cmd::addNut, Cmd::rotate90, Cmd::playerPause, Cmd::addPart})
        {
            QVERIFY(commands.KeyAction(id));
            spies.push_back(std::make_unique<QSignalSpy>(commands.KeyAction(id), &QAction::triggered));
        }
        QTest::keyClicks(filter, QStringLiteral("n r"));
        QTest::keyClick(filter, Qt::Key_Return);
        QTest::keyClick(filter, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(filter->text(), QStringLiteral("n r"));
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(Model()->GetPartCount(), size_t(0));

        // The counterpart to the silent spies: a Ctrl key typed into the same box does trigger its
        // command, and exactly once.
        QSignalSpy newDocument(commands.KeyAction(Cmd::fileNew), &QAction::triggered);
        QTest::keyClick(filter, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newDocument.count(), 1);
    }

    void ChosenRowIsWhatTheViewAsks()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        auto* view = dynamic_cast<CView*>(m_frame->FindActiveView());
        QVERIFY(view);
        QCOMPARE(view->GetChosenPartKind(), -1);
        pane.ShowInList(kBolt);
        QCOMPARE(view->GetChosenPartKind(), kBolt);
        QCOMPARE(pane.NameBox()->text(), QStringLiteral("Bolt, 7/32\""));
        // Clearing the list's own selection is enough to undo the choice: the view's answer
        // follows the selection and is not a remembered value.
        pane.CurrentListView()->clearSelection();
        QCOMPARE(view->GetChosenPartKind(), -1);

        // Without a view there is no chosen kind, and the list is disabled.
        pane.ShowInList(kBolt);
        m_frame->CloseDocument(m_frame->ActiveDocument());
        // The view may go only once the event loop has run, so its absence is polled for, not
        // checked at once.
        QTRY_VERIFY(m_frame->FindActiveView() == nullptr);
        Idle();
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
        QCOMPARE(pane.AddChosenPart(), 0);
        QVERIFY(!pane.CurrentListView()->isEnabled());
    }

    // A row under a mouse that rests on it becomes the chosen one; a mouse
    // that moved on to another row before the time was up chooses that one
    // instead, and passing over rows chooses nothing.
    void ResolvingMouseChoosesTheRowUnderIt()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.OnList();
        Idle();
        // Fetched after the calls above, because the current list widget depends on the pane's
        // view mode.
        QAbstractItemView* list = pane.CurrentListView();
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
        // Scrolls before measuring: visualRect is in viewport coordinates, so a rectangle taken
        // before the scroll would point at another row afterwards.
        auto rowCentre = [&](int index)
        {
            const QModelIndex item = list->model()->index(pane.RowOfIndex(index), 0);
            list->scrollTo(item);
            return list->visualRect(item).center();
        };
        // Records the chosen kind at each change of selection, so a part chosen briefly on the way
        // is seen as well as the final one.
        std::vector<int> chosen;
        const QMetaObject::Connection watch =
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, &pane,
                    [&] { chosen.push_back(m_frame->GetChosenPartKind()); });
        const int restMs = 1000;
        pane.SetHoverTime(restMs);
        // Started before the first move and read after the second, so it is never shorter than the
        // mouse's stay on the strip's row. At 40 ms the strip cannot have been chosen and only the
        // bolt may be recorded; at 1200 ms the strip followed by the bolt is accepted too.
        QElapsedTimer passing;
        passing.start();
        QTest::mouseMove(list->viewport(), rowCentre(kStrip));
        QTest::mouseMove(list->viewport(), rowCentre(kBolt));
        // A loaded machine may keep the mouse on the strip's row for a whole
        // rest: then the strip is rightly chosen on the way.
        const bool mayRestOnStrip = passing.elapsed() >= restMs;
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->GetChosenPartKind(), kBolt, 30000);
        // The lambda holds a reference to the local vector. Disconnecting ends the recording
        // before the vector goes out of scope, so a later change of selection cannot write to it.
        disconnect(watch);
        // Even after a slow passage the strip need not have been chosen, so the two-entry result
        // is accepted only when two changes were recorded. Otherwise the bolt must stand alone.
        if (mayRestOnStrip && chosen.size() == 2)
            QCOMPARE(chosen, (std::vector<int>{kStrip, kBolt}));
        else
            QCOMPARE(chosen, std::vector<int>{kBolt});
        QCOMPARE(pane.NameBox()->text(), QStringLiteral("Bolt, 7/32\""));
        // The mouse leaves the list, so that no later test finds it resting there.
        QTest::mouseMove(m_frame.get(), QPoint(5, 5));
    }

    void ChosenPartIsAdded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the list") << "enter";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Add Part handler") << "command";
    }
    void ChosenPartIsAdded()
    {
        QFETCH(QString, how);
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.ShowInList(kStrip);
        QAbstractItemView* list = pane.CurrentListView();
        if (how == QLatin1String("enter"))
        {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        }
        else if (how == QLatin1String("double-click"))
        {
            const QRect rect = list->visualRect(list->model()->index(pane.RowOfIndex(kStrip), 0));
            // As a mouse sends it: the first click, then the double-click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        }
        else
        {
            // The handler itself: its enabling is the view's business.
            m_frame->OnAddPart();
        }
        // Exactly one part for each way of adding: the single click sent ahead of the double-click
        // must only choose the row, not add a part of its own.
        QCOMPARE(Model()->GetPartCount(), size_t(1));
        QCOMPARE(Model()->GetParts().front()->GetCatalogueIndex(), kStrip);
    }

    // Undo, Redo and another document's tab refill the list; the part the
    // user chose stays chosen, so the next hole click or Enter adds it.
    void RefillsKeepTheChosenPart()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.ShowInList(kStrip);
        QCOMPARE(pane.AddChosenPart(), 1);
        Idle();
        // A failed check inside this lambda returns from the lambda alone and the test goes on;
        // the failure is still recorded, and the text passed in tells which step it followed.
        const auto stillChosen = [&](const char* after)
        {
            Idle();
            QVERIFY2(m_frame->GetChosenPartKind() == kStrip, after);
            QCOMPARE(pane.NameBox()->text(), QString::fromStdU16String(GetCatalogueText(kStrip, 2)));
        };
        m_frame->Commands().Trigger(Cmd::editUndo);
        stillChosen("undo");
        QCOMPARE(Model()->GetPartCount(), size_t(0));
        // Enter (the Add Part command) adds the chosen part, not nothing.
        QCOMPARE(pane.AddChosenPart(), 1);
        QCOMPARE(Model()->GetParts().front()->GetCatalogueIndex(), kStrip);
        Idle();
        // Undo and Redo run with no Idle between them, so the choice is checked once, after both,
        // with the part back in the model.
        m_frame->Commands().Trigger(Cmd::editUndo);
        m_frame->Commands().Trigger(Cmd::editRedo);
        stillChosen("redo");
        QCOMPARE(Model()->GetPartCount(), size_t(1));

        CAppDocument* first = m_frame->ActiveDocument();
        QVERIFY(m_frame->NewDocument());
        // NewDocument succeeding does not yet mean that its tab is the active one, so the change
        // of active document is waited for.
        QTRY_VERIFY(m_frame->ActiveDocument() != first);
        stillChosen("a new document's tab");
        m_frame->MdiArea()->activatePreviousSubWindow();
        QTRY_VERIFY(m_frame->ActiveDocument() == first);
        stillChosen("going back to the first tab");

        // A part the refilled list no longer offers is chosen no more, and
        // the name box does not go on naming it.
        CModel::CIndexTable quantities{};
        // The braces above set the other quantities to zero, so the bolt becomes the only part on
        // offer and the chosen strip drops out.
        quantities[kBolt] = 1;
        Model()->SetQuantities(quantities, false);
        // Marks the pane as out of date; the refill happens in the OnIdleUpdate that the following
        // Idle calls.
        g_partsBarDirty = true;
        Idle();
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
        QCOMPARE(pane.NameBox()->text(), QString());
    }

    void ShowInListClearsAFilterThatHidesThePart()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        pane.FilterBox()->setText(QStringLiteral("tyre"));
        Idle();
        QCOMPARE(pane.RowOfIndex(kStrip), -1);
        // Goes through the frame and is checked without an Idle: the filter is cleared, the rows
        // relisted and the part chosen by the time the call returns.
        m_frame->ShowInPartsBar(kStrip);
        QCOMPARE(pane.FilterBox()->text(), QString());
        QCOMPARE(pane.RowCount(), kCataloguePartCount);
        QCOMPARE(m_frame->GetChosenPartKind(), kStrip);
    }

    void ShowInListChoosesNothingOutsideThePartSet()
    {
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        CModel::CIndexTable quantities{};
        quantities[kStrip] = 2;
        Model()->SetQuantities(quantities, false);
        pane.FilterBox()->setText(QStringLiteral("strip"));
        Idle();
        QCOMPARE(ListedIndexes(pane), std::vector<int>{kStrip});
        pane.ShowInList(kStrip);
        // The bolt has quantity 0 in this set. Clearing the filter does not bring it into the
        // list, and the strip chosen just before does not stay chosen in its place.
        pane.ShowInList(kBolt);
        QCOMPARE(pane.FilterBox()->text(), QString());
        QCOMPARE(ListedIndexes(pane), std::vector<int>{kStrip});
        QCOMPARE(m_frame->GetChosenPartKind(), -1);
    }

    void SetComboLoadsTheSavedSets()
    {
        // Saved before the frame opens, and deliberately out of alphabetical order: the set saved
        // second, "Alpha", must come before "Small", with both after the fixed first entry.
        SaveSet(0, u"Small", {{kStrip, 2}, {kBolt, 4}});
        SaveSet(1, u"Alpha", {{kNut, 1}});
        OpenFrame();
        CResizableDlgBar& pane = Pane();
        QComboBox* combo = pane.SetCombo();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("<Complete Set>"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Alpha"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Small"));
        QCOMPARE(combo->currentIndex(), 0); // every part available

        Choose(combo, 2);
        Idle();
        QCOMPARE(ListedIndexes(pane), (std::vector<int>{kStrip, kBolt}));
        QCOMPARE(combo->currentText(), QStringLiteral("Small"));

        // Quantities of no saved set: the combo shows none.
        CModel::CIndexTable quantities = Model()->GetSetQuantities();
        // The strip goes from 2 to 3 while the bolt stays at 4, so the quantities no longer equal
        // those of "Small" or of another entry.
        quantities[kStrip] = 3;
        Model()->SetQuantities(quantities, false);
        g_partsBarDirty = true;
        Idle();
        QCOMPARE(combo->currentIndex(), -1);

        Choose(combo, 0);
        Idle();
        QCOMPARE(pane.RowCount(), kCataloguePartCount);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // Thousands of saved sets fill the combo with one listing of the
    // profile's sub-keys, not one per set.
    void ThousandsOfSavedSetsAreListedOnce()
    {
        CCountingProfile profile(*m_services);
        constexpr int32_t kSaved = 2000;
        profile.SaveNamed(kSetsSection, kSaved);
        OpenFrame();
        // One entry more than the saved sets, for the complete set at the top.
        QCOMPARE(Pane().SetCombo()->count(), kSaved + 1);
        // Zeroed after opening, so that only the listings made by the single refill below are
        // counted.
        profile.m_listings = 0;
        g_partsBarDirty = true;
        Idle();
        QCOMPARE(profile.m_listings, 1);
        // The counting profile is a local and is destroyed when this function ends, before cleanup
        // runs. The frame is therefore closed here, while the profile still exists.
        m_frame.reset();
    }

    void ViewSettingChoosesTheMode_data()
    {
        // The columns are the stored setting, the mode button expected to be checked, whether the
        // list shows icons, and the setting found after the pane is gone. The unknown setting 2
        // shows icons with no button checked, and is stored back as 0.
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("checked"); // -1 none
        QTest::addColumn<bool>("icons");
        QTest::addColumn<int>("written");
        QTest::newRow("thumbnails") << 0 << int(CResizableDlgBar::viewThumbnails) << true << 0;
        QTest::newRow("details") << 1 << int(CResizableDlgBar::viewDetails) << false << 1;
        QTest::newRow("list") << 3 << int(CResizableDlgBar::viewList) << false << 3;
        QTest::newRow("unknown") << 2 << -1 << true << 0;
    }
    void ViewSettingChoosesTheMode()
    {
        QFETCH(int, setting);
        QFETCH(int, checked);
        QFETCH(bool, icons);
        QFETCH(int, written);
        CProfileTable::SetInt(EProfileValue::catalogueView, setting);
        {
            // The inner scope destroys the pane before the profile is read, so the value compared
            // is the one left after its whole life, including anything written on closing.
            CResizableDlgBar pane({});
            for (auto type : {CResizableDlgBar::viewList, CResizableDlgBar::viewDetails,
                              CResizableDlgBar::viewThumbnails})
                QCOMPARE(pane.ModeButton(type)->isChecked(), int(type) == checked);
            // The details view is not a QListView, so the cast gives null there and the comparison
            // below sees false, which is what its row expects for icons.
            auto* list = qobject_cast<QListView*>(pane.CurrentListView());
            QCOMPARE(list && list->viewMode() == QListView::IconMode, icons);
        }
        QCOMPARE(CProfileTable::GetInt(EProfileValue::catalogueView), written);
    }

    void ModeButtonsSwitchTheView()
    {
        CProfileTable::SetInt(EProfileValue::catalogueView, 0);
        {
            CResizableDlgBar pane({});
            pane.ModeButton(CResizableDlgBar::viewDetails)->click();
            QVERIFY(!qobject_cast<QListView*>(pane.CurrentListView()));
            pane.ModeButton(CResizableDlgBar::viewList)->click();
            auto* list = qobject_cast<QListView*>(pane.CurrentListView());
            QVERIFY(list && list->viewMode() == QListView::ListMode);
            QVERIFY(!pane.ModeButton(CResizableDlgBar::viewThumbnails)->isChecked());
        }
        // 3 is the setting of the list mode, the last button clicked; the details mode passed
        // through on the way must leave no trace.
        QCOMPARE(CProfileTable::GetInt(EProfileValue::catalogueView), 3);
    }

    // ---- thumbnails ----

    void ThumbnailsShowTheRegisteredParts()
    {
        OpenFrame();
        CBitmapManager& thumbnails = *m_frame->Thumbnails();
        // Rendering is spread over the event loop, so the test keeps it running until the queue is
        // empty, and continues as soon as it is.
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnails.HasPendingWork(), 30000);
        QVERIFY(!thumbnails.HasFailed());
        const auto& images = Pane().ImageList();
        QCOMPARE(int(images.size()), kCataloguePartCount);
        for (int index : {kStrip})
        {
            QVERIFY(thumbnails.IsRendered(index));
            // The image list has a slot per catalogue part and none for components, so a catalogue
            // index must be turned into an image index first.
            const QPixmap& image = images[size_t(thumbnails.GetImageIndex(index))];
            QCOMPARE(image.size(), QSize(96, 96));
            QVERIFY2(DrawnPixels(image) > 0, qPrintable(QString::number(index)));
        }
        // An index without a class keeps its placeholder.
        const int classless = 1;
        // A part that cannot be built still counts as rendered; otherwise it would stay among the
        // work to be done.
        QVERIFY(thumbnails.IsRendered(classless));
        QCOMPARE(images[size_t(thumbnails.GetImageIndex(classless))].toImage(),
                 CBitmapManager::Placeholder().toImage());
    }

    void RecolouringOneTypeRendersOneThumbnail()
    {
        OpenFrame();
        CBitmapManager& thumbnails = *m_frame->Thumbnails();
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnails.HasPendingWork(), 30000);
        // A QPixmap's cache key changes with its contents, so comparing keys shows that the
        // picture was replaced without comparing pixels.
        const qint64 before = Pane().ImageList()[size_t(thumbnails.GetImageIndex(kStrip))].cacheKey();
        const int renders = thumbnails.GetRenderCount();

        CModel::CIndexTable colours = Model()->GetColours();
        colours[kStrip] = 0x0000FF; // red
        Model()->SetColours(colours);
        m_frame->InvalidateThumbnails();
        QTRY_VERIFY_WITH_TIMEOUT(thumbnails.IsRendered(kStrip) && !thumbnails.HasPendingWork(), 30000);
        // One more render in total, so the unchanged parts kept their pictures.
        QCOMPARE(thumbnails.GetRenderCount(), renders + 1);
        // The new picture took the old one's place.
        QVERIFY(Pane().ImageList()[size_t(thumbnails.GetImageIndex(kStrip))].cacheKey() != before);
    }

    // A changed colour re-renders its part; a component's colour, the part
    // before it in the catalogue.
    void ColourChangesMarkTheirParts()
    {
        // Finds the first index that is no catalogue part. The search begins at 1 because index 0,
        // the strip, is one.
        int component = -1;
        for (int i = 1; i < kCatalogueSize && component < 0; ++i)
            if (!CModel::IsCataloguePart(i))
                component = i;
        QVERIFY(component > 0);
        // Steps back to the nearest lower catalogue part, the one whose picture shows the
        // component. The loop ends at index 0 at the latest, since that is a catalogue part.
        int owner = component - 1;
        while (!CModel::IsCataloguePart(owner))
            --owner;

        CModel model;
        // The manager asks for its model through this function, which refers to the local above;
        // the model is declared first and so outlives the manager.
        CBitmapManager thumbnails([&model] { return &model; });
        CBitmapManager::CImageList images;
        thumbnails.AttachImageList(&images);
        // Gives the manager the current colours as its baseline, then renders the whole catalogue,
        // so that whatever is unrendered later is due to the changed colour alone.
        thumbnails.UpdateColours(model.GetColours());
        thumbnails.RenderThumbnails(ListedIndexesOfAll());
        for (int changed : {kTyre, component})
        {
            CModel::CIndexTable colours = model.GetColours();
            // The exclusive or with a nonzero value is certain to change the colour, whatever it
            // was before.
            colours[size_t(changed)] ^= 0x102030;
            model.SetColours(colours);
            thumbnails.InvalidateColours();
            // The first idle call finds the differences and marks the parts without rendering,
            // which leaves the marks to be read below.
            QCOMPARE(thumbnails.OnIdle(), false); // compares only
            std::set<int> stale;
            for (int i = 0; i < kCatalogueSize; ++i)
                if (CModel::IsCataloguePart(i) && !thumbnails.IsRendered(i))
                    stale.insert(i);
            QCOMPARE(stale, std::set<int>{changed == kTyre ? kTyre : owner});
            // The second call does the rendering. It also clears the mark, without which the next
            // pass would find two stale parts instead of one.
            QVERIFY(thumbnails.OnIdle());
        }
    }

    // Building nuts and bolts for their pictures leaves the document's
    // default kinds as they were.
    void ThumbnailsLeaveTheDefaultKindsAlone()
    {
        OpenFrame();
        CModel* model = Model();
        model->SetNutType(1);
        model->SetBoltType(1);
        QPixmap picture;
        QVERIFY(m_frame->Thumbnails()->RenderThumbnail(kNut, picture));
        QVERIFY(m_frame->Thumbnails()->RenderThumbnail(kBolt, picture));
        QCOMPARE(model->GetNutType(), 1);
        QCOMPARE(model->GetBoltType(), 1);
        // The nut and the bolt built for the pictures must not stay behind in the document either.
        QCOMPARE(model->GetPartCount(), size_t(0));
    }

    // The rows on screen are rendered at once, the others wait their turn.
    void RowsOnScreenAreRenderedFirst()
    {
        OpenFrame();
        CBitmapManager& thumbnails = *m_frame->Thumbnails();
        QTRY_VERIFY_WITH_TIMEOUT(!thumbnails.HasPendingWork(), 30000);
        CResizableDlgBar& pane = Pane();
        QVERIFY(qobject_cast<QListView*>(pane.CurrentListView()));
        // Brings the tyre's row into view, far down the list, so that the strip in the first row
        // is off the screen.
        pane.ShowInList(kTyre);
        QCoreApplication::processEvents();

        CModel::CIndexTable colours = Model()->GetColours();
        colours[kStrip] ^= 0x101010;
        colours[kTyre] ^= 0x101010;
        // Passing the new colours directly marks both parts at once. Idle is not called from here
        // on, because its idle step could render the strip and spoil the comparison.
        thumbnails.UpdateColours(colours);
        QVERIFY(!thumbnails.IsRendered(kStrip) && !thumbnails.IsRendered(kTyre));
        pane.RenderVisibleThumbnails(thumbnails);
        QVERIFY(thumbnails.IsRendered(kTyre));
        QVERIFY(!thumbnails.IsRendered(kStrip));
    }

private:
    // Returns with a shown window, an active view and a filled pane. A failed check in here leaves
    // only this helper, not the test that called it.
    void OpenFrame()
    {
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_frame->resize(1000, 760);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        QVERIFY(m_frame->NewDocument());
        QTRY_VERIFY(m_frame->FindActiveView() != nullptr);
        Idle();
    }

    // Events are delivered first, so that the idle step run by hand afterwards sees their effects,
    // such as a changed filter or a pane marked out of date. It needs an open frame.
    void Idle()
    {
        QCoreApplication::processEvents();
        m_frame->OnIdleUpdate();
    }

    CResizableDlgBar& Pane() { return *m_frame->PartsPane(); }
    CModel* Model() { return m_frame->ActiveDocument()->Model(); }

    // Includes the component indexes, unlike the rows of a pane.
    static std::vector<int> ListedIndexesOfAll()
    {
        std::vector<int> indexes;
        for (int i = 0; i < kCatalogueSize; ++i)
            indexes.push_back(i);
        return indexes;
    }

    // Writes a set as the pane reads it: a numbered section under kSetsSection with the name and
    // one quantity per part, keyed by column 5 of the part's catalogue text. Parts not passed get
    // no entry.
    void SaveSet(int32_t n, std::u16string_view name, std::initializer_list<std::pair<int, int>> parts)
    {
        const std::u16string section = CProfileTable::SubKey(kSetsSection, n);
        m_services->profile.SetString(section, kNameValue, name);
        for (const auto& [index, quantity] : parts)
            m_services->profile.SetInt(section, GetCatalogueText(index, 5), quantity);
    }

    static void Choose(QComboBox* combo, int entry)
    {
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand to make the pane load the set.
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }

    CTestServices m_services;
    // Declared after the services and so destroyed before them, the same order that cleanup keeps.
    std::unique_ptr<CMainFrame> m_frame;
};

TOLVANE_QTEST_MAIN(CCataloguePaneTest)
#include "CataloguePaneTest.moc"
