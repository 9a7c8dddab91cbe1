/*
 * Drives toolbar customization through a main frame: buttons dragged between bars, user toolbars,
 * resets, sliders, shortcuts and the strip of user images. A test gets its frame from Start,
 * changes it through the customizer or the Customize dialog and often calls Start again to see
 * what the new frame restores. The services stay installed for the whole test, so the second frame
 * reads the profile the first one wrote. Other tests alter the saved toolbar state or the image
 * file first and check what is accepted. Mouse input is made by hand and sent straight to the
 * widgets.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/CommandTable.h"
#include "app/CustomizeDlg.h"
#include "app/MainFrame.h"
#include "app/ModelBar.h"
#include "app/PlayerBar.h"
#include "app/SliderButton.h"
#include "app/TolvaneToolBar.h"
#include "app/TolvaneView.h"
#include "app/ToolbarCustomizer.h"
#include "framework/RenderState.h"
#include "model/ViewStack.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "resources/Toolbars.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QKeySequenceEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

#include <map>

namespace
{

// The commands of a bar's buttons, 0 for a separator.
std::vector<int32_t> Commands(CToolbarCustomizer& customizer, QToolBar* bar)
{
    // The result is compared with ResourceCommands as a whole, so order and separators count as
    // well as the commands.
    std::vector<int32_t> ids;
    for (QAction* button : customizer.Buttons(bar))
        ids.push_back(button->isSeparator() ? 0 : CToolbarCustomizer::CommandOf(button));
    return ids;
}

// Copied into a vector so that it compares directly with Commands; a match needs the table to mark
// a separator with 0 as well.
std::vector<int32_t> ResourceCommands(int32_t toolbarId)
{
    std::span<const int32_t> ids = GetToolbar(toolbarId);
    return {ids.begin(), ids.end()};
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    // Qt wants two things: the button that caused the event, which is none for a move, and the
    // buttons held after it, which are none for a release. A press has left for both, a move none
    // and left, a release left and none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
    // sendEvent delivers at once, so the widget has handled the event when this returns.
    QApplication::sendEvent(widget, &event);
}

// A press on the widget, a move to the target's point and a release there;
// the source keeps the mouse, as it does on the desktop.
void DragTo(QWidget* source, QPoint from, QWidget* target, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    // The target's point in the source's own coordinates, by way of the screen. It usually lies
    // outside the source, and may be negative.
    const QPoint away = source->mapFromGlobal(target->mapToGlobal(to));
    SendMouse(source, QEvent::MouseButtonPress, from, modifiers);
    // A first short move past the desktop's drag distance, 12 pixels for a distance of 10, so that
    // the drag has begun before the pointer reaches the target.
    SendMouse(source, QEvent::MouseMove, from + QPoint(0, QApplication::startDragDistance() + 2), modifiers);
    SendMouse(source, QEvent::MouseMove, away, modifiers);
    SendMouse(source, QEvent::MouseButtonRelease, away, modifiers);
}

// In the bar's coordinates, because the button's widget is a child of the bar. The button must be
// on that bar; otherwise there is no widget to ask.
QPoint CentreOf(QToolBar* bar, QAction* button)
{
    return bar->widgetForAction(button)->geometry().center();
}

// Null when the bar has no such button, which the tests use to show that one has gone. Separators
// are passed over before their command is asked for.
QAction* ButtonOf(CToolbarCustomizer& customizer, QToolBar* bar, int32_t id)
{
    for (QAction* button : customizer.Buttons(bar))
        if (!button->isSeparator() && CToolbarCustomizer::CommandOf(button) == id)
            return button;
    return nullptr;
}

void WriteStrip(const QString& path, int images, qint64 padTo = 0)
{
    // Tiles of 16 by 16 side by side, each in its own colour so that one pixel tells them apart:
    // the top left pixel is (0, 255, 0) in tile 0 and (40, 215, 0) in tile 1. The colours stay in
    // range for up to seven tiles.
    QImage strip(16 * images, 16, QImage::Format_RGB32);
    for (int i = 0; i < images; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                strip.setPixel(16 * i + x, y, qRgb(40 * i, 255 - 40 * i, x * 16));
    QVERIFY(strip.save(path, "BMP"));
    if (padTo > 0)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Zero bytes after the bitmap bring the file to exactly padTo bytes without touching the
        // picture. padTo must not be less than the size already written.
        file.write(QByteArray(padTo - file.size(), '\0'));
    }
}

// A run-length coded 8-bit bitmap of the size: a few bytes whatever the
// width, every pixel of colour 0.
QByteArray RleBitmap(int32_t width, int32_t height)
{
    QByteArray file;
    // Bitmap headers are little-endian: 62 is written as 3e 00 00 00.
    const auto put32 = [&file](uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            file.append(char((value >> shift) & 0xff));
    };
    const auto put16 = [&file](uint16_t value)
    {
        file.append(char(value & 0xff));
        file.append(char(value >> 8));
    };
    // The length is given because the first byte is zero; without it the array would be empty.
    const QByteArray pixels("\x00\x01", 2); // the end of the bitmap
    // The file header, the info header and two palette entries: 62 bytes. With the two bytes of
    // pixels the file is 64 bytes long, whatever size it claims to be.
    const uint32_t offset = 14 + 40 + 2 * 4;
    file.append("BM");
    put32(offset + uint32_t(pixels.size()));
    put32(0);
    put32(offset);
    put32(40);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(8);
    put32(1); // run-length coded, 8 bits
    put32(uint32_t(pixels.size()));
    put32(2835);
    put32(2835);
    // Two colours in use, to agree with the two entries counted in the offset.
    put32(2);
    put32(0);
    // Colour 0. It goes out as the bytes 00 00 ff 00, read as blue, green, red and a spare, so it
    // is red.
    put32(0x00ff0000);
    put32(0x000000ff);
    return file + pixels;
}

} // namespace

// Each data row has its own init and cleanup, so no profile, folder or frame is carried from one
// row to the next.
class CCustomizeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_services.Install();
        // An empty folder becomes the current one, so a test finds a UserImages.bmp there only if
        // it wrote one.
        m_dir = std::make_unique<QTemporaryDir>();
        m_oldFolder = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        // Called on the class, not on a frame: what it clears would otherwise pass from one test
        // to the next.
        CToolbarCustomizer::ForgetInstalledUserImages();
    }
    void cleanup()
    {
        // The frame goes first, while its services and folder are still there. The current folder
        // is changed back before m_dir deletes the temporary one, since some systems refuse to
        // delete a folder in use.
        m_frame.reset();
        QDir::setCurrent(m_oldFolder);
        m_services.Remove();
        m_dir.reset();
    }

    void CommandDraggedFromCustomizeRunsOnTheModelBar()
    {
        CMainFrame& frame = Start();
        frame.NewDocument();
        CToolbarCustomizer& customizer = frame.Customizer();
        CCustomizeDlg* dialog = OpenCustomize(frame);
        QVERIFY(customizer.IsCustomizing());
        dialog->SelectCategory(QStringLiteral("View"));
        const int row = dialog->CommandRow(Cmd::whiteRendering);
        QVERIFY(row >= 0);
        // A negative row means that the chosen category does not list the command.
        QVERIFY(dialog->CommandRow(Cmd::fileNew) < 0);

        QToolBar* bar = frame.ModelBar();
        QAction* first = customizer.Buttons(bar).front();
        QListWidget* list = dialog->CommandList();
        // Four pixels left of the first button's centre, so on its left half: the command has to
        // land in front of it.
        DragTo(list->viewport(), list->visualItemRect(list->item(row)).center(), bar,
               CentreOf(bar, first) - QPoint(4, 0));
        QVERIFY(!customizer.IsDragging());
        QCOMPARE(Commands(customizer, bar).front(), Cmd::whiteRendering);
        QCOMPARE(customizer.Buttons(bar).size(), qsizetype(ResourceCommands(ToolbarId::model).size() + 1));
        // The customize button stays last.
        QCOMPARE(bar->actions().back(), customizer.CustomizeButton(bar));

        // While customising a click chooses the button instead of running it.
        QAction* added = customizer.Buttons(bar).front();
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(view);
        // Brings the buttons' enabled state up to date before the click.
        frame.OnIdleUpdate();
        QTest::mouseClick(bar->widgetForAction(added), Qt::LeftButton);
        QCOMPARE(customizer.SelectedButton(), added);
        // The click chose the button, so the command must not have run; after the dialog closes
        // the same click has to run it.
        QVERIFY(view->GetRenderMode() != CRenderState::kModeWhite);

        dialog->close();
        QVERIFY(!customizer.IsCustomizing());
        frame.OnIdleUpdate();
        QVERIFY(added->isEnabled());
        QTest::mouseClick(bar->widgetForAction(added), Qt::LeftButton);
        QCOMPARE(view->GetRenderMode(), CRenderState::kModeWhite);
    }

    // Three frames share one profile: the first makes, fills, renames and hides the bar, the
    // second finds it so and deletes it, the third must not bring it back. The inner blocks end
    // the references to a frame before Start destroys it.
    void UserToolbarIsMadeFilledRenamedHiddenKeptAndDeleted()
    {
        {
            CMainFrame& frame = Start();
            CToolbarCustomizer& customizer = frame.Customizer();
            CCustomizeDlg* dialog = OpenCustomize(frame);
            // Takes the place of the prompt for a name, so the test does not stop for input.
            dialog->SetNameAsker([](const QString&, const QString&) { return QStringLiteral("Mine"); });
            dialog->OnNewBar();
            QCOMPARE(customizer.UserBars().size(), size_t(1));
            QToolBar* bar = customizer.UserBars().front();
            QCOMPARE(bar->windowTitle(), QStringLiteral("Mine"));
            QVERIFY(customizer.CustomizeButton(bar));
            QVERIFY(bar->isVisible());
            // A second toolbar of the same name is refused.
            dialog->OnNewBar();
            QCOMPARE(customizer.UserBars().size(), size_t(1));

            dialog->SelectCategory(QStringLiteral("File"));
            QListWidget* list = dialog->CommandList();
            for (int32_t id : {Cmd::fileOpen, Cmd::fileSave})
            {
                // Dropped two pixels inside the right end, so each command goes behind the last.
                // The width is read again each time round because the bar may have grown.
                DragTo(list->viewport(), list->visualItemRect(list->item(dialog->CommandRow(id))).center(),
                       bar, QPoint(bar->width() - 2, bar->height() / 2));
            }
            QCOMPARE(Commands(customizer, bar), (std::vector<int32_t>{Cmd::fileOpen, Cmd::fileSave}));

            QCOMPARE(dialog->ChosenBar(), bar);
            // Answers "Gears" only when it is handed "Mine", so the check of the title also shows
            // that the dialog passes on the bar's present name.
            dialog->SetNameAsker(
                [](const QString&, const QString& current)
                { return current == QStringLiteral("Mine") ? QStringLiteral("Gears") : current; });
            dialog->OnRenameBar();
            QCOMPARE(bar->windowTitle(), QStringLiteral("Gears"));
            // The program's own toolbars are not renamed or deleted.
            QVERIFY(!customizer.RenameUserBar(frame.StandardBar(), QStringLiteral("Other")));

            QListWidgetItem* item = dialog->ToolbarList()->currentItem();
            QCOMPARE(item->text(), QStringLiteral("Gears"));
            // Unticking a bar in the list hides it; the next frame must find it hidden but still
            // there, with its buttons.
            item->setCheckState(Qt::Unchecked);
            QVERIFY(bar->isHidden());
            // Closed explicitly, because Start only destroys the old frame and does not close it.
            frame.close();
        }
        {
            CMainFrame& frame = Start();
            CToolbarCustomizer& customizer = frame.Customizer();
            QCOMPARE(customizer.UserBars().size(), size_t(1));
            QToolBar* bar = customizer.UserBars().front();
            QCOMPARE(bar->windowTitle(), QStringLiteral("Gears"));
            QCOMPARE(Commands(customizer, bar), (std::vector<int32_t>{Cmd::fileOpen, Cmd::fileSave}));
            QVERIFY(bar->isHidden());
            QVERIFY(customizer.CustomizeButton(bar));
            // Listed in the bars' menu with the program's.
            std::unique_ptr<QMenu> menu(frame.createPopupMenu());
            QStringList texts;
            for (QAction* action : menu->actions())
                texts << action->text();
            QVERIFY(texts.contains(QStringLiteral("Gears")));
            QCOMPARE(texts.back(), QStringLiteral("Customize..."));
            // And in the View menu's list of toolbars, before Customize.
            QAction* customize = frame.Commands().Action(Cmd::viewCustomize);
            // The menu has no accessor here, so it is reached through the Customize action it
            // contains. The cast gives null if the action's first owner is not a menu.
            auto* barsMenu = qobject_cast<QMenu*>(customize->associatedObjects().front());
            QVERIFY(barsMenu);
            // Sent twice, as if the menu were opened twice: the bars must not be added a second
            // time, so "Gears" may occur only once.
            emit barsMenu->aboutToShow();
            emit barsMenu->aboutToShow();
            QStringList listed;
            for (QAction* action : barsMenu->actions())
                listed << action->text();
            QCOMPARE(listed.count(QStringLiteral("Gears")), 1);
            // One entry stands between them: with Customize at index 6, "Gears" has to be at 4.
            QCOMPARE(listed.indexOf(QStringLiteral("Gears")),
                     listed.indexOf(QStringLiteral("Customize...")) - 2);

            CCustomizeDlg* dialog = OpenCustomize(frame);
            // Found by its text, so the test does not depend on where the list puts user bars.
            for (int row = 0; row < dialog->ToolbarList()->count(); ++row)
                if (dialog->ToolbarList()->item(row)->text() == QStringLiteral("Gears"))
                    dialog->ToolbarList()->setCurrentRow(row);
            dialog->OnDeleteBar();
            QVERIFY(customizer.UserBars().empty());
            frame.close();
        }
        CMainFrame& frame = Start();
        QVERIFY(frame.Customizer().UserBars().empty());
    }

    void ResetPutsTheProgramsButtonsBack()
    {
        CMainFrame& frame = Start();
        CToolbarCustomizer& customizer = frame.Customizer();
        QToolBar* standard = frame.StandardBar();
        QToolBar* model = frame.ModelBar();
        // Three kinds of change for the reset to undo: a command removed, the slider removed, and
        // the block combo moved to another bar.
        customizer.RemoveButton(standard, ButtonOf(customizer, standard, Cmd::fileNew));
        customizer.RemoveButton(standard, frame.StandardBar()->ZoomSlider());
        customizer.MoveButton(frame.ModelBar()->BlockComboAction(), model, standard, nullptr);
        // The slider's value and the bar's own zoom position are separate. Both have to read 0
        // after the reset, or the next drag would be measured from the old position.
        frame.StandardBar()->ZoomSlider()->SetValue(30);
        frame.StandardBar()->SyncZoomPos();
        QVERIFY(!ButtonOf(customizer, model, Cmd::currentBlock));
        // Polled, because showing the moved combo may take a turn of the event loop. isVisibleTo
        // is true only if nothing between the combo and the bar is hidden.
        QTRY_VERIFY(frame.ModelBar()->BlockCombo()->isVisibleTo(standard));

        CCustomizeDlg* dialog = OpenCustomize(frame);
        QCOMPARE(dialog->ToolbarList()->item(0)->text(), QStringLiteral("Standard"));
        dialog->ToolbarList()->setCurrentRow(0);
        // Resets the chosen bar only. The model bar, which lost its combo, is checked after the
        // reset of all.
        dialog->OnResetBar();
        QCOMPARE(Commands(customizer, standard), ResourceCommands(ToolbarId::standardHiColour));
        QVERIFY(frame.StandardBar()->ZoomSlider()->SliderOn(standard));
        QCOMPARE(frame.StandardBar()->ZoomSlider()->Minimum(), -50);
        // The thumb as a new slider has it, and the next drag zooms from there.
        QCOMPARE(frame.StandardBar()->ZoomSlider()->Value(), 0);
        QCOMPARE(frame.StandardBar()->ZoomSlider()->SliderOn(standard)->value(), 0);
        QCOMPARE(frame.StandardBar()->ZoomPos(), 0);

        dialog->OnResetAll();
        QCOMPARE(Commands(customizer, model), ResourceCommands(ToolbarId::model));
        QCOMPARE(Commands(customizer, standard), ResourceCommands(ToolbarId::standardHiColour));
        // A single combo is moved between the bars, so its parent tells which one has it now.
        QCOMPARE(frame.ModelBar()->BlockCombo()->parentWidget(), model);
        QTRY_VERIFY(frame.ModelBar()->BlockCombo()->isVisibleTo(model));
    }

    void AltDragMovesAndRemovesButtons()
    {
        CMainFrame& frame = Start();
        CToolbarCustomizer& customizer = frame.Customizer();
        QToolBar* standard = frame.StandardBar();
        QToolBar* model = frame.ModelBar();
        const std::vector<int32_t> before = Commands(customizer, standard);

        // Without Alt and outside customisation a drag does nothing.
        QAction* open = ButtonOf(customizer, standard, Cmd::fileOpen);
        // The same drag as the next one but without Alt, so the modifier alone makes the
        // difference.
        DragTo(standard->widgetForAction(open), QPoint(4, 4), model, QPoint(2, model->height() / 2));
        QCOMPARE(Commands(customizer, standard), before);
        QVERIFY(!customizer.IsDragging());

        // Alt+drag onto the model bar's start moves it there.
        DragTo(standard->widgetForAction(open), QPoint(4, 4), model, QPoint(2, model->height() / 2),
               Qt::AltModifier);
        QCOMPARE(Commands(customizer, model).front(), Cmd::fileOpen);
        QVERIFY(!ButtonOf(customizer, standard, Cmd::fileOpen));

        // Within a bar: the zoom slider before the first button.
        CSliderButton* zoom = frame.StandardBar()->ZoomSlider();
        // The press goes to the slider itself, the widget that would be under the mouse, so Alt
        // has to take the drag away from the thumb.
        DragTo(zoom->SliderOn(standard), QPoint(10, 10), standard, QPoint(1, standard->height() / 2),
               Qt::AltModifier);
        QCOMPARE(Commands(customizer, standard).front(), Cmd::zoomSlider);

        // Escape gives a drag up.
        QAction* moved = ButtonOf(customizer, model, Cmd::fileOpen);
        QWidget* movedWidget = model->widgetForAction(moved);
        SendMouse(movedWidget, QEvent::MouseButtonPress, QPoint(4, 4), Qt::AltModifier);
        // 36 pixels down, from 4 to 40, which is more than the usual drag distance. The drag is
        // left open so that Escape can end it.
        SendMouse(movedWidget, QEvent::MouseMove, QPoint(4, 40), Qt::AltModifier);
        QVERIFY(customizer.IsDragging());
        QTest::keyClick(movedWidget, Qt::Key_Escape);
        QVERIFY(!customizer.IsDragging());
        // The release still arrives after Escape; it must not drop the button anywhere.
        SendMouse(movedWidget, QEvent::MouseButtonRelease, QPoint(4, 40), Qt::AltModifier);
        QCOMPARE(Commands(customizer, model).front(), Cmd::fileOpen);

        // Dropped off every toolbar: gone.
        DragTo(movedWidget, QPoint(4, 4), frame.MdiArea(), frame.MdiArea()->rect().center(), Qt::AltModifier);
        QVERIFY(!ButtonOf(customizer, model, Cmd::fileOpen));
        QVERIFY(!ButtonOf(customizer, standard, Cmd::fileOpen));
        // The button came and went, so the model bar must match its resource again.
        QCOMPARE(Commands(customizer, model), ResourceCommands(ToolbarId::model));
    }

    void SliderWidthAndPositionComeBackAfterARestart()
    {
        {
            CMainFrame& frame = Start();
            CSliderButton* zoom = frame.StandardBar()->ZoomSlider();
            QSlider* slider = zoom->SliderOn(frame.StandardBar());
            QCOMPARE(slider->width(), 150);
            OpenCustomize(frame);
            // The right edge, dragged 50 pixels on.
            const QPoint edge(slider->width() - 2, slider->height() / 2);
            SendMouse(slider, QEvent::MouseButtonPress, edge);
            SendMouse(slider, QEvent::MouseMove, edge + QPoint(50, 0));
            SendMouse(slider, QEvent::MouseButtonRelease, edge + QPoint(50, 0));
            QCOMPARE(zoom->WidthOn(frame.StandardBar()), 200);
            QCOMPARE(slider->width(), 200);
            zoom->SetValue(17);
            frame.close();
        }
        CMainFrame& frame = Start();
        CSliderButton* zoom = frame.StandardBar()->ZoomSlider();
        QCOMPARE(zoom->WidthOn(frame.StandardBar()), 200);
        QCOMPARE(zoom->SliderOn(frame.StandardBar())->width(), 200);
        QCOMPARE(zoom->Value(), 17);
        QCOMPARE(zoom->Minimum(), -50);
        // The bar's zoom position has to come back with the thumb; otherwise the first drag after
        // a restart would zoom from 0 instead of 17.
        QCOMPARE(frame.StandardBar()->ZoomPos(), 17);
    }

    // The zoom's steps are percentages of the window: a stored range is put
    // back to the program's own, the rest of the stored toolbars is kept.
    void StoredZoomRangeIsTheProgramsOwn_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        QTest::newRow("position inside the program's range") << 17 << 17;
        // Inside the stored range but outside the program's, so it goes to 0 and is not cut to the
        // nearest end, 50.
        QTest::newRow("position beyond it") << 16777000 << 0;
    }
    void StoredZoomRangeIsTheProgramsOwn()
    {
        QFETCH(int, stored);
        QFETCH(int, kept);
        QByteArray state;
        {
            CMainFrame& frame = Start();
            QToolBar* bar = frame.Customizer().NewUserBar(QStringLiteral("Mine"));
            frame.Customizer().InsertButton(bar, Cmd::fileOpen, nullptr);
            // Taken from the customizer and altered below. The user bar in it shows later that the
            // rest of the state was still accepted.
            state = frame.Customizer().SaveState();
        }
        // The zoom slider's record: kind, command, width, style, minimum,
        // maximum, position.
        const qsizetype at = state.indexOf(QByteArray::fromRawData("\x02\x00\x00\x00\x46\x80\x00\x00", 8));
        QVERIFY(at > 0);
        // Overwrites four bytes in place, in the saved state's byte order whatever the machine's
        // own. The length of the state does not change.
        const auto put = [&state](qsizetype offset, int32_t value)
        { qToLittleEndian(value, reinterpret_cast<uchar*>(state.data() + offset)); };
        put(at + 16, -16777216);
        put(at + 20, 16777216);
        put(at + 24, stored);
        // Written while the first frame still exists. Start destroys that frame without closing
        // it, and the altered text has to outlast that.
        CProfileTable::SetText(EProfileValue::toolbarState, ToU16(QString::fromLatin1(state.toBase64())));
        CMainFrame& frame = Start();
        QCOMPARE(frame.Customizer().UserBars().size(), size_t(1));
        CSliderButton* zoom = frame.StandardBar()->ZoomSlider();
        QCOMPARE(zoom->Minimum(), -CTolvaneToolBar::kZoomRange);
        QCOMPARE(zoom->Maximum(), CTolvaneToolBar::kZoomRange);
        QCOMPARE(zoom->SliderOn(frame.StandardBar())->maximum(), CTolvaneToolBar::kZoomRange);
        QCOMPARE(zoom->Value(), kept);
        QCOMPARE(frame.StandardBar()->ZoomPos(), kept);
        // A drag to the end zooms by at most the program's range.
        frame.NewDocument();
        frame.OnIdleUpdate();
        QSlider* slider = zoom->SliderOn(frame.StandardBar());
        // Down, moved, released: the signals of a user's drag, which setting the value alone would
        // not give.
        slider->setSliderDown(true);
        slider->setSliderPosition(slider->maximum());
        slider->setSliderDown(false);
        // After a release at the very end the position is back at 0, while a release at 20, in the
        // test of the second slider, leaves it at 20.
        QCOMPARE(frame.StandardBar()->ZoomPos(), 0);
    }

    void SecondZoomSliderOnAUserToolbarZoomsTheView()
    {
        CMainFrame& frame = Start();
        frame.NewDocument();
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(view);
        CToolbarCustomizer& customizer = frame.Customizer();
        QToolBar* bar = customizer.NewUserBar(QStringLiteral("Zooms"));
        CSliderButton* zoom = frame.StandardBar()->ZoomSlider();
        // The zoom slider is one button with a QSlider for each toolbar it is on, so inserting it
        // again must return the same object.
        QCOMPARE(customizer.InsertButton(bar, Cmd::zoomSlider, nullptr), zoom);
        frame.OnIdleUpdate();
        QSlider* second = zoom->SliderOn(bar);
        QVERIFY(second && second->isEnabled());
        QCOMPARE(bar->actions().back(), customizer.CustomizeButton(bar));
        // The bar is laid out later, in the event loop, so the positions are polled.
        QTRY_VERIFY(second->x() < bar->widgetForAction(customizer.CustomizeButton(bar))->x());
        const size_t cameras = view->GetViewStack().GetCount();
        second->setSliderDown(true);
        second->setSliderPosition(20);
        second->setSliderDown(false);
        QCOMPARE(frame.StandardBar()->ZoomPos(), 20);
        // The drag was on the second slider; the first has to follow to 20.
        QCOMPARE(zoom->SliderOn(frame.StandardBar())->value(), 20);
        // A zoom has to add to the view stack; moving the thumbs alone would not pass.
        QVERIFY(view->GetViewStack().GetCount() > cameras);
    }

    void ChangedShortcutShowsInTheMenuAndWorks()
    {
        {
            CMainFrame& frame = Start();
            frame.NewDocument();
            CCustomizeDlg* dialog = OpenCustomize(frame);
            AssignKey(dialog, QStringLiteral("View"), Cmd::whiteRendering, QStringLiteral("Ctrl+N"));
            QCOMPARE(dialog->CurrentKeyList()->count(), 1);
            // The key follows a tab in the action's text, which is how a menu shows it at the
            // right.
            QVERIFY(
                frame.Commands().Action(Cmd::whiteRendering)->text().endsWith(QStringLiteral("\tCtrl+N")));
            // Taken from the command that had it.
            QVERIFY(!frame.Commands().Keys(Cmd::fileNew).contains(QKeySequence(QStringLiteral("Ctrl+N"))));
            QVERIFY(!frame.Commands().Action(Cmd::fileNew)->text().contains(QStringLiteral("Ctrl+N")));
            dialog->close();
            frame.close();
        }
        CMainFrame& frame = Start();
        frame.NewDocument();
        QVERIFY(frame.Commands().Action(Cmd::whiteRendering)->text().endsWith(QStringLiteral("\tCtrl+N")));
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        frame.activateWindow();
        // Shortcuts reach only the active window, so the key is held back until the frame is
        // active and the view has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        view->setFocus();
        const size_t documents = frame.Documents().size();
        QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(view->GetRenderMode(), CRenderState::kModeWhite);
        // Had Ctrl+N still made a new document, the count would have risen.
        QCOMPARE(frame.Documents().size(), documents);
    }

    // One key, one action: the default close key closes the document
    // window, and a key given to Close closes the document, without a
    // second action of the window holding the key so that neither fires.
    void CloseKeysCloseTheDocument()
    {
        CMainFrame& frame = Start();
        frame.NewDocument();
        frame.NewDocument();
        // The active view is looked up at each press, because the press before may have closed the
        // last one. A QVERIFY that fails in here leaves only the lambda, not the test.
        const auto press = [&frame](Qt::Key key)
        {
            frame.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&frame));
            QWidget* view = frame.FindActiveView();
            QVERIFY(view);
            view->setFocus();
            QTest::keyClick(view, key, Qt::ControlModifier);
        };
        press(Qt::Key_F4);
        QTRY_COMPARE(frame.Documents().size(), size_t(1));

        CCustomizeDlg* dialog = OpenCustomize(frame);
        AssignKey(dialog, QStringLiteral("File"), Cmd::fileClose, QStringLiteral("Ctrl+W"));
        QVERIFY(frame.Commands().Action(Cmd::fileClose)->text().endsWith(QStringLiteral("\tCtrl+W")));
        dialog->close();
        // Two documents again, one of them opened after the key was assigned, so keys that a new
        // document window brings are in the count below.
        frame.NewDocument();
        std::map<QKeySequence, QStringList> holders;
        // The search goes through all the frame's descendants, so the actions of the document
        // windows are included. The texts are kept to name the rivals when a key has two holders.
        for (QAction* action : frame.findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                holders[key].append(action->text());
        for (const auto& [key, actions] : holders)
            QVERIFY2(actions.size() == 1,
                     qPrintable(key.toString() + QStringLiteral(": ") + actions.join(u',')));
        press(Qt::Key_W);
        QTRY_COMPARE(frame.Documents().size(), size_t(1));
        press(Qt::Key_W);
        QTRY_COMPARE(frame.Documents().size(), size_t(0));
    }

    void DamagedStoredStateGivesTheDefaultToolbars_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("not base64") << 0;
        QTest::newRow("foreign bytes") << 1;
        QTest::newRow("cut short") << 2;
        QTest::newRow("unknown command") << 3;
        QTest::newRow("huge count") << 4;
        QTest::newRow("trailing bytes") << 5;
        QTest::newRow("slider beyond its range") << 6;
    }
    // A damaged state has to be refused as a whole: no user bar, and the bars of the resources.
    // The state without the damage is restored at the end, so the refusals are due to the damage
    // alone.
    void DamagedStoredStateGivesTheDefaultToolbars()
    {
        QFETCH(int, damage);
        QByteArray state;
        {
            CMainFrame& frame = Start();
            CToolbarCustomizer& customizer = frame.Customizer();
            QToolBar* bar = customizer.NewUserBar(QStringLiteral("Mine"));
            customizer.InsertButton(bar, Cmd::fileOpen, nullptr);
            state = customizer.SaveState();
        }
        QByteArray bad;
        switch (damage)
        {
        case 1:
            bad = QByteArray("\x01\x02\x03\x04 not toolbars at all", 25);
            break;
        case 2:
            // The last six bytes are missing, so the data ends before the last record does.
            bad = state.left(state.size() - 6);
            break;
        case 3:
        {
            // The first command id after the first bar's names.
            bad = state;
            // The search starts at byte 12, behind the count that case 4 overwrites, and looks for
            // kind 1. The command id is the four bytes after it.
            const qsizetype at = bad.indexOf(QByteArray::fromRawData("\x01\x00\x00\x00", 4), 12);
            QVERIFY(at > 0);
            // The low two bytes become 0x7f7f.
            bad[at + 4] = char(0x7f);
            bad[at + 5] = char(0x7f);
            break;
        }
        case 4:
            // Bytes 8 to 11 become 0x7fffffff, or 2147483647, far more than the data could hold.
            bad = state.left(8) + QByteArray("\xff\xff\xff\x7f", 4) + state.mid(12);
            break;
        case 5:
            // Everything before the two extra bytes is sound, so what is left over must be enough
            // to refuse it.
            bad = state + QByteArray("xx");
            break;
        case 6:
        {
            // The zoom slider's record: kind, command, width, style,
            // minimum, maximum, position.
            bad = state;
            const qsizetype at = bad.indexOf(QByteArray::fromRawData("\x02\x00\x00\x00\x46\x80\x00\x00", 8));
            QVERIFY(at > 0);
            // The position's low bytes e8 03 make 1000, beyond the maximum of 50 in the same
            // record. In the test of the stored zoom range the range is widened as well, and there
            // the state is kept.
            bad[at + 24] = char(0xe8);
            bad[at + 25] = char(0x03);
            break;
        }
        default:
            break;
        }
        CProfileTable::SetText(EProfileValue::toolbarState, damage == 0
                                                                ? u"%%% not base64 %%%"
                                                                : ToU16(QString::fromLatin1(bad.toBase64())));
        // A setting that has nothing to do with toolbars; it must still be 2 after the damaged
        // state was refused.
        CProfileTable::SetInt(EProfileValue::rendering, 2);
        CMainFrame& frame = Start();
        CToolbarCustomizer& customizer = frame.Customizer();
        QVERIFY(customizer.UserBars().empty());
        QCOMPARE(Commands(customizer, frame.StandardBar()), ResourceCommands(ToolbarId::standardHiColour));
        QCOMPARE(Commands(customizer, frame.ModelBar()), ResourceCommands(ToolbarId::model));
        QCOMPARE(Commands(customizer, frame.PlayerBar()), ResourceCommands(ToolbarId::player));
        QCOMPARE(CProfileTable::GetInt(EProfileValue::rendering), 2);
        // The sound state itself is taken.
        QVERIFY(customizer.RestoreState(state));
        QCOMPARE(customizer.UserBars().size(), size_t(1));
    }

    void UserImagesComeFromTheCurrentFolder_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<qint64>("padTo");
        QTest::addColumn<int>("offered");
        QTest::newRow("three images") << 3 << qint64(0) << 3;
        // The limit itself is allowed; the next row is one byte over it and offers nothing.
        QTest::newRow("at the size limit") << 2 << CToolbarCustomizer::kUserImagesMaxBytes << 2;
        QTest::newRow("oversized") << 3 << CToolbarCustomizer::kUserImagesMaxBytes + 1 << 0;
        QTest::newRow("missing") << 0 << qint64(0) << 0;
    }
    void UserImagesComeFromTheCurrentFolder()
    {
        QFETCH(int, images);
        QFETCH(qint64, padTo);
        QFETCH(int, offered);
        // Written before the frame starts. With no images there is no file at all.
        if (images > 0)
            WriteStrip(QDir::current().filePath(QStringLiteral("UserImages.bmp")), images, padTo);
        CMainFrame& frame = Start();
        CToolbarCustomizer& customizer = frame.Customizer();
        QCOMPARE(int(customizer.UserImages().size()), offered);
        CCustomizeDlg* dialog = OpenCustomize(frame);
        QCOMPARE(dialog->UserImageList()->count(), offered);
        // What follows needs a second image, which both rows that offer any have.
        if (offered == 0)
            return;
        // A button given the second image shows it, and keeps it.
        QToolBar* bar = frame.StandardBar();
        QAction* open = ButtonOf(customizer, bar, Cmd::fileOpen);
        QTest::mouseClick(bar->widgetForAction(open), Qt::LeftButton);
        QCOMPARE(customizer.SelectedButton(), open);
        // Row 1 is the second tile, whose top left pixel is (40, 215, 0), so the comparison would
        // notice the first tile's (0, 255, 0).
        dialog->UserImageList()->setCurrentRow(1);
        dialog->OnUseImage();
        QCOMPARE(open->icon().pixmap(16, 16).toImage().pixel(0, 0), customizer.UserImages()[1].pixel(0, 0));
        // Text only takes the icon away; the image is then given again so that closing the frame
        // has one to store.
        dialog->OnTextOnly();
        QVERIFY(open->icon().isNull());
        dialog->UserImageList()->setCurrentRow(1);
        dialog->OnUseImage();
        frame.close();
        // Cleared so that the next frame cannot lean on images this one loaded. The file is still
        // in the folder, and the button must come back with image 1.
        CToolbarCustomizer::ForgetInstalledUserImages();
        CMainFrame& next = Start();
        QCOMPARE(
            next.Customizer().ButtonImage(ButtonOf(next.Customizer(), next.StandardBar(), Cmd::fileOpen)), 1);
    }

    void ReadingUserImagesRefusesOtherFiles()
    {
        const QString path = m_dir->filePath(QStringLiteral("strip.bmp"));
        // Begins with a bitmap's two letters but has no valid header after them.
        QVERIFY(WriteFileBytes(path, QByteArray("BM this is no bitmap")));
        QVERIFY(CToolbarCustomizer::ReadUserImages(path).empty());
        // A sound bitmap, but 32 pixels high where a strip has 16.
        QImage tall(32, 32, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(path, "BMP"));
        QVERIFY(CToolbarCustomizer::ReadUserImages(path).empty());
    }

    // The image count comes from the header's size before anything is
    // decoded, and only a bitmap is read, whatever its name says.
    void UserImagesAreABoundedBitmapStrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("offered");
        const int cap = CToolbarCustomizer::kMaxUserImages;
        // 1048576 / 16 is 65536 images. The file has 64 bytes, but decoded at one byte a pixel it
        // would take 16 MB, so it has to be refused by its header.
        QTest::newRow("65536 images in a kilobyte") << RleBitmap(1048576, 16) << 0;
        QTest::newRow("one past the most images") << RleBitmap(16 * (cap + 1), 16) << 0;
        QTest::newRow("the most images") << RleBitmap(16 * cap, 16) << cap;
        // The width would give four images; the height alone rules it out.
        QTest::newRow("too tall") << RleBitmap(64, 17) << 0;
        // The size would do for three images. Qt can tell a PNG by its contents, so a loader that
        // left the format open would accept it.
        QImage strip(48, 16, QImage::Format_RGB32);
        strip.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && strip.save(&buffer, "PNG"));
        QTest::newRow("a PNG strip named as a bitmap") << png << 0;
    }
    void UserImagesAreABoundedBitmapStrip()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, offered);
        const QString path = m_dir->filePath(QStringLiteral("UserImages.bmp"));
        QVERIFY(WriteFileBytes(path, file));
        QCOMPARE(int(CToolbarCustomizer::ReadUserImages(path).size()), offered);
    }

private:
    // Destroys the old frame before it makes the new one, so two never exist together. Every
    // reference, bar or dialog taken from the earlier frame is invalid after this call.
    CMainFrame& Start()
    {
        m_frame.reset();
        m_frame = std::make_unique<CMainFrame>();
        // QVERIFY returns without a value, which a function with a result does not allow, so it
        // stands in a lambda. A failure is recorded, but Start goes on.
        [this] { QVERIFY(m_frame->Create([] { return 24; })); }();
        m_frame->show();
        return *m_frame;
    }

    // The key given to the command on the Keyboard page, as the user gives it.
    static void AssignKey(CCustomizeDlg* dialog, const QString& category, int32_t id, const QString& key)
    {
        // The category comes first, because the rows searched below are those of the chosen
        // category. If no row has the id, the current row stays as it was.
        dialog->SelectCategory(category);
        QListWidget* commands = dialog->KeyCommandList();
        for (int row = 0; row < commands->count(); ++row)
            if (commands->item(row)->data(Qt::UserRole).toInt() == id)
                commands->setCurrentRow(row);
        dialog->NewKeyEdit()->setKeySequence(QKeySequence(key));
        // Assigns the key in the edit to the current row, so both have to be set by now.
        dialog->OnAssignKey();
    }

    CCustomizeDlg* OpenCustomize(CMainFrame& frame)
    {
        // Opened by its command, as from the menu, so the dialog is the one the frame itself
        // keeps.
        frame.Commands().Trigger(Cmd::viewCustomize);
        CCustomizeDlg* dialog = frame.CustomizeDialog();
        [dialog] { QVERIFY(dialog && dialog->isVisible()); }();
        return dialog;
    }

    CTestServices m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldFolder;
    // Declared last and so destroyed first, before the folder and the services, in the order
    // cleanup follows.
    std::unique_ptr<CMainFrame> m_frame;
};

TOLVANE_QTEST_MAIN(CCustomizeTest)
#include "CustomizeTest.moc"
