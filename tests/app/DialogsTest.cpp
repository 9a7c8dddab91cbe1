// The Steps, Properties and Part List dialogs, driven through their own
// widgets: boxes typed into, buttons clicked.

#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/PartListDlg.h"
#include "app/PropertiesDlg.h"
#include "app/StepsDlg.h"
#include "framework/Part.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "tests/support/FakeView.h"
#include "tests/support/JoinView.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches

// Sends real key events instead of calling setText, so whatever the dialog attaches to typing,
// such as a validator, sees the input as it would from a user. The Backspace removes the selected
// old text first, which leaves the box empty even when `text` is empty.
void TypeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Finds the button by its standard role, so the label may change without breaking the tests. A
// failed QVERIFY here records the failure but returns only from this helper; the calling test
// keeps running.
void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons && buttons->button(which));
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// The match is exact and includes the mnemonic, so callers pass "&Export..." with its ampersand.
// Returns null when no button has that text.
QPushButton* ButtonNamed(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Runs `drive` once the dialog is on screen, inside its own modal loop.
int ExecDriven(QDialog& dialog, std::function<void()> drive)
{
    // The timer has to be queued before exec(), which blocks until the dialog closes; a zero
    // timeout then fires as soon as the modal loop handles events. `drive` must end by closing the
    // dialog, or exec() never returns.
    QTimer::singleShot(0, &dialog, std::move(drive));
    return dialog.exec();
}

} // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus _data. init and cleanup surround every row, not just every slot, so services are installed
// anew for each one.
class CDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of all tests; the part list test creates its parts by catalogue index.
    void initTestCase() { RegisterAllParts(); }
    void init() { m_services.Install(); }
    void cleanup() { m_services.Remove(); }

    // Boxes 0 and 1 are angular steps, 2 and 3 linear ones. `stored` is the text expected in the
    // profile, and it stays empty for refused rows because nothing is compared with it.
    void StepsAreCheckedAndWrittenOnOK_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        // The limits are inclusive: 36000 and 10 pass, while 36000.5 and 10.5 further down are
        // refused. A whole number is stored with a trailing point.
        QTest::newRow("largest angle") << 0 << "36000" << true << "36000.";
        QTest::newRow("largest length") << 2 << "10" << true << "10.";
        QTest::newRow("nothing") << 3 << "0" << true << "0.";
        // 0.1 has no exact binary form, so its stored text shows the nearest double to 18
        // significant digits. Defaults such as 0.0625 are exact sums of powers of two and stay
        // short.
        QTest::newRow("a tenth") << 1 << "0.1" << true << "0.100000000000000006";
        QTest::newRow("angle too large") << 0 << "36000.5" << false << "";
        QTest::newRow("length too large") << 3 << "10.5" << false << "";
        QTest::newRow("negative") << 2 << "-1" << false << "";
        QTest::newRow("not a number") << 1 << "ten" << false << "";
        // A leading number is not enough; the whole text has to parse.
        QTest::newRow("number and more") << 1 << "5x" << false << "";
    }
    void StepsAreCheckedAndWrittenOnOK()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // In the same order as the dialog's boxes, so `box` indexes both.
        const EProfileValue values[4] = {EProfileValue::bigAngularStep, EProfileValue::smallAngularStep,
                                         EProfileValue::bigLinearStep, EProfileValue::smallLinearStep};
        CStepsDlg dialog;
        // The profile's defaults, shown as the user typed them.
        QCOMPARE(dialog.Box(0)->text(), QStringLiteral("10"));
        QCOMPARE(dialog.Box(3)->text(), QStringLiteral("0.015625"));
        const int result = ExecDriven(dialog,
                                      [&]
                                      {
                                          TypeInto(dialog.Box(box), typed);
                                          ClickButton(dialog, QDialogButtonBox::Ok);
                                          // An accepted OK has already hidden the dialog. After a
                                          // refusal it is still open, and Cancel is what lets
                                          // exec() return, with a result other than Accepted.
                                          if (dialog.isVisible())
                                              ClickButton(dialog, QDialogButtonBox::Cancel);
                                      });
        QCOMPARE(result == QDialog::Accepted, accepted);
        // A refused value produces exactly one message, an accepted one none.
        QCOMPARE(m_services->messages.m_shown.size(), size_t(accepted ? 0 : 1));
        // For the "largest length" row, value 2 must read "10." and the other three their
        // defaults. After a refusal the lookup must give back its fallback "unset" for all four,
        // which shows that not even the valid boxes were written.
        if (accepted)
        {
            // The boxes not touched are written too, in the same form.
            const char* defaults[4] = {"10.", "1.", "0.0625", "0.015625"};
            for (int i = 0; i < 4; ++i)
                QCOMPARE(ToQString(CProfileTable::GetText(values[i])),
                         i == box ? stored : QString::fromLatin1(defaults[i]));
        }
        else
            for (EProfileValue value : values)
                QVERIFY(CProfileTable::GetText(value, u"unset") == u"unset");
    }

    void PropertiesEditTheDocumentsTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("props.mdl"));
        CAppDocument document(QStringLiteral("props.mdl"), QString());
        QVERIFY(document.Doc().OnNewDocument());
        document.Doc().SetModifiedFlag(false);
        SDocumentProperties texts;
        texts.title = u"Crane";
        texts.author = u"Ann";
        document.Doc().SetProperties(texts);
        // Cleared again after SetProperties, so that the IsModified checks below reflect only what
        // the dialog does.
        document.Doc().SetModifiedFlag(false);

        // Never saved: no dates.
        {
            CPropertiesDlg dialog(texts, QString());
            for (int i = 0; i < 3; ++i)
                QVERIFY(dialog.DateLabel(i)->text().isEmpty());
        }
        // Cancel keeps everything as it was.
        QTimer::singleShot(0,
                           []
                           {
                               // OnProperties creates its dialog internally and blocks in it, so
                               // the callback is queued beforehand and reaches the dialog as the
                               // active modal widget.
                               auto* dialog =
                                   qobject_cast<CPropertiesDlg*>(QApplication::activeModalWidget());
                               QVERIFY(dialog);
                               TypeInto(dialog->TitleBox(), QStringLiteral("Bridge"));
                               ClickButton(*dialog, QDialogButtonBox::Cancel);
                           });
        QVERIFY(!document.Doc().OnProperties());
        QVERIFY(document.Doc().GetProperties().title == u"Crane");
        QVERIFY(!document.Doc().IsModified());
        // OK takes the four texts and marks the document modified.
        QTimer::singleShot(0,
                           []
                           {
                               auto* dialog =
                                   qobject_cast<CPropertiesDlg*>(QApplication::activeModalWidget());
                               QVERIFY(dialog);
                               // Shows that the boxes are filled from the document. The author is
                               // not retyped, so "Ann" must also survive the OK.
                               QCOMPARE(dialog->AuthorBox()->text(), QStringLiteral("Ann"));
                               TypeInto(dialog->TitleBox(), QStringLiteral("Bridge"));
                               TypeInto(dialog->DescriptionBox(), QStringLiteral("Two towers"));
                               dialog->CommentsBox()->setFocus();
                               QTest::keyClicks(dialog->CommentsBox(), QStringLiteral("line one"));
                               // Return has to start a new line in this box and not press the
                               // default button; the break is stored as a plain \n.
                               QTest::keyClick(dialog->CommentsBox(), Qt::Key_Return);
                               QTest::keyClicks(dialog->CommentsBox(), QStringLiteral("line two"));
                               ClickButton(*dialog, QDialogButtonBox::Ok);
                           });
        QVERIFY(document.Doc().OnProperties());
        const SDocumentProperties edited = document.Doc().GetProperties();
        QVERIFY(edited.title == u"Bridge");
        QVERIFY(edited.description == u"Two towers");
        QVERIFY(edited.author == u"Ann");
        QVERIFY(edited.comments == u"line one\nline two");
        QVERIFY(document.Doc().IsModified());

        // A saved file shows its dates; a file gone since shows the epoch.
        QVERIFY(document.Doc().OnSaveDocument(path.toStdU16String()));
        {
            CPropertiesDlg dialog(edited, path);
            for (int i = 0; i < 3; ++i)
                QVERIFY(!dialog.DateLabel(i)->text().isEmpty());
            // Only the year is compared, which keeps the check independent of the date format.
            QVERIFY(dialog.DateLabel(1)->text().contains(QString::number(QDate::currentDate().year())));
        }
        QFile::remove(path);
        {
            CPropertiesDlg dialog(edited, path);
            // The epoch is midnight UTC on 1 January 1970, which in local time west of Greenwich
            // is still 31 December 1969.
            QVERIFY(dialog.DateLabel(1)->text().contains(QStringLiteral("1970")) ||
                    dialog.DateLabel(1)->text().contains(QStringLiteral("1969")));
        }
    }

    void PartListCountsTypesAndExports()
    {
        CTolvaneDoc document;
        QVERIFY(document.OnNewDocument());
        CModel& model = *document.GetModel();
        {
            CFakeDocument recorder;
            CJoinView view(&model, &recorder);
            // Three parts of two types, with the strips deliberately not adjacent: the list must
            // merge them into one line, giving 2 different parts and 3 in total.
            for (int index : {kStrip, int(CModel::kBolt), kStrip})
            {
                model.Select(&view, nullptr, 0);
                // release() gives up the smart pointer's ownership, so the part is handed over to
                // InsertPart.
                QVERIFY(model.InsertPart(&view, model.CreatePart(index, false).release()));
            }
            model.Select(&view, nullptr, 0);
        }
        QTemporaryDir dir;
        CPartListDlg dialog(model, dir.filePath(QStringLiteral("crane.mdl")), QStringLiteral("crane.mdl"));
        QCOMPARE(dialog.List()->count(), 2);
        QCOMPARE(dialog.DifferentParts(), 2);
        QCOMPARE(dialog.TotalParts(), 3);
        QCOMPARE(dialog.Box(0)->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Box(1)->text(), QStringLiteral("3"));
        QVERIFY(dialog.Box(2)->isReadOnly());
        // Lines in catalogue order: count, number, name.
        QVERIFY(dialog.List()->item(0)->text().startsWith(QStringLiteral("2\t2\t")));
        QVERIFY(dialog.List()->item(1)->text().startsWith(QStringLiteral("1\t37b\t")));
        QCOMPARE(dialog.ProposedExportName(), dir.filePath(QStringLiteral("crane.txt")));

        const QString exported = dir.filePath(QStringLiteral("list.txt"));
        QString proposed;
        // Stands in for the file dialog, which would otherwise wait for a user. It notes the
        // proposed name and answers with a different path, so the test can tell that the export
        // goes to the chosen file.
        CPartListDlg::SetPathChooser(
            [&](const QString& name)
            {
                proposed = name;
                return std::optional<QString>(exported);
            });
        QTest::mouseClick(ButtonNamed(dialog, QStringLiteral("&Export...")), Qt::LeftButton);
        // The chooser is set on the class, not on this dialog, and the lambda refers to locals of
        // this test, so it must be cleared before they go out of scope.
        CPartListDlg::SetPathChooser({});
        QCOMPARE(proposed, dir.filePath(QStringLiteral("crane.txt")));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export puts the number before the count, the reverse of the list on screen, and
        // leaves out the name. The file is opened without text translation, so the \r\n endings
        // are compared byte for byte.
        QCOMPARE(file.readAll(), QByteArray("2\t2\r\n37b\t1\r\n"));

        // An unsaved document proposes its title.
        CPartListDlg unsaved(model, QString(), QStringLiteral("Tolvane1"));
        // Without a path there is no folder to propose and no .txt is appended.
        QCOMPARE(unsaved.ProposedExportName(), QStringLiteral("Tolvane1"));
    }

    void PartListWeightIsWholeGramsInKilograms_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("shown");
        // The fraction of a gram is cut off, not rounded: 1234.9 becomes 1234 g and shows as
        // 1.234, where rounding would give 1.235. Trailing zeros go too, so 70.4 becomes 70 g and
        // shows as 0.07, not 0.070.
        QTest::newRow("1234.9") << 1234.9 << "1.234";
        QTest::newRow("none") << 0.0 << "0";
        QTest::newRow("70.4") << 70.4 << "0.07";
    }
    void PartListWeightIsWholeGramsInKilograms()
    {
        QFETCH(double, grams);
        QFETCH(QString, shown);
        QCOMPARE(CPartListDlg::FormatKilograms(grams), shown);
    }

private:
    CTestServices m_services;
};

// Supplies the program's main. The moc output is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
TOLVANE_QTEST_MAIN(CDialogsTest)
#include "DialogsTest.moc"
