// The dialogs of the Model, Part and View menus on a main window: input,
// colour, colour scheme, sets, blocks, unit and viewpoints, driven through
// their own widgets and reached through the program's commands.

#include "AppTestMain.h"
#include "AppTestSupport.h"
#include "CountingProfile.h"

#include "app/AppDocument.h"
#include "app/AppResources.h"
#include "app/BlocksDlg.h"
#include "app/ColorDlg.h"
#include "app/ColorSchemeDlg.h"
#include "app/ColourButton.h"
#include "app/CommandTable.h"
#include "app/DefineUnitDlg.h"
#include "app/InputDlg.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/QtProfile.h"
#include "app/SetsDlg.h"
#include "app/TolvaneView.h"
#include "app/ViewPointsDlg.h"
#include "framework/Catalogue.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "generated/PartIndices.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "model/ModelColours.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/ViewPoints.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace
{

// Part kinds are known by their catalogue index throughout these tests, and the same number
// indexes the model's colour table, the dialogs' colour arrays and the catalogue texts that name
// values in the settings.
constexpr int kStrip = PartIndex::C002; // 5 1/2 inches
constexpr int kOtherStrip = 12;
// Colours are 0x00BBGGRR, so red sits in the low byte. 0x00FF00 further down is green either way
// round.
constexpr int32_t kRed = 0x0000FF;

// Replaces the whole content with key events, so the dialog's own edit handling runs as it would
// for a user. The Backspace empties the box first, which also makes an empty text leave an empty
// box.
void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// QVERIFY returns from this helper only. A null button is recorded as a failure, but the calling
// test carries on with its next line.
void Click(QAbstractButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickStandard(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons && buttons->button(which));
    Click(buttons->button(which));
}

// Runs `drive` once the next modal dialog is up, inside its loop.
template <class T> void WhenShown(std::function<void(T&)> drive)
{
    // A zero timer fires at the next turn of the event loop, which should be the loop of the
    // dialog itself. Call this directly before the step that opens the dialog: if events are
    // processed in between, no modal widget exists yet and the check fails. The callback is
    // captured by value because it runs after this function has returned.
    QTimer::singleShot(0,
                       [drive]
                       {
                           // The cast gives null when no modal widget is up or when it is of
                           // another type, so the type argument is itself a check of which dialog
                           // the command opened.
                           auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
                           QVERIFY(dialog);
                           drive(*dialog);
                           // A failed check leaves no modal loop behind.
                           if (dialog->isVisible())
                               dialog->reject();
                       });
}

// The next input prompt gets this answer (none: Cancel).
void AnswerInput(std::optional<QString> answer)
{
    // The answer is copied into the inner lambda, since the caller's argument is gone by the time
    // the prompt appears. Queue it before the click that asks for the name.
    WhenShown<CInputDlg>(
        [answer](CInputDlg& input)
        {
            // No value means Cancel, which is different from an empty string: that would be typed
            // and then confirmed with OK.
            if (!answer)
            {
                ClickStandard(input, QDialogButtonBox::Cancel);
                return;
            }
            TypeInto(input.ValueBox(), *answer);
            ClickStandard(input, QDialogButtonBox::Ok);
        });
}

// Opens the colour button's drop-down and lets `pick` click in it.
void InPopup(CColourButton* button, std::function<void(CColourPopup*)> pick)
{
    CColourPopup* popup = button->Popup();
    // Queued before the click below, because the callback has to run while the popup that the
    // click opens is still showing.
    QTimer::singleShot(0,
                       [popup, pick]
                       {
                           QVERIFY(popup->isVisible());
                           pick(popup);
                           // The pick has to close the popup by itself; a pick that leaves it open
                           // counts as a failure.
                           QVERIFY(!popup->isVisible());
                       });
    Click(button);
    // A failed check leaves no menu open.
    if (popup->isVisible())
        popup->window()->close();
}

// Picks a colour in a colour button's popup, through its swatches.
void PickSwatch(CColourButton* button, int32_t colour)
{
    InPopup(button,
            [colour](CColourPopup* popup)
            {
                // Swatches carry no colour value that is read here, so they are told apart by
                // their tooltip, which holds the colour's name in #rrggbb form. For kRed that is
                // "#ff0000".
                for (QToolButton* swatch : popup->StandardSwatches())
                    if (swatch->toolTip() == ColourRefToQColor(colour).name())
                    {
                        Click(swatch);
                        // Leaves at the first match, so the failure below is reached only when no
                        // swatch had the colour.
                        return;
                    }
                QFAIL("no swatch of that colour");
            });
}

// Matches the whole text, so "Crane" does not find "Cranes". Null for no match lets a test check
// that an entry is gone as well as that it is there.
QListWidgetItem* FindItem(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.front();
}

} // namespace

// Every test starts from a fresh main window with one empty document, built in init and torn down
// in cleanup. Modal dialogs block the command that opens them, so a test first queues its clicks
// with WhenShown or AnswerInput, then triggers the command, and checks the model, view or settings
// once that returns. Other tests build the dialog directly and use show, which does not block.
// After Undo or Redo the model is fetched from the document again and earlier part pointers are
// left alone.
class CModelDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllParts(); }
    void init()
    {
        // This static outlives the dialogs and remembers the last confirmed colour. Without the
        // reset, a test that confirmed red would change what the next one sees as the automatic
        // colour.
        CColorDlg::s_lastColour = 0;
        // The services go in before the window is created and come out in cleanup only after it is
        // destroyed, so the window has them for its whole life.
        m_services.Install();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_document = m_frame->NewDocument();
        m_view = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        QVERIFY(m_view);
        m_model = m_document->Model();
    }
    void cleanup()
    {
        // The unit dialog is a single instance that stays open beside the window. A test that
        // stopped halfway can leave it behind, so it is deleted here while the view it works on
        // still exists.
        if (CDefineUnitDlg* unit = CDefineUnitDlg::Instance())
            delete unit;
        // The chooser is set globally. Clearing it keeps one test's canned answer from reaching
        // the next.
        SetColourChooser({});
        m_frame.reset();
        m_services.Remove();
    }

    void InputNeedsAName()
    {
        CInputDlg dialog;
        dialog.m_caption = QStringLiteral("Save Set");
        dialog.m_prompt = QStringLiteral("Save Set");
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Set"));
        QVERIFY(!dialog.OkButton()->isEnabled());
        // With an empty box, Return must neither accept nor close the dialog.
        QTest::keyClick(dialog.ValueBox(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(dialog.ValueBox(), QStringLiteral("Cranes"));
        QVERIFY(dialog.OkButton()->isEnabled());
        // "Cranes" loses two letters to become "Cran", and the "e" makes it "Crane". The result
        // checked below is thus the edited text and not the first one typed.
        QTest::keyClick(dialog.ValueBox(), Qt::Key_Backspace);
        QTest::keyClick(dialog.ValueBox(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.ValueBox(), QStringLiteral("e"));
        Click(dialog.OkButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_value, QStringLiteral("Crane"));
    }

    // A new user's first colouring: two strips red, undone, saved, reopened.
    void ColourTwoStripsUndoSaveAndReopen()
    {
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        CPart* a = AddPart(kStrip);
        CPart* b = AddPart(kStrip);
        // Kept to prove three things later: that the picked colour is a real change, that the
        // type's table entry stays as it was, and that Undo restores it.
        const int32_t original = a->GetColour();
        QVERIFY(original != kRed);
        CCommandTable& commands = m_frame->Commands();
        // The colour command depends on a selection, and AddPart leaves nothing selected.
        // Selecting everything below is what enables it.
        QVERIFY(!commands.IsEnabled(Cmd::colour));
        m_frame->Commands().Trigger(Cmd::selectAll);
        QVERIFY(commands.IsEnabled(Cmd::colour));

        // Queued first, because Trigger does not return until the dialog has closed. The checks
        // after Trigger therefore see the finished result.
        WhenShown<CColorDlg>(
            [](CColorDlg& dialog)
            {
                // One type: one entry, its number and name.
                QCOMPARE(dialog.ItemList()->count(), 1);
                QVERIFY(dialog.ItemList()->item(0)->text().startsWith(QStringLiteral("2, ")));
                QVERIFY(dialog.SelectedOnlyButton()->isChecked());
                PickSwatch(dialog.ColourButton(), kRed);
                ClickStandard(dialog, QDialogButtonBox::Ok);
            });
        commands.Trigger(Cmd::colour);
        QCOMPARE(a->GetColour(), kRed);
        QCOMPARE(b->GetColour(), kRed);
        QVERIFY(m_document->IsModified());
        // Only the parts: the model's table keeps the type's colour.
        QCOMPARE(m_model->GetColours()[kStrip], original);

        QVERIFY(commands.IsEnabled(Cmd::editUndo));
        commands.Trigger(Cmd::editUndo);
        // Undo may leave the document with another model, so the pointer is read anew and the
        // parts are reached through it. The pointers a and b are not used from here on.
        m_model = m_document->Model();
        for (const auto& part : m_model->GetParts())
            QCOMPARE(part->GetColour(), original);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colours.mdl"));
        // Saved after the undo, so the file must hold the original colours and no trace of the
        // red.
        QVERIFY(m_document->Doc().OnSaveDocument(path.toStdU16String()));
        // Opens the file as a separate document owned by this test, next to the window's own, so
        // the check reads what was written and not what is still in memory.
        std::unique_ptr<CAppDocument> reopened = CAppDocument::Open(path);
        QVERIFY(reopened && reopened->Model());
        QCOMPARE(reopened->Model()->GetPartCount(), size_t(2));
        for (const auto& part : reopened->Model()->GetParts())
            QCOMPARE(part->GetColour(), original);
    }

    void ColourDialogOffersRecentModelColoursAndOneEntryForTwoTypes()
    {
        CPart* a = AddPart(kStrip);
        CPart* b = AddPart(kOtherStrip);
        // Multiples 1 to 41 of 0x010203 never carry from one channel into the next (the last is
        // 0x29527B), so they give 41 different colours. With the two types' own colours that makes
        // more than the popup will list.
        for (int i = 0; i < 41; ++i)
            AddPart(kStrip)->SetColour(0x010203 * (i + 1));
        CColourMap colours;
        // Storing two parts of different types is what turns the dialog's list into the single
        // "Multiple selection" entry checked below.
        a->StoreColours(m_model, colours, 0);
        b->StoreColours(m_model, colours, 0);
        {
            CColorDlg dialog(*m_model, colours, m_view);
            QCOMPARE(dialog.ItemList()->count(), 1);
            QCOMPARE(dialog.ItemList()->item(0)->text(), QStringLiteral("Multiple selection"));
            CColourPopup* popup = dialog.ColourButton()->Popup();
            QCOMPARE(popup->AutomaticButton()->text(), QStringLiteral("Recent"));
            // Forty of the forty-three colours in use.
            QCOMPARE(popup->DocumentSwatches().size(), 40);
            // Before any OK the automatic colour is black.
            dialog.show();
            InPopup(dialog.ColourButton(), [](CColourPopup* shown) { Click(shown->AutomaticButton()); });
            QCOMPARE(dialog.m_colour, 0);
            PickSwatch(dialog.ColourButton(), kRed);
            // The dialog writes its pick into the map it was given, under the key -1, so the
            // caller sees the colour without asking the dialog.
            QCOMPARE(colours[-1], kRed);
            Click(dialog.AllOfTypeButton());
            QCOMPARE(dialog.m_applyToSelected, 0);
            Click(dialog.SetInSchemeBox());
            ClickStandard(dialog, QDialogButtonBox::Ok);
            QCOMPARE(dialog.m_setInScheme, 1);
        }
        // The next dialog offers the last OK's colour; "More..." asks the
        // full chooser.
        CColorDlg next(*m_model, colours, m_view);
        next.show();
        InPopup(next.ColourButton(), [](CColourPopup* shown) { Click(shown->AutomaticButton()); });
        QCOMPARE(next.m_colour, kRed);
        // Takes the place of the full colour chooser and answers at once, so no further window
        // opens that the test would have to drive.
        SetColourChooser([](QWidget*, int32_t) { return std::optional<int32_t>(0x123456); });
        InPopup(next.ColourButton(), [](CColourPopup* shown) { Click(shown->MoreButton()); });
        QCOMPARE(next.m_colour, 0x123456);
        ClickStandard(next, QDialogButtonBox::Cancel);
    }

    void SchemeDialogRecognisesSavesAndSetsTheDefault()
    {
        IProfile& profile = m_services->profile;
        // Three saved schemes, numbers 0 to 2, named "Scheme A" to "Scheme C". Each stores a
        // colour for catalogue index 0 only; the list then has four entries, counting the
        // predefined scheme.
        for (int n = 0; n < 3; ++n)
        {
            const std::u16string section = CProfileTable::SubKey(kSchemesSection, n);
            profile.SetString(section, kNameValue, u"Scheme " + std::u16string(1, char16_t(u'A' + n)));
            profile.SetInt(section, GetCatalogueText(0, 5), n + 1);
        }
        CColorSchemeDlg dialog(*m_model);
        dialog.show();
        // The model's colours are the catalogue's: the predefined scheme.
        QCOMPARE(dialog.SchemeCombo()->count(), 4);
        QCOMPARE(dialog.SchemeCombo()->currentText(), QStringLiteral("<Predefined Scheme>"));
        QVERIFY(!dialog.DefaultButton()->isEnabled());
        QVERIFY(!dialog.CopyButton()->isEnabled());
        dialog.SchemeCombo()->setCurrentIndex(0);
        // Setting the index from code does not emit activated, which Qt keeps for choices made by
        // the user. It is emitted by hand so that the dialog reacts to the choice.
        emit dialog.SchemeCombo()->activated(0);
        QVERIFY(dialog.DefaultButton()->isEnabled());
        QVERIFY(!dialog.DeleteButton()->isEnabled());
        Click(dialog.DefaultButton());
        // -2 stands for the predefined scheme as the default. Saved schemes are known by their
        // number, counted from 0.
        QCOMPARE(CProfileTable::GetDefaultScheme(), -2);

        // One colour changed: no scheme matches.
        dialog.Tree()->setCurrentItem(dialog.ItemOf(kStrip));
        QVERIFY(dialog.CopyButton()->isEnabled());
        PickSwatch(dialog.ColourButton(), kRed);
        QCOMPARE(dialog.m_colours[kStrip], kRed);
        QCOMPARE(dialog.SchemeCombo()->currentIndex(), -1);
        QVERIFY(!dialog.DeleteButton()->isEnabled());

        // Saved under a new name: the next number, a name and every index.
        AnswerInput(QStringLiteral("Reds"));
        Click(dialog.SaveAsButton());
        // Numbers 0 to 2 are taken by the schemes written above, so the new one lands on 3.
        const std::u16string section = CProfileTable::SubKey(kSchemesSection, 3);
        QVERIFY(profile.GetString(section, kNameValue, u"") == u"Reds");
        // The fallback -7 is not a colour, so an index whose value was never written shows up as a
        // mismatch.
        for (int i = 0; i < kCatalogueSize; ++i)
            QCOMPARE(profile.GetInt(section, GetCatalogueText(i, 5), -7), dialog.m_colours[size_t(i)]);
        QCOMPARE(dialog.SchemeCombo()->currentText(), QStringLiteral("Reds"));
        QVERIFY(dialog.DeleteButton()->isEnabled());

        // Under the name of scheme 1: scheme 1 is overwritten.
        AnswerInput(QStringLiteral("Scheme B"));
        Click(dialog.SaveAsButton());
        QCOMPARE(profile.GetInt(CProfileTable::SubKey(kSchemesSection, 1), GetCatalogueText(kStrip, 5), 0),
                 kRed);
        // Three prepared schemes and "Reds" make four. Saving over "Scheme B" must not add a
        // fifth.
        QCOMPARE(CProfileTable::CountSchemes(), 4);

        // Cancel keeps the model's colours, and the schemes stay saved.
        ClickStandard(dialog, QDialogButtonBox::Cancel);
        // The dialog edits its own copy of the table. The red picked above reaches the settings
        // through Save As, but reaches the model only through OK.
        QVERIFY(m_model->GetColours()[kStrip] != kRed);
        QCOMPARE(CProfileTable::FindScheme(u"Reds"), 3);
    }

    void SchemeDialogGroupsCopiesAndAppliesOnOK()
    {
        CPart* strip = AddPart(kStrip);
        // Green on the part itself, different from its type's table entry, so that the test can
        // tell whether applying a scheme also overrides a part's own colour.
        strip->SetColour(0x00FF00);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        WhenShown<CColorSchemeDlg>(
            [](CColorSchemeDlg& dialog)
            {
                // The source item with the red colour, two others checked and copied.
                dialog.Tree()->setCurrentItem(dialog.ItemOf(kStrip));
                PickSwatch(dialog.ColourButton(), kRed);
                dialog.ItemOf(kOtherStrip)->setCheckState(0, Qt::Checked);
                dialog.ItemOf(0)->setCheckState(0, Qt::Checked);
                // Copy takes the colour of the current item and gives it to the checked ones, so
                // the red strip has to be current when the button is clicked.
                dialog.Tree()->setCurrentItem(dialog.ItemOf(kStrip));
                Click(dialog.CopyButton());
                QCOMPARE(dialog.m_colours[kOtherStrip], kRed);
                QCOMPARE(dialog.m_colours[0], kRed);
                // Grouped: the three red items share one node.
                Click(dialog.GroupBox());
                // Looked up after grouping, because grouping is what puts the items under a colour
                // node.
                QTreeWidgetItem* node = dialog.ItemOf(kStrip)->parent();
                QVERIFY(node);
                QVERIFY(node->text(0).startsWith(QStringLiteral("Colour #")));
                QCOMPARE(dialog.ItemOf(0)->parent(), node);
                // Each child keeps its catalogue index as user data, which leads back to its
                // colour. The loop covers all children, since types that were red from the start
                // belong to the same node.
                for (int i = 0; i < node->childCount(); ++i)
                    QCOMPARE(dialog.m_colours[size_t(node->child(i)->data(0, Qt::UserRole).toInt())], kRed);
                ClickStandard(dialog, QDialogButtonBox::Ok);
            });
        m_frame->Commands().Trigger(Cmd::colourSchemes);
        QCOMPARE(m_model->GetColours()[kStrip], kRed);
        // Applying the scheme resets the part's own colour too.
        QCOMPARE(strip->GetColour(), kRed);
        QVERIFY(m_document->IsModified());
        QVERIFY(m_frame->Commands().IsEnabled(Cmd::editUndo));
    }

    // Undo of an applied scheme brings the old table back with the parts'
    // colours; Redo brings the scheme back.
    void SchemeDialogIsUndoneWithItsTable()
    {
        CPart* strip = AddPart(kStrip);
        strip->SetColour(0x00FF00);
        // A copy of the table, not a reference, so it still holds the old colours after the scheme
        // has been applied.
        const CModel::CIndexTable before = m_model->GetColours();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        WhenShown<CColorSchemeDlg>(
            [](CColorSchemeDlg& dialog)
            {
                dialog.Tree()->setCurrentItem(dialog.ItemOf(kStrip));
                PickSwatch(dialog.ColourButton(), kRed);
                ClickStandard(dialog, QDialogButtonBox::Ok);
            });
        m_frame->Commands().Trigger(Cmd::colourSchemes);
        QCOMPARE(m_model->GetColours()[kStrip], kRed);

        m_frame->Commands().Trigger(Cmd::editUndo);
        CModel* model = m_document->Model();
        QVERIFY(model->GetColours() == before);
        // The strip returns to its own green and not to the table's colour, so Undo has to restore
        // both the table and the parts.
        QCOMPARE(model->GetParts().front()->GetColour(), 0x00FF00);
        m_frame->Commands().Trigger(Cmd::editRedo);
        model = m_document->Model();
        QCOMPARE(model->GetColours()[kStrip], kRed);
        QCOMPARE(model->GetParts().front()->GetColour(), kRed);
    }

    // Catalogue keys such as "19a(1)" are value names of the settings store.
    void CatalogueKeysSurviveTheSettingsStore()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("profile.ini"));
        {
            CQtProfile profile(ini);
            // Only the profile is replaced by one backed by a file; messages, clipboard and random
            // numbers stay those of the test.
            InstallServices({&profile, &m_services->messages, &m_services->clipboard, &m_services->random});
            CModel::CIndexTable colours{};
            // Neighbouring indices get different greys, from 0x000000 up to 0xC7C7C7 before they
            // repeat at index 200, so two keys mixed up by the store would show as a difference.
            for (int i = 0; i < kCatalogueSize; ++i)
                colours[size_t(i)] = 0x010101 * (i % 200);
            CModel::CIndexTable loaded = colours;
            CColorSchemeDlg dialog(*m_model);
            dialog.m_colours = colours;
            AnswerInput(QStringLiteral("Stored"));
            Click(dialog.SaveAsButton());
            // The values must be in the file before the second profile opens it, or that one would
            // read an incomplete state.
            profile.Sync();
            CQtProfile reopened(ini);
            // The scheme is loaded through the installed services, so the reopened profile has to
            // be installed before the call below.
            InstallServices({&reopened, &m_services->messages, &m_services->clipboard, &m_services->random});
            FillSchemeColours(*m_model, 0, loaded);
            QVERIFY(loaded == colours);
            QVERIFY(reopened.GetString(u"Schemes\\0", u"Name", u"") == u"Stored");
            // The two profiles are locals of this block. The test's own services go back in before
            // they are destroyed, so nothing is left pointing at them.
            m_services->Install();
        }
    }

    // Thousands of saved sets and schemes: each walk lists the profile's
    // sub-keys once, not once per entry.
    void ThousandsOfSavedEntriesAreListedOncePerWalk()
    {
        CCountingProfile profile(*m_services);
        constexpr int32_t kSaved = 2000;
        profile.SaveNamed(kSetsSection, kSaved);
        profile.SaveNamed(kSchemesSection, kSaved);
        {
            CSetsDlg dialog(*m_model);
            QCOMPARE(dialog.SetCombo()->count(), kSaved + 1);
            // The limit is a small constant while 2000 entries are saved, so a walk that listed
            // the sub-keys for every entry would exceed it at once.
            QVERIFY2(profile.m_listings <= 2, qPrintable(QString::number(profile.m_listings)));
        }
        profile.m_listings = 0;
        {
            CColorSchemeDlg dialog(*m_model);
            QCOMPARE(dialog.SchemeCombo()->count(), kSaved + 1);
            QVERIFY2(profile.m_listings <= 2, qPrintable(QString::number(profile.m_listings)));
        }
        profile.m_listings = 0;
        QCOMPARE(CProfileTable::FindSet(u"Saved 1999"), 1999);
        QCOMPARE(CProfileTable::FindScheme(u"Saved none"), -1);
        // One listing for each of the two lookups. The search that finds nothing costs no more
        // than the one that matches the last entry.
        QCOMPARE(profile.m_listings, 2);
    }

    void SetsRecogniseSaveReplaceAndApply()
    {
        IProfile& profile = m_services->profile;
        AddPart(kStrip);
        CSetsDlg dialog(*m_model);
        dialog.show();
        // Every part available: the complete set.
        QCOMPARE(dialog.SetCombo()->currentText(), QStringLiteral("<Complete Set>"));
        Click(dialog.DefaultButton());
        QCOMPARE(CProfileTable::GetDefaultSet(), -2);

        // Nothing ticked: a saved set of its name only.
        Click(dialog.UncheckAllButton());
        QCOMPARE(dialog.SetCombo()->currentIndex(), -1);
        AnswerInput(QStringLiteral("Empty"));
        Click(dialog.SaveAsButton());
        // A set with nothing ticked still has its name stored, which is enough to find it again,
        // here under the first number, 0.
        QCOMPARE(CProfileTable::FindSet(u"Empty"), 0);
        QCOMPARE(dialog.SetCombo()->currentText(), QStringLiteral("Empty"));

        // The used types, saved as the default set, then re-saved smaller.
        Click(dialog.CheckUsedButton());
        QCOMPARE(dialog.ItemOf(kStrip)->checkState(), Qt::Checked);
        AnswerInput(QStringLiteral("Mine"));
        Click(dialog.SaveAsButton());
        const std::u16string mine = CProfileTable::SubKey(kSetsSection, 1);
        // A ticked part is stored as -1 and an unticked one as 0. The fallback of 0 makes a value
        // that was not written fail here.
        QCOMPARE(profile.GetInt(mine, GetCatalogueText(kStrip, 5), 0), -1);
        Click(dialog.DefaultButton());
        QCOMPARE(CProfileTable::GetDefaultSet(), 1);
        dialog.ItemOf(kOtherStrip)->setCheckState(Qt::Checked);
        dialog.ItemOf(kStrip)->setCheckState(Qt::Unchecked);
        AnswerInput(QStringLiteral("Mine"));
        Click(dialog.SaveAsButton());
        // Saving again under the same name has to write the unticked part too. If only ticked
        // parts were written, the old -1 would survive and the strip would come back with the set.
        QCOMPARE(profile.GetInt(mine, GetCatalogueText(kStrip, 5), 0), 0);
        QCOMPARE(profile.GetInt(mine, GetCatalogueText(kOtherStrip, 5), 0), -1);
        QCOMPARE(CProfileTable::GetDefaultSet(), 1);

        ClickStandard(dialog, QDialogButtonBox::Ok);
        QVERIFY(!m_model->GetAllParts());
        QVERIFY(m_model->IsPartAvailable(kOtherStrip));
        QVERIFY(!m_model->IsPartAvailable(kStrip));
    }

    void SetsSaveOverANamelessLeftover()
    {
        IProfile& profile = m_services->profile;
        // A section that has a value but no name, so it cannot be found by name although its
        // number is in use.
        profile.SetInt(CProfileTable::SubKey(kSetsSection, 0), GetCatalogueText(0, 5), -1);
        CSetsDlg dialog(*m_model);
        Click(dialog.UncheckAllButton());
        AnswerInput(QStringLiteral("Fresh"));
        Click(dialog.SaveAsButton());
        QCOMPARE(CProfileTable::FindSet(u"Fresh"), 0);
        // The new set takes over number 0, and the leftover's -1 must have been overwritten, or
        // "Fresh" would contain a part that was not ticked.
        QCOMPARE(profile.GetInt(CProfileTable::SubKey(kSetsSection, 0), GetCatalogueText(0, 5), 0), 0);
    }

    void BlocksManageVisibilityDeleteAndRename()
    {
        CBlocks& blocks = *m_model->GetBlocks();
        CBlock* second = blocks.FindOrCreate(u"Tower");
        blocks.FindOrCreate(u"Spare");
        m_model->SetCurrentBlock(second);
        CPart* strip = AddPart(kStrip);
        strip->SetBlock(second);
        {
            CBlocksDlg dialog(*m_view);
            // The name is set before the dialog is shown, and the box and buttons take their first
            // state from it.
            dialog.m_blockName = QStringLiteral("Tower");
            dialog.show();
            QCOMPARE(dialog.List()->count(), 3);
            QVERIFY(dialog.RenameButton()->isEnabled());
            // A block with parts cannot go.
            QVERIFY(!dialog.DeleteButton()->isEnabled());
            // "Spare" holds no parts, unlike "Tower", so typing its name turns Delete on.
            TypeInto(dialog.NameBox(), QStringLiteral("Spare"));
            QVERIFY(dialog.DeleteButton()->isEnabled());
            Click(dialog.DeleteButton());
            QCOMPARE(blocks.GetCount(), size_t(2));
            // The first block is current after a deletion, whichever was.
            QCOMPARE(m_model->GetCurrentBlock(), blocks.GetFirst());
            QVERIFY(dialog.NameBox()->text().isEmpty());
            QVERIFY(!dialog.OkButton()->isEnabled());

            AnswerInput(QStringLiteral("Crane"));
            TypeInto(dialog.NameBox(), QStringLiteral("Tower"));
            Click(dialog.RenameButton());
            // Renaming changes the block in place. The pointer and the strip's membership stay
            // valid, and only the list entry is different.
            QVERIFY(second->GetName() == u"Crane");
            QVERIFY(FindItem(dialog.List(), QStringLiteral("Crane")));
            QVERIFY(!FindItem(dialog.List(), QStringLiteral("Tower")));

            // OK with a new name makes it current; unselected blocks hide.
            dialog.List()->clearSelection();
            TypeInto(dialog.NameBox(), QStringLiteral("Roof"));
            Click(dialog.OkButton());
        }
        CBlock* roof = blocks.Find(u"Roof");
        QVERIFY(roof);
        QCOMPARE(m_model->GetCurrentBlock(), roof);
        CRenderState& state = m_view->GetRenderState();
        // Visibility belongs to a view's render state and not to the block alone, so it is asked
        // for with the view the dialog was opened on.
        QVERIFY(!second->IsVisible(state));
        QVERIFY(!blocks.GetFirst()->IsVisible(state));
    }

    void MoveToBlockTakesTheSelection()
    {
        CPart* strip = AddPart(kStrip);
        CPart* other = AddPart(kStrip);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        m_model->Select(m_view, strip, 1);
        WhenShown<CBlocksDlg>(
            [](CBlocksDlg& dialog)
            {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Move to Block"));
                QVERIFY(!dialog.VisibleLabel()->isVisible());
                QVERIFY(!dialog.SelectAllButton()->isVisible());
                QVERIFY(!dialog.OkButton()->isEnabled());
                QVERIFY(dialog.List()->selectedItems().isEmpty());
                // No block has this name yet, so confirming it both creates the block and moves
                // the selection there.
                TypeInto(dialog.NameBox(), QStringLiteral("Base"));
                Click(dialog.OkButton());
            });
        // AddPart clears the selection before and after inserting, so only the strip selected
        // above is moved and the other one can prove that unselected parts stay.
        QCOMPARE(m_model->CountSelected(m_view), 1);
        QVERIFY(m_frame->Commands().IsEnabled(Cmd::moveToBlock));
        m_frame->Commands().Trigger(Cmd::moveToBlock);
        QVERIFY(strip->GetBlock() && strip->GetBlock()->GetName() == u"Base");
        QVERIFY(other->GetBlock()->GetName() == u"Default");
        QVERIFY(m_document->IsModified());
    }

    void DoubleClickOnTheBlockBoxOpensTheBlocksDialog()
    {
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        auto* combo = m_frame->findChild<CModelBar*>()->findChild<QComboBox*>();
        QVERIFY(combo);
        // Shows that the callback really ran. Without the flag, a double click that opened nothing
        // would pass unnoticed.
        bool shown = false;
        WhenShown<CBlocksDlg>(
            [&shown](CBlocksDlg& dialog)
            {
                shown = true;
                QCOMPARE(dialog.NameBox()->text(), QStringLiteral("Default"));
                ClickStandard(dialog, QDialogButtonBox::Cancel);
            });
        QTest::mouseDClick(combo, Qt::LeftButton);
        QTRY_VERIFY(shown);
    }

    void UnitDialogChecksTheEditedUnitAndFollowsTheView()
    {
        CPart* pivot = AddPart(kStrip);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        CCommandTable& commands = m_frame->Commands();
        // Gives the document a step to undo. Otherwise the Undo command would be off anyway and
        // the check below would prove nothing about the dialog.
        ApplyColourScheme(*m_model, m_view, m_model->GetColours());
        // This dialog is not modal, so the command returns with it open and the test drives it
        // directly, without WhenShown.
        commands.Trigger(Cmd::unit);
        CDefineUnitDlg* dialog = CDefineUnitDlg::Instance();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(m_view->GetRenderState().m_viewFlags & CRenderState::kUnitDialogOpen);
        // Undo stays off while the dialog holds units of the model.
        QVERIFY(m_document->Doc().CanUndo());
        QVERIFY(!commands.IsEnabled(Cmd::editUndo));

        AnswerInput(QStringLiteral("Crank"));
        Click(dialog->Button(QStringLiteral("&New Unit...")));
        CUnit* crank = m_model->FindUnit(u"Crank");
        QVERIFY(crank && dialog->EditedUnit() == crank);
        QCOMPARE(dialog->UnitCombo()->currentText(), QStringLiteral("Crank"));

        // Without pivot and master the unit may not be left.
        Click(dialog->Button(QStringLiteral("&New Unit...")));
        // Messages are recorded by the test services instead of being shown, so the latest one
        // tells why the request was refused. No name was queued for this click, as the refusal
        // comes before the prompt.
        QCOMPARE(m_services->messages.m_shown.back().stringId, int32_t(Str::unitIncomplete));
        QCOMPARE(dialog->EditedUnit(), crank);
        QCOMPARE(dialog->UnitCombo()->currentText(), QStringLiteral("Crank"));
        // A taken name is refused.
        m_model->NewUnit(u"Lever");
        dialog->SetView(m_view);
        // Both buttons below act on the selected part. The same strip serves as pivot and as
        // master, which is enough to complete the unit.
        m_model->Select(m_view, pivot, 1);
        Click(dialog->Button(QStringLiteral("Set as &Pivot")));
        m_model->Select(m_view, pivot, 1);
        Click(dialog->Button(QStringLiteral("Set as &Master")));
        QCOMPARE(dialog->MasterList()->count(), 1);
        QVERIFY(!dialog->PivotBox()->text().isEmpty());
        AnswerInput(QStringLiteral("Lever"));
        Click(dialog->Button(QStringLiteral("&Rename Unit...")));
        QCOMPARE(m_services->messages.m_shown.back().stringId, int32_t(Str::unitNameTaken));

        // A second window of the document: the dialog's mode goes with it.
        m_frame->NewWindow(m_document);
        auto* second = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        QVERIFY(second && second != m_view);
        // With the unit current in the new view as well, the deletion further down can show that
        // both views let go of it.
        second->SetCurrentUnit(crank);
        commands.Trigger(Cmd::unit);
        // The command moves the existing dialog to the new view instead of opening a second one,
        // so the mode flag must be set there and cleared in the old view.
        QCOMPARE(CDefineUnitDlg::Instance(), dialog);
        QCOMPARE(dialog->View(), second);
        QVERIFY(second->GetRenderState().m_viewFlags & CRenderState::kUnitDialogOpen);
        QVERIFY(!(m_view->GetRenderState().m_viewFlags & CRenderState::kUnitDialogOpen));

        // Delete Unit lets every view of the document go of it.
        m_services->messages.m_answer = MessageAnswer::yes;
        Click(dialog->Button(QStringLiteral("&Delete Unit")));
        QVERIFY(!m_model->FindUnit(u"Crank"));
        QVERIFY(!dialog->EditedUnit());
        QVERIFY(!m_view->GetCurrentUnit());
        QVERIFY(!second->GetCurrentUnit());

        QTest::keyClick(dialog, Qt::Key_Escape);
        // The instance may go only once events are processed, so this check waits for it instead
        // of testing a single time.
        QTRY_VERIFY(!CDefineUnitDlg::Instance());
        QVERIFY(!(second->GetRenderState().m_viewFlags & CRenderState::kUnitDialogOpen));
        QVERIFY(commands.IsEnabled(Cmd::editUndo));
    }

    void ViewpointsSaveDeleteAndApply()
    {
        CViewPoints& points = *m_document->Doc().GetViewPoints();
        {
            CViewPointsDlg dialog(points, *m_view, m_view->GetDocument());
            dialog.show();
            QVERIFY(!dialog.OkButton()->isEnabled());
            QVERIFY(!dialog.SaveButton()->isEnabled());
            TypeInto(dialog.NameBox(), QStringLiteral("Side"));
            QVERIFY(dialog.SaveButton()->isEnabled());
            QVERIFY(!dialog.OkButton()->isEnabled());
            Click(dialog.SaveButton());
            // Saving closes the dialog without accepting it: the viewpoint is stored, but nothing
            // is applied to the view.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QVERIFY(points.Find(u"Side"));
        QVERIFY(m_document->IsModified());
        points.Save(u"Top", m_view);

        const float saved = m_view->GetRenderState().m_modelView[14];
        // Moves the view by 10 along z, element 14 of the matrix, after both viewpoints were
        // saved. Applying "Side" then has a visible change to take back.
        m_view->GetRenderState().m_modelView[14] = saved - 10;
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        WhenShown<CViewPointsDlg>(
            [](CViewPointsDlg& dialog)
            {
                QCOMPARE(dialog.List()->count(), 2);
                TypeInto(dialog.NameBox(), QStringLiteral("Top"));
                QVERIFY(dialog.OkButton()->isEnabled());
                QVERIFY(dialog.DeleteButton()->isEnabled());
                Click(dialog.DeleteButton());
                QCOMPARE(dialog.List()->count(), 1);
                QVERIFY(!dialog.OkButton()->isEnabled());
                // Checks two things in one step: "Side" is still listed, since a null button fails
                // the click, and clicking the disabled OK leaves the dialog open.
                Click(FindItem(dialog.List(), QStringLiteral("Side")) ? dialog.OkButton() : nullptr);
                QVERIFY(dialog.isVisible());
                dialog.List()->setCurrentRow(0);
                QVERIFY(dialog.OkButton()->isEnabled());
                Click(dialog.OkButton());
            });
        m_frame->Commands().Trigger(Cmd::viewpoints);
        QVERIFY(!points.Find(u"Top"));
        QCOMPARE(m_view->GetRenderState().m_modelView[14], saved);
    }

    void BackgroundColourIsChosenAndShown()
    {
        m_view->GetRenderState().m_showBackground = 0;
        const int32_t before = m_view->GetRenderState().m_backgroundColour;
        // No value means that the chooser was cancelled, which must leave both the colour and the
        // background setting untouched.
        SetColourChooser([](QWidget*, int32_t) { return std::nullopt; });
        m_frame->Commands().Trigger(Cmd::chooseBackgroundColour);
        QCOMPARE(m_view->GetRenderState().m_backgroundColour, before);
        QCOMPARE(m_view->GetRenderState().m_showBackground, 0);
        // Zero channels are lifted so that black stays a colour of its own.
        SetColourChooser([](QWidget*, int32_t) { return std::optional<int32_t>(0x00FF00); });
        m_frame->Commands().Trigger(Cmd::chooseBackgroundColour);
        // The channels 00, FF, 00 become 01, FF, 01: only the zero ones are raised. Choosing a
        // colour also switches the background on, which was off at the start.
        QCOMPARE(m_view->GetRenderState().m_backgroundColour, 0x01FF01);
        QCOMPARE(m_view->GetRenderState().m_showBackground, 1);
    }

    void NoMenuCommandWaitsForItsDialog()
    {
        const std::vector<int32_t> unbuilt = m_frame->Commands().UnbuiltIds();
        for (int32_t id : {Cmd::blocks, Cmd::moveToBlock, Cmd::unit, Cmd::colour, Cmd::colourSchemes,
                           Cmd::sets, Cmd::viewpoints, Cmd::chooseBackgroundColour})
            QVERIFY2(std::find(unbuilt.begin(), unbuilt.end(), id) == unbuilt.end(),
                     qPrintable(QString::number(id)));
    }

private:
    // Adds a free-standing part of the given kind and returns it without ownership. The selection
    // is cleared first so that the part is not placed in relation to a selected one, and again
    // afterwards so that tests begin with nothing selected.
    CPart* AddPart(int index)
    {
        m_model->Select(m_view, nullptr, 0);
        // Ownership is released here because the model keeps its parts itself; the raw pointer is
        // only for the test to look at.
        CPart* part = m_model->CreatePart(index, false).release();
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // pointer. The lambda gives it a void function to leave; after a failure AddPart still
        // goes on and returns the part.
        [&] { QVERIFY(m_model->InsertPart(m_view, part)); }();
        m_model->Select(m_view, nullptr, 0);
        return part;
    }

    // Declared before the window, so it is also destroyed after it, even when cleanup did not get
    // to run.
    CTestServices m_services;
    std::unique_ptr<CMainFrame> m_frame;
    // These three pointers own nothing. They are valid from init until the window is reset in
    // cleanup, and m_model has to be read again after an Undo or Redo.
    CAppDocument* m_document = nullptr;
    CTolvaneView* m_view = nullptr;
    CModel* m_model = nullptr;
};

TOLVANE_QTEST_MAIN(CModelDialogsTest)
#include "ModelDialogsTest.moc"
