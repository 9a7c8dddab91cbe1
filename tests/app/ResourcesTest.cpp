/*
 * Checks that the program's built-in resources agree with each other: texts, menus, toolbars,
 * accelerator keys, icons and cursors. Most tests walk the resource tables directly or compare
 * them with a command table that RegisterCommands fills for a main frame built on the spot. One
 * test instead scans the source tree as text, resolves the string ids it finds in calls and looks
 * each up in the string table. The helpers gather the commands the menus name and test an icon for
 * visible pixels. All tests share one set of in-memory services, installed once before the first
 * of them.
 */
#include "AppTestMain.h"

#include "app/CommandTable.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "platform/MemoryServices.h"
#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace
{

// Commands that stand in toolbars as sliders and combo boxes, not as
// table commands.
const std::set<int32_t> kToolbarControls = {Cmd::zoomSlider, Cmd::playerSlider, Cmd::currentBlock,
                                            Cmd::currentUnit};

// Only items of kind command count; popups, their ends and other kinds are passed over. The set
// merges a command that stands in several menus.
std::set<int32_t> MenuCommands()
{
    std::set<int32_t> ids;
    for (int32_t menuId : GetMenuIds())
        for (const SMenuItem& item : GetMenu(menuId))
            if (item.kind == MenuItemKind::command)
                ids.insert(item.command);
    return ids;
}

// Tells a drawn icon from one that loads but comes out fully transparent: a single pixel with
// alpha above zero is enough.
bool HasVisiblePixels(const QIcon& icon, int size)
{
    // The pixmap may come back in another size than asked for, so the loops below run over the
    // image's own width and height. The conversion gives every pixel an alpha value to test.
    QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    // An icon that could not be loaded gives a null pixmap and so a null image, which counts as
    // not visible.
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class CResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all other slots, so the services are in place before any test builds a main
    // frame.
    void initTestCase() { m_services.Install(); }

    void StringTableAnswersQuotedTextsAndNothingElse()
    {
        QCOMPARE(ToQString(LoadString(Str::appName)), QStringLiteral("Tolvane"));
        QCOMPARE(ToQString(LoadString(Str::tooFewColours)),
                 QStringLiteral("Sorry, Tolvane requires at least 65536 colours. Please use Control Panel to "
                                "increase the number of colours. The application will close."));
        QCOMPARE(ToQString(LoadString(Str::partsBarTitle)), QStringLiteral("Parts"));
        QCOMPARE(ToQString(LoadString(Str::motionBarTitle)), QStringLiteral("Motion"));
        QCOMPARE(ToQString(LoadString(Str::undoChangingColour)), QStringLiteral("Changing Colour"));
        // An id without an entry, negative ones included, must give an empty text. HasString
        // answers the same question without fetching the text.
        QVERIFY(LoadString(99).empty());
        QVERIFY(!HasString(99));
        QVERIFY(LoadString(-1).empty());
        QVERIFY(HasString(Str::lowColourWarning));
    }

    // Every id the sources hand to a message box without a text of their
    // own, to an undo step's name or to a string lookup has its text: read
    // from the sources themselves, so that a new message cannot come up
    // empty. Ids held in variables are the callers' business.
    void EveryStringIdTheCodeUsesHasItsText()
    {
        // The build must define TOLVANE_SOURCE_DIR as a string literal, and the test needs that
        // source tree on disk when it runs.
        const QDir root(QStringLiteral(TOLVANE_SOURCE_DIR));
        // Finds constants set to a plain decimal number. One set by an expression, a hexadecimal
        // number or another name does not match, and its uses then stay unresolved.
        const QRegularExpression constant(
            QStringLiteral(R"(constexpr\s+int(?:32_t)?\s+(\w+)\s*=\s*(\d+)\s*;)"));
        // The first group takes the id of a Show call whose second argument is an empty pair of
        // braces, the second group the sole argument of the other calls. Show(150, {}) yields 150;
        // a Show with something between the braces is left out because it brings its own text.
        const QRegularExpression use(QStringLiteral(
            R"((?:messages->Show\(\s*([\w:]+)\s*,\s*\{\})|(?:(?:BeginUndoStep|LoadQString|LoadString)\(\s*([\w:]+)\s*\)))"));
        std::map<QString, int> strNames;
        {
            QFile header(root.filePath(QStringLiteral("resources/StringTable.h")));
            QVERIFY(header.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(header.readAll());
            // The comma is part of the pattern, so an entry of the header is read only if a comma
            // follows its number.
            const QRegularExpression entry(QStringLiteral(R"((\w+)\s*=\s*(\d+),)"));
            for (auto it = entry.globalMatch(text); it.hasNext();)
            {
                const auto m = it.next();
                strNames[QStringLiteral("Str::") + m.captured(1)] = m.captured(2).toInt();
            }
        }
        // One call found in the sources. It carries its file's own constants because two files may
        // give the same name different numbers.
        struct SUse
        {
            QString file;
            QString token;
            std::map<QString, int> local;
        };
        std::map<QString, int> shared; // class constants, by their last name
        std::vector<SUse> uses;
        // Subfolders are searched too, but a new top-level source folder is scanned only once it
        // is added to this list.
        for (const QString folder : {"app", "framework", "model", "parts", "platform"})
        {
            QDirIterator files(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
            {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                std::map<QString, int> local;
                for (auto it = constant.globalMatch(text); it.hasNext();)
                {
                    const auto m = it.next();
                    local[m.captured(1)] = m.captured(2).toInt();
                    // Constants of headers can be used from other files, so they go into the
                    // shared map as well. If two headers use one name, the header read last wins.
                    if (file.fileName().endsWith(QStringLiteral(".h")))
                        shared[m.captured(1)] = m.captured(2).toInt();
                }
                for (auto it = use.globalMatch(text); it.hasNext();)
                {
                    const auto m = it.next();
                    // Just one of the two groups is filled for each match; the empty one tells
                    // which form of call was found.
                    const QString token = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
                    uses.push_back({root.relativeFilePath(file.fileName()), token, local});
                }
            }
        }
        // Collects the ids that were really looked up. Without it, patterns that no longer match
        // anything would let the test pass with nothing checked.
        std::set<int> checked;
        for (const SUse& u : uses)
        {
            // The part after the last :: is what the constant maps are keyed by: a token
            // CSome::kText is looked up as kText, while Str:: names are looked up whole.
            const QString name = u.token.section(QStringLiteral("::"), -1);
            std::optional<int> id;
            bool number = false;
            // The order matters: a literal number first, then a Str name, then a constant of the
            // same file, and only then one from any header, so that the nearest definition wins.
            if (const int value = u.token.toInt(&number); number)
                id = value;
            else if (strNames.count(u.token))
                id = strNames.at(u.token);
            else if (u.local.count(name))
                id = u.local.at(name);
            else if (shared.count(name))
                id = shared.at(name);
            // A token that resolves to nothing is a variable or an expression's name, and zero
            // names no text; neither can be checked here.
            if (!id || *id == 0)
                continue;
            checked.insert(*id);
            QVERIFY2(HasString(*id), qPrintable(u.file + QStringLiteral(": ") + u.token));
        }
        // The scan reads what it should: the messages of a refused part, a
        // wrong hole and a big move, and the undo steps' names.
        for (int id : {150, 151, 180, 256, 257, 258, 259, 260})
            QVERIFY2(checked.count(id), qPrintable(QString::number(id)));
    }

    // A prompt holds the status text, a line break and the tooltip. Without a break the whole
    // prompt is the status text and the tooltip is empty, not a copy of it.
    void PromptsSplitIntoStatusTextAndTooltip()
    {
        std::u16string_view prompt = LoadString(Cmd::playerGoToBeginning);
        QCOMPARE(ToQString(PromptStatusText(prompt)), QStringLiteral("Go to the beginning of the model"));
        QCOMPARE(ToQString(PromptTooltipText(prompt)), QStringLiteral("Go to beginning"));
        QCOMPARE(ToQString(PromptTooltipText(u"no line break")), QString());
        QCOMPARE(ToQString(PromptStatusText(u"no line break")), QStringLiteral("no line break"));
    }

    // Every toolbar button's tooltip is the short name its prompt gives.
    void ToolbarButtonsHaveTheirShortNames_data()
    {
        // QtTest runs the test of the same name once per row. Each value must have exactly its
        // column's type, hence the casts to int.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("zoom out") << int(Cmd::zoomOut) << "Zoom out";
        QTest::newRow("previous viewpoint") << int(Cmd::previousViewpoint) << "Previous Viewpoint";
        QTest::newRow("invert part") << int(Cmd::invert) << "Invert part";
        QTest::newRow("drag") << int(Cmd::rotateSceneMode) << "Drag";
        QTest::newRow("semi-real") << int(Cmd::semiRealRendering) << "Semi-real rendering";
        QTest::newRow("step backward") << int(Cmd::playerStepBackward) << "Step backward";
        QTest::newRow("go to saved point") << int(Cmd::playerGoToSavedPoint) << "Go to saved point";
    }
    void ToolbarButtonsHaveTheirShortNames()
    {
        QFETCH(int, command);
        QFETCH(QString, tooltip);
        CMainFrame frame;
        // Declared after the frame it points to, so the table is destroyed first. The frame is
        // neither created nor shown; registering the commands is enough here.
        CCommandTable table(&frame);
        RegisterCommands(table, frame);
        QCOMPARE(table.Action(command)->toolTip(), tooltip);
    }

    void MenuBarsHaveTheirMenusInOrder()
    {
        QWidget parent;
        CMainFrame frame;
        CCommandTable table(&frame);
        RegisterCommands(table, frame);
        // Titles keep their ampersands, so a moved mnemonic fails the comparison as well as a
        // changed order.
        auto titles = [&](int32_t menuId)
        {
            QStringList names;
            for (QMenu* menu : table.BuildMenuBar(menuId, &parent))
                names << menu->title();
            return names;
        };
        QCOMPARE(titles(MenuId::mainFrame), (QStringList{"&File", "&View", "&Help"}));
        QCOMPARE(titles(MenuId::document),
                 (QStringList{"&File", "&Edit", "&View", "&Model", "&Part", "&Window", "&Help"}));
    }

    void MenuPopupsAreClosed()
    {
        for (int32_t menuId : GetMenuIds())
        {
            int depth = 0;
            for (const SMenuItem& item : GetMenu(menuId))
            {
                // A popup opens a level and an end closes one: popup, command, popup, end, end
                // gives 1, 1, 2, 1, 0. The check within the loop catches an end before its popup,
                // which would still add up to zero.
                depth += item.kind == MenuItemKind::popup ? 1 : item.kind == MenuItemKind::end ? -1 : 0;
                QVERIFY2(depth >= 0, qPrintable(QString::number(menuId)));
            }
            QVERIFY2(depth == 0, qPrintable(QString::number(menuId)));
        }
    }

    // The key a menu item shows after its tab is a key of the accelerator
    // table for that command.
    void MenuKeysAreAcceleratorKeys()
    {
        for (int32_t menuId : GetMenuIds())
            for (const SMenuItem& item : GetMenu(menuId))
            {
                size_t tab = item.text.find(u'\t');
                if (item.kind != MenuItemKind::command || tab == std::u16string_view::npos)
                    continue;
                // Both sides are compared as key sequences, not as texts, so spelling differences
                // such as case do not matter. The portable format keeps the result independent of
                // the system's language.
                QKeySequence shown(ToQString(item.text.substr(tab + 1)), QKeySequence::PortableText);
                bool found = false;
                // A command may have several accelerators; one that equals the shown key is
                // enough.
                for (const SAccelerator& accelerator : GetAccelerators())
                    found = found ||
                            (accelerator.command == item.command &&
                             QKeySequence(ToQString(accelerator.key), QKeySequence::PortableText) == shown);
                QVERIFY2(found, qPrintable(ToQString(item.text)));
            }
    }

    // A key text that gives an empty sequence would leave its command without that shortcut.
    void AcceleratorKeysParse()
    {
        for (const SAccelerator& accelerator : GetAccelerators())
            QVERIFY2(!QKeySequence(ToQString(accelerator.key), QKeySequence::PortableText).isEmpty(),
                     qPrintable(ToQString(accelerator.key)));
    }

    // Menus, toolbars and keys name only commands of the table, and every
    // command of the table can be reached through one of them.
    void CommandTableCoversTheResources()
    {
        CMainFrame frame;
        CCommandTable table(&frame);
        RegisterCommands(table, frame);
        // Starts with the menus' commands and grows by those of toolbars and keys. Each source is
        // first checked against the table; at the end the table is checked against the whole set.
        std::set<int32_t> reachable = MenuCommands();
        for (int32_t id : reachable)
            QVERIFY2(table.Has(id), qPrintable(QString::number(id)));
        for (int32_t toolbarId :
             {ToolbarId::standard, ToolbarId::standardHiColour, ToolbarId::player, ToolbarId::model})
            for (int32_t id : GetToolbar(toolbarId))
            {
                if (id == 0 || kToolbarControls.count(id))
                    continue;
                QVERIFY2(table.Has(id), qPrintable(QString::number(id)));
                reachable.insert(id);
            }
        for (const SAccelerator& accelerator : GetAccelerators())
        {
            QVERIFY2(table.Has(accelerator.command), qPrintable(QString::number(accelerator.command)));
            reachable.insert(accelerator.command);
        }
        // The recent-file commands, first and last included, count as reachable outright, so no
        // menu, toolbar or key has to name them.
        for (int32_t recent = Cmd::fileRecentFirst; recent <= Cmd::fileRecentLast; ++recent)
            reachable.insert(recent);
        for (int32_t id : table.Ids())
            QVERIFY2(reachable.count(id), qPrintable(QString::number(id)));
    }

    // Two commands on one key would leave the key dead.
    void NoKeyServesTwoCommands()
    {
        CMainFrame frame;
        CCommandTable table(&frame);
        RegisterCommands(table, frame);
        std::map<QString, int32_t> owner;
        for (int32_t id : table.Ids())
            for (const QKeySequence& key : table.Keys(id))
            {
                // If the key is already there, emplace leaves the first owner in place and returns
                // its entry. A command that lists one key twice therefore passes, and the message
                // can name both commands in a conflict.
                auto [it, inserted] = owner.emplace(key.toString(QKeySequence::PortableText), id);
                QVERIFY2(inserted || it->second == id,
                         qPrintable(QStringLiteral("%1: %2 and %3").arg(it->first).arg(it->second).arg(id)));
            }
    }

    // A toolbar button must have an icon name; a menu command may go without one, but if it has a
    // name its image must show something.
    void EveryImageRenders()
    {
        std::set<int32_t> ids = MenuCommands();
        for (int32_t toolbarId : {ToolbarId::standard, ToolbarId::player, ToolbarId::model})
            for (int32_t id : GetToolbar(toolbarId))
                if (id != 0 && !kToolbarControls.count(id))
                {
                    QVERIFY2(!CommandIconName(id).empty(), qPrintable(QString::number(id)));
                    ids.insert(id);
                }
        for (int32_t id : ids)
            if (!CommandIconName(id).empty())
                QVERIFY2(HasVisiblePixels(CommandIcon(id), 16), qPrintable(ToQString(CommandIconName(id))));
        QVERIFY(HasVisiblePixels(ProgramIcon(), 48));
        for (int32_t cursor : {CursorId::rotate, CursorId::rotating, CursorId::zoom, CursorId::centre})
        {
            // A bitmap shape shows that the program's own image was loaded and not a standard
            // cursor in its place.
            QCursor loaded = LoadCursor(cursor);
            QCOMPARE(loaded.shape(), Qt::BitmapCursor);
            QVERIFY(!loaded.pixmap().isNull());
        }
        // An id outside the four above falls back to the standard arrow.
        QCOMPARE(LoadCursor(1).shape(), Qt::ArrowCursor);
    }

private:
    // Lives as long as the test object and is not reset between tests, so a test must not count on
    // finding it untouched.
    SMemoryServices m_services;
};

TOLVANE_QTEST_MAIN(CResourcesTest)
#include "ResourcesTest.moc"
