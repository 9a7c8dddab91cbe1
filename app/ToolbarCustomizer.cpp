/*
 * Builds and changes the main window's toolbars, both the program's and the user's, and turns
 * their layout into a byte string and back. A filter on the whole application turns presses, moves
 * and releases into selection, slider resizing or a drag, and a finished drag ends in the same
 * insert, move and remove steps that code can call directly. Each bar carries a marked customize
 * button, which new buttons are placed before and which is left out of the saved state. Program
 * bars must be registered before a state is restored, because stored bars are matched to them by
 * object name. Restoring checks the whole state before it touches a bar.
 */
#include "app/ToolbarCustomizer.h"

#include "app/AppResources.h"
#include "app/CommandTable.h"
#include "app/SliderButton.h"
#include "app/TolvaneToolBar.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolBar>
#include <QWidgetAction>
#include <QtEndian>

#include <cstdlib>
#include <set>

namespace
{

constexpr uint32_t kStateMagic = 0x544C5442; // "TLTB"
// RestoreState accepts this one number, so any change to the record layout needs a new version, or
// old bytes would be read with the wrong meaning.
constexpr uint32_t kStateVersion = 1;
constexpr int32_t kMaxBars = 64;
constexpr int32_t kMaxButtons = 256;
constexpr int32_t kMaxKeyedCommands = 1024;
constexpr int32_t kMaxKeys = 8;
// Counted in UTF-16 units, not bytes. NewUserBar and RenameUserBar refuse longer titles, so
// WriteText does not have to cut them.
constexpr int32_t kMaxText = 256;
// A slider's range: the zoom's percentages, the player's part counts.
constexpr int32_t kMaxSliderRange = 1 << 24;
// How near a slider's right edge a press sets its width.
constexpr int kEdgeGrip = 5;

// Dynamic properties on the QAction itself, so the mark and the chosen image travel with a button
// when it moves to another bar.
const char* const kImageProperty = "buttonImage";
const char* const kCustomizeProperty = "customizeButton";

// These numbers are written into the saved state. Renumbering them would make stored buttons come
// back as another kind or be refused.
enum EButtonKind : int32_t
{
    separatorKind = 0,
    commandKind = 1,
    sliderKind = 2,
    comboKind = 3,
};

// The stored state is read through this, never trusting a count or a length
// beyond what is left.
class CReader
{
public:
    // Keeps a reference, not a copy, so the byte array must outlive the reader.
    explicit CReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool Int(int32_t& value)
    {
        // The position never passes the end, so the difference is the number of bytes left. On
        // failure neither the value nor the position changes.
        if (m_bytes.size() - m_pos < 4)
            return false;
        value = qFromLittleEndian<int32_t>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    // A negative count is refused as well as one above the maximum, so callers can loop up to it
    // without another check.
    bool Count(int32_t& value, int32_t maximum) { return Int(value) && value >= 0 && value <= maximum; }
    bool Text(QString& text)
    {
        int32_t length = 0;
        // The length is in characters of two bytes each: a length of 4 needs 8 more bytes. This is
        // checked before the string is resized.
        if (!Count(length, kMaxText) || m_bytes.size() - m_pos < qsizetype(length) * 2)
            return false;
        text.resize(length);
        for (int32_t i = 0; i < length; ++i)
            text[i] = QChar(qFromLittleEndian<uint16_t>(m_bytes.constData() + m_pos + 2 * i));
        m_pos += qsizetype(length) * 2;
        return true;
    }
    // Lets RestoreState refuse a state with bytes left over after the last record.
    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

void WriteInt(QByteArray& out, int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Writes the length of the cut text, not of the original, so that it matches the characters that
// follow. "Zoom" takes 4 + 4 * 2 = 12 bytes.
void WriteText(QByteArray& out, const QString& text)
{
    const QString kept = text.left(kMaxText);
    WriteInt(out, int32_t(kept.size()));
    for (QChar c : kept)
    {
        char bytes[2];
        qToLittleEndian(c.unicode(), bytes);
        out.append(bytes, 2);
    }
}

// Which fields count depends on the kind: the image belongs to command buttons, the fields after
// it to sliders. The others keep their defaults.
struct SStoredButton
{
    int32_t kind = separatorKind;
    int32_t id = 0;
    int32_t image = CToolbarCustomizer::kDefaultImage;
    int32_t width = 0, style = 0, minimum = 0, maximum = 0, value = 0;
};

struct SStoredBar
{
    QString name;
    QString title;
    bool user = false;
    std::vector<SStoredButton> buttons;
};

// Holds plain values only, no bars or actions, so RestoreState can drop a half-read state without
// undoing anything.
struct SStoredState
{
    std::vector<SStoredBar> bars;
    int32_t options = 0;
    std::vector<std::pair<int32_t, QList<QKeySequence>>> keys;
};

QIcon CustomizeIcon()
{
    // A small downward chevron, as such buttons have.
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it must be cleared before the lines are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.6));
    painter.drawLine(QPointF(4, 6), QPointF(8, 10));
    painter.drawLine(QPointF(8, 10), QPointF(12, 6));
    return QIcon(pixmap);
}

// Tips on, keys in tips, text labels.
int32_t OptionBits(const CToolbarCustomizer::SOptions& options)
{
    // Tips and text labels on with keys in tips off gives 1 + 4 = 5. OptionsOf must use the same
    // bits, and RestoreState refuses any bit above these three.
    return (options.screenTips ? 1 : 0) | (options.shortcutsInTips ? 2 : 0) | (options.textLabels ? 4 : 0);
}

CToolbarCustomizer::SOptions OptionsOf(int32_t bits)
{
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// Installed once a run for every toolbar, as the program's own images are.
std::vector<QImage>& InstalledUserImages()
{
    static std::vector<QImage> images;
    return images;
}

} // namespace

CToolbarCustomizer::CToolbarCustomizer(QMainWindow& frame, CCommandTable& commands)
    : QObject(&frame), m_frame(frame), m_commands(commands)
{
    // A filter on the application sees a press before the widget it is meant for, so a button or
    // combo box on a bar can be dragged without also reacting to the click.
    qApp->installEventFilter(this);
    // Tips can show a command's first key, so they go stale when keys change.
    connect(&m_commands, &CCommandTable::KeysChanged, this, &CToolbarCustomizer::RefreshButtons);
}

CToolbarCustomizer::~CToolbarCustomizer()
{
    qApp->removeEventFilter(this);
}

void CToolbarCustomizer::AddProgramBar(QToolBar* bar, int32_t resourceId,
                                       std::function<QAction*(int32_t)> special)
{
    // The callback is moved into the list here, so the call below has to use the stored one; the
    // parameter is empty by then.
    m_programBars.push_back({bar, resourceId, std::move(special)});
    PrepareBar(bar);
    m_commands.BuildToolBar(resourceId, bar, m_programBars.back().special);
    AppendCustomizeButton(bar);
    for (QAction* button : bar->actions())
        RefreshButton(button);
}

void CToolbarCustomizer::PrepareBar(QToolBar* bar)
{
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(m_options.textLabels ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    // The user can hide or show a bar without going through this class, so listeners are told from
    // the bar's own signal.
    connect(bar, &QToolBar::visibilityChanged, this, [this] { emit BarsChanged(); });
}

void CToolbarCustomizer::AppendCustomizeButton(QToolBar* bar)
{
    auto* button = new QAction(CustomizeIcon(), LoadQString(Str::customize), bar);
    // This mark is how the other methods tell the button from the rest: it can't be dragged,
    // removed or given an image, and it isn't saved.
    button->setProperty(kCustomizeProperty, true);
    button->setIconText(LoadQString(Str::customize));
    connect(button, &QAction::triggered, this, [this] { emit CustomizeRequested(); });
    bar->addAction(button);
}

std::vector<QToolBar*> CToolbarCustomizer::Bars() const
{
    // Program bars come first, then user bars, each in the order they were added. SaveState writes
    // them in this order.
    std::vector<QToolBar*> bars;
    for (const SProgramBar& program : m_programBars)
        bars.push_back(program.bar);
    bars.insert(bars.end(), m_userBars.begin(), m_userBars.end());
    return bars;
}

bool CToolbarCustomizer::IsUserBar(const QToolBar* bar) const
{
    return std::find(m_userBars.begin(), m_userBars.end(), bar) != m_userBars.end();
}

QToolBar* CToolbarCustomizer::FindBar(const QString& objectName) const
{
    for (QToolBar* bar : Bars())
        if (bar->objectName() == objectName)
            return bar;
    return nullptr;
}

// Titles are compared trimmed and without case, so " Main " clashes with "main". The excepted bar
// lets a rename change only the case of its own title.
bool CToolbarCustomizer::IsNameFree(const QString& name, const QToolBar* except) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return false;
    for (QToolBar* bar : Bars())
        if (bar != except && bar->windowTitle().compare(wanted, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QString CToolbarCustomizer::UniqueObjectName() const
{
    // Takes the lowest free number: with userBar1 and userBar3 present the result is userBar2. The
    // name identifies the bar in the saved state, so two bars must not share one.
    for (int n = 1;; ++n)
    {
        QString name = QStringLiteral("userBar%1").arg(n);
        if (!FindBar(name))
            return name;
    }
}

QToolBar* CToolbarCustomizer::NewUserBar(const QString& name)
{
    // Returns null for an empty, taken or overlong title; callers have to check for it.
    if (!IsNameFree(name) || name.trimmed().size() > kMaxText)
        return nullptr;
    auto* bar = new QToolBar(name.trimmed(), &m_frame);
    bar->setObjectName(UniqueObjectName());
    PrepareBar(bar);
    AppendCustomizeButton(bar);
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    bar->show();
    m_userBars.push_back(bar);
    emit BarsChanged();
    return bar;
}

bool CToolbarCustomizer::RenameUserBar(QToolBar* bar, const QString& name)
{
    if (!IsUserBar(bar) || !IsNameFree(name, bar) || name.trimmed().size() > kMaxText)
        return false;
    bar->setWindowTitle(name.trimmed());
    emit BarsChanged();
    return true;
}

void CToolbarCustomizer::DeleteUserBar(QToolBar* bar)
{
    auto it = std::find(m_userBars.begin(), m_userBars.end(), bar);
    if (it == m_userBars.end())
        return;
    // The bar leaves the list first, so listeners to the signals that ClearBar sends no longer
    // find it among Bars().
    m_userBars.erase(it);
    // The sliders and combo boxes belong to the program's bars and go on.
    ClearBar(bar);
    m_frame.removeToolBar(bar);
    // Deletion waits for the event loop, so the bar is still valid for the rest of this call and
    // for events being handled now.
    bar->deleteLater();
    emit BarsChanged();
}

void CToolbarCustomizer::ClearBar(QToolBar* bar)
{
    // RemoveButton passes over the customize button, so the second loop takes that one off. Both
    // loops walk a copy of the action list, which makes removing during the walk possible.
    for (QAction* action : bar->actions())
        RemoveButton(bar, action);
    for (QAction* action : bar->actions())
    {
        bar->removeAction(action);
        if (action->property(kCustomizeProperty).toBool())
            action->deleteLater();
    }
}

// Sliders are exempt: one slider can stand on several bars, with a width for each of them.
void CToolbarCustomizer::TakeOffOtherBars(QAction* special, QToolBar* keep)
{
    // A combo box has one window: it stands on one toolbar at a time.
    if (qobject_cast<CSliderButton*>(special))
        return;
    for (QToolBar* bar : Bars())
        if (bar != keep && bar->actions().contains(special))
            bar->removeAction(special);
}

// Acts on program bars only, since a user bar has no resource to be rebuilt from. For any other
// bar it does nothing.
void CToolbarCustomizer::ResetBar(QToolBar* bar)
{
    for (const SProgramBar& program : m_programBars)
    {
        if (program.bar != bar)
            continue;
        ClearBar(bar);
        // The rebuilt bar will hold these again, so they have to leave whatever bar the user moved
        // them to first.
        for (int32_t id : {Cmd::currentBlock, Cmd::currentUnit})
            if (QAction* special = program.special(id))
                TakeOffOtherBars(special, bar);
        m_commands.BuildToolBar(program.resourceId, bar, program.special);
        // The sliders come back with the ranges the program gives them.
        if (auto* zoom = qobject_cast<CSliderButton*>(program.special(Cmd::zoomSlider)))
        {
            if (auto* standard = qobject_cast<CTolvaneToolBar*>(zoom->parent()))
                standard->ResetZoomSlider();
            else
            {
                // A new slider starts at the middle, wherever it stands.
                zoom->SetRange(-CTolvaneToolBar::kZoomRange, CTolvaneToolBar::kZoomRange);
                zoom->SetValue(0);
            }
        }
        if (auto* player = qobject_cast<CSliderButton*>(program.special(Cmd::playerSlider)))
            player->SetRange(0, 100);
        // Added after the rebuild so that it is the last button; ClearBar deleted the former one.
        AppendCustomizeButton(bar);
        RefreshButtons();
        emit BarsChanged();
        return;
    }
}

// User bars stay, but can lose a combo box that goes back to its program bar.
void CToolbarCustomizer::ResetAll()
{
    for (const SProgramBar& program : m_programBars)
        ResetBar(program.bar);
}

// Asks each program bar's callback in turn and takes the first action offered. Null means the id
// is an ordinary command, for which buttons are made as needed.
QAction* CToolbarCustomizer::SpecialAction(int32_t id) const
{
    for (const SProgramBar& program : m_programBars)
        if (QAction* special = program.special ? program.special(id) : nullptr)
            return special;
    return nullptr;
}

// Returns 0 for a null button and for one whose data holds no number, so 0 stands for no command.
int32_t CToolbarCustomizer::CommandOf(const QAction* button)
{
    bool ok = false;
    const int32_t id = button ? button->data().toInt(&ok) : 0;
    return ok ? id : 0;
}

QList<QAction*> CToolbarCustomizer::Buttons(const QToolBar* bar) const
{
    QList<QAction*> buttons = bar->actions();
    buttons.removeIf([](QAction* action) { return action->property(kCustomizeProperty).toBool(); });
    return buttons;
}

QAction* CToolbarCustomizer::CustomizeButton(const QToolBar* bar) const
{
    for (QAction* action : bar->actions())
        if (action->property(kCustomizeProperty).toBool())
            return action;
    return nullptr;
}

// Ordinary commands get a new action each time, so one command can stand on several bars or twice
// on one. Sliders and combo boxes are shared actions, so the existing one is placed. Returns null
// if the command table makes no button for the id.
QAction* CToolbarCustomizer::InsertButton(QToolBar* bar, int32_t id, QAction* before)
{
    // With no place given the button goes to the end, just before the customize button.
    if (!before)
        before = CustomizeButton(bar);
    if (QAction* special = SpecialAction(id))
    {
        TakeOffOtherBars(special, bar);
        bar->insertAction(before, special);
        emit BarsChanged();
        return special;
    }
    QAction* button = m_commands.NewButton(id, bar);
    if (!button)
        return nullptr;
    RefreshButton(button);
    bar->insertAction(before, button);
    emit BarsChanged();
    return button;
}

void CToolbarCustomizer::MoveButton(QAction* button, QToolBar* from, QToolBar* to, QAction* before)
{
    // A button dropped just before itself stays where it is. The check on the source bar also ends
    // moves of a button that has left it since the drag began.
    if (!button || !from || !to || button == before || !from->actions().contains(button))
        return;
    if (!before)
        before = CustomizeButton(to);
    auto* slider = qobject_cast<CSliderButton*>(button);
    // The width is kept per bar, so it is read before the slider leaves the old one and set again
    // on the new one below.
    const int width = slider ? slider->WidthOn(from) : 0;
    if (from != to)
    {
        from->removeAction(button);
        // The slider may already stand on the target. It is taken off there so that the move
        // leaves one, at the new place.
        if (slider && to->actions().contains(button))
            to->removeAction(button);
        // A bar's own buttons and separators follow it as children, or they would be deleted
        // together with their former bar. Sliders and combo boxes keep their owner.
        if (!qobject_cast<QWidgetAction*>(button))
            button->setParent(to);
    }
    // On the same bar this alone does the move: Qt takes an action already in the list out before
    // inserting it again.
    to->insertAction(before, button);
    if (slider)
        slider->SetWidthOn(to, width);
    emit BarsChanged();
}

// Takes a button off one bar and deletes it if it is an ordinary command button. A separator is
// deleted only when this bar is its parent, which MoveButton keeps true by setting the new parent.
void CToolbarCustomizer::RemoveButton(QToolBar* bar, QAction* button)
{
    if (!button || !bar->actions().contains(button) || button->property(kCustomizeProperty).toBool())
        return;
    bar->removeAction(button);
    if (m_selectedButton == button)
        Select(nullptr, nullptr);
    // The program's own sliders and combo boxes are kept for their next
    // place; a button of its own goes.
    if (!SpecialAction(CommandOf(button)) && !button->isSeparator())
        button->deleteLater();
    else if (button->isSeparator() && button->parent() == bar)
        button->deleteLater();
    emit BarsChanged();
}

// Finds the first visible button whose centre lies beyond the point, so the left or upper half of
// a button means before it and the other half means after it. Null means past them all, which
// InsertButton and MoveButton turn into the place before the customize button.
QAction* CToolbarCustomizer::InsertionPoint(const QToolBar* bar, QPoint pos) const
{
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    for (QAction* action : bar->actions())
    {
        QWidget* widget = bar->widgetForAction(action);
        if (!widget || !widget->isVisible())
            continue;
        const QRect rect = widget->geometry();
        if (horizontal ? pos.x() < rect.center().x() : pos.y() < rect.center().y())
            return action;
    }
    return nullptr;
}

void CToolbarCustomizer::SetCustomizing(bool customizing)
{
    m_customizing = customizing;
    // A press begun in the old mode must not grow into a drag or a resize in the new one.
    m_press.reset();
    if (!customizing)
        Select(nullptr, nullptr);
}

void CToolbarCustomizer::Select(QToolBar* bar, QAction* button)
{
    // The old highlight is cleared before the members change, as they are what leads to the old
    // widget.
    if (QWidget* old =
            m_selectedBar && m_selectedButton ? m_selectedBar->widgetForAction(m_selectedButton) : nullptr)
        old->setStyleSheet(QString());
    m_selectedBar = bar;
    m_selectedButton = button;
    if (QWidget* chosen = bar && button ? bar->widgetForAction(button) : nullptr)
        chosen->setStyleSheet(QStringLiteral("border: 1px solid palette(highlight);"));
    emit SelectionChanged();
}

int CToolbarCustomizer::ButtonImage(const QAction* button) const
{
    const QVariant image = button ? button->property(kImageProperty) : QVariant();
    // A button that was never given an image has no such property and counts as having the default
    // one.
    return image.isValid() ? image.toInt() : kDefaultImage;
}

void CToolbarCustomizer::SetButtonImage(QAction* button, int image)
{
    if (!button || qobject_cast<QWidgetAction*>(button) || button->isSeparator() ||
        button->property(kCustomizeProperty).toBool())
        return;
    // The index refers to the strip installed now. One outside it falls back to the default image,
    // so a layout saved with a longer strip still works.
    if (image >= int(UserImages().size()) || image < kTextOnly)
        image = kDefaultImage;
    button->setProperty(kImageProperty, image);
    RefreshButton(button);
}

// Rebuilds icon and tip from the command's main action, so it can be called again at any time
// without tips growing longer. Sliders, combo boxes and the customize button are left alone.
void CToolbarCustomizer::RefreshButton(QAction* button) const
{
    const int32_t id = CommandOf(button);
    QAction* primary = m_commands.Action(id);
    if (!primary || qobject_cast<QWidgetAction*>(button) || button->property(kCustomizeProperty).toBool())
        return;
    const int image = ButtonImage(button);
    if (image >= 0 && image < int(UserImages().size()))
        button->setIcon(QIcon(QPixmap::fromImage(UserImages()[size_t(image)])));
    else if (image == kTextOnly)
        button->setIcon(QIcon());
    else
        button->setIcon(primary->icon());
    QString tip = primary->toolTip();
    const QList<QKeySequence> keys = m_commands.Keys(id);
    if (m_options.shortcutsInTips && !keys.isEmpty())
        tip += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    button->setToolTip(tip);
}

void CToolbarCustomizer::RefreshButtons()
{
    for (QToolBar* bar : Bars())
    {
        bar->setToolButtonStyle(m_options.textLabels ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        for (QAction* action : bar->actions())
            RefreshButton(action);
    }
}

void CToolbarCustomizer::SetOptions(const SOptions& options)
{
    m_options = options;
    RefreshButtons();
}

// Drags

QToolBar* CToolbarCustomizer::OurBarOf(QObject* object) const
{
    // Climbs from the widget to the nearest toolbar and gives null if that isn't one of ours. The
    // toolbar test comes before the window test, so a floating bar, which is a window itself, is
    // still found. A null object gives null.
    const std::vector<QToolBar*> bars = Bars();
    for (QObject* at = object; at; at = at->parent())
    {
        if (auto* bar = qobject_cast<QToolBar*>(at))
            return std::find(bars.begin(), bars.end(), bar) != bars.end() ? bar : nullptr;
        if (at->isWidgetType() && static_cast<QWidget*>(at)->isWindow())
            return nullptr;
    }
    return nullptr;
}

void CToolbarCustomizer::StartDrag(int32_t id, QToolBar* source, QAction* button)
{
    // Ends a drag still under way first, so each override cursor set here is matched by one
    // restore.
    CancelDrag();
    m_drag = SDrag{id, source, button};
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
}

void CToolbarCustomizer::CancelDrag()
{
    if (!m_drag)
        return;
    // The drag goes before the cursor is restored, and the check above makes a second call do
    // nothing, so the cursor stack stays balanced.
    m_drag.reset();
    QApplication::restoreOverrideCursor();
}

void CToolbarCustomizer::EndDrag(QPoint globalPos)
{
    if (!m_drag)
        return;
    // Copied first, because CancelDrag empties the member.
    const SDrag drag = *m_drag;
    CancelDrag();
    QWidget* target = QApplication::widgetAt(globalPos);
    if (QToolBar* bar = OurBarOf(target))
    {
        QAction* before = InsertionPoint(bar, bar->mapFromGlobal(globalPos));
        // A drag with a button moves it. A drag started with only a command id inserts a new
        // button, and dropped off the bars it does nothing.
        if (drag.button && drag.bar)
            MoveButton(drag.button, drag.bar, bar, before);
        else if (!drag.button)
            InsertButton(bar, drag.id, before);
    }
    // Dropped off every toolbar: the button goes.
    else if (drag.bar && drag.button)
        RemoveButton(drag.bar, drag.button);
}

QAction* CToolbarCustomizer::ButtonUnder(QToolBar* bar, QWidget* widget, QPoint globalPos) const
{
    // The button whose window took the press; the bar's layout may not
    // have placed a button that was just added.
    for (QAction* action : bar->actions())
        if (QWidget* shown = bar->widgetForAction(action);
            shown && shown != bar && (shown == widget || shown->isAncestorOf(widget)))
            return action;
    // The fallback for points that no button's window covers. It can give null, and HandleMouse
    // then lets the press through.
    return bar->actionAt(bar->mapFromGlobal(globalPos));
}

// Returns true to keep the event from its widget. A press is remembered first; it becomes a drag
// only after enough movement, while a press near a slider's edge becomes a resize.
bool CToolbarCustomizer::HandleMouse(QWidget* widget, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    QToolBar* bar = OurBarOf(widget);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    {
        const bool altDrag = mouse->modifiers() & Qt::AltModifier;
        // While customizing, a plain left press is taken; otherwise only one with Alt held. All
        // other presses work the buttons as usual.
        if (!bar || mouse->button() != Qt::LeftButton || (!m_customizing && !altDrag))
            return false;
        QAction* button = ButtonUnder(bar, widget, mouse->globalPosition().toPoint());
        // The customize button keeps its normal click in both modes.
        if (!button || button->property(kCustomizeProperty).toBool())
            return false;
        SPress press{bar, button, mouse->globalPosition().toPoint()};
        if (auto* slider = qobject_cast<CSliderButton*>(button); slider && m_customizing)
        {
            // The right (or lower) edge of a slider sets its width.
            QWidget* shown = bar->widgetForAction(button);
            const QPoint at = shown->mapFromGlobal(press.globalStart);
            const bool horizontal = bar->orientation() == Qt::Horizontal;
            // With a width of 100 and a grip of 5, presses from x = 95 onwards resize; those
            // before it can start a drag.
            if ((horizontal ? shown->width() - at.x() : shown->height() - at.y()) <= kEdgeGrip)
            {
                press.resizing = true;
                press.startWidth = slider->WidthOn(bar);
            }
        }
        m_press = press;
        if (m_customizing)
            Select(bar, button);
        return true;
    }
    // Tested before the press, because a drag can be started by StartDrag from outside the bars,
    // with no press remembered here.
    if (m_drag)
    {
        if (event->type() == QEvent::MouseMove)
        {
            // An existing button can be dropped anywhere, as letting go off the bars removes it. A
            // new one has no effect there, so the forbidden cursor shows.
            QApplication::changeOverrideCursor(
                OurBarOf(QApplication::widgetAt(mouse->globalPosition().toPoint())) || m_drag->button
                    ? Qt::DragMoveCursor
                    : Qt::ForbiddenCursor);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease)
        {
            EndDrag(mouse->globalPosition().toPoint());
            return true;
        }
    }
    if (!m_press)
        return false;
    if (event->type() == QEvent::MouseMove)
    {
        const QPoint delta = mouse->globalPosition().toPoint() - m_press->globalStart;
        if (m_press->resizing)
        {
            if (auto* slider = qobject_cast<CSliderButton*>(m_press->button.data()); slider && m_press->bar)
            {
                const bool horizontal = m_press->bar->orientation() == Qt::Horizontal;
                // Measured from the start of the press, not from the last move, so rounding or
                // skipped moves don't add up: a start width of 120 and 15 pixels of travel give
                // 135.
                slider->SetWidthOn(m_press->bar, m_press->startWidth + (horizontal ? delta.x() : delta.y()));
            }
            return true;
        }
        if (delta.manhattanLength() >= QApplication::startDragDistance() && m_press->bar && m_press->button)
        {
            // Copied before the reset, since StartDrag still needs its bar and button.
            SPress press = *m_press;
            m_press.reset();
            StartDrag(CommandOf(press.button), press.bar, press.button);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
    {
        // The width changed with every move, but listeners hear of it once, at the end.
        if (m_press->resizing)
            emit BarsChanged();
        m_press.reset();
        return true;
    }
    return false;
}

// Escape is taken only during a drag and tips are held back only on our bars, so other widgets
// keep both.
bool CToolbarCustomizer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType() && HandleMouse(static_cast<QWidget*>(watched), event))
            return true;
        break;
    case QEvent::KeyPress:
        if (m_drag && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            CancelDrag();
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_options.screenTips && OurBarOf(watched))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// User images

std::vector<QImage> CToolbarCustomizer::ReadUserImages(const QString& path)
{
    QFileInfo info(path);
    if (!info.isFile() || info.size() > kUserImagesMaxBytes)
        return {};
    // A bitmap only, whatever the content looks like, and its size read
    // from the header before anything is decoded.
    QImageReader reader(path, "bmp");
    // Without this Qt could choose another decoder from the content in spite of the given format.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The strip must be exactly one image high. An invalid size, given when the header can't be
    // read, fails here too.
    if (size.height() != kUserImageSize || size.width() < kUserImageSize ||
        size.width() / kUserImageSize > kMaxUserImages)
        return {};
    const QImage strip = reader.read();
    if (strip.isNull() || strip.size() != size)
        return {};
    std::vector<QImage> images;
    // Cuts whole squares from left to right; a rest too narrow for one is ignored. With squares of
    // 16, a width of 50 gives three images and leaves 2 pixels over. A square's place in the strip
    // is the index buttons store.
    for (int x = 0; x + kUserImageSize <= strip.width(); x += kUserImageSize)
        images.push_back(strip.copy(x, 0, kUserImageSize, kUserImageSize));
    return images;
}

void CToolbarCustomizer::LoadUserImages()
{
    // Read again on the next call if nothing was loaded. The relative path is looked up in the
    // current working directory.
    if (InstalledUserImages().empty())
        InstalledUserImages() = ReadUserImages(QStringLiteral("UserImages.bmp"));
}

const std::vector<QImage>& CToolbarCustomizer::UserImages()
{
    return InstalledUserImages();
}

void CToolbarCustomizer::ForgetInstalledUserImages()
{
    InstalledUserImages().clear();
}

// State

QByteArray CToolbarCustomizer::SaveState() const
{
    QByteArray out;
    WriteInt(out, int32_t(kStateMagic));
    WriteInt(out, int32_t(kStateVersion));
    const std::vector<QToolBar*> bars = Bars();
    WriteInt(out, int32_t(bars.size()));
    for (QToolBar* bar : bars)
    {
        WriteText(out, bar->objectName());
        WriteText(out, bar->windowTitle());
        WriteInt(out, IsUserBar(bar) ? 1 : 0);
        // Leaves out the customize button, which RestoreState adds by itself.
        const QList<QAction*> buttons = Buttons(bar);
        WriteInt(out, int32_t(buttons.size()));
        for (QAction* button : buttons)
        {
            const int32_t id = CommandOf(button);
            if (button->isSeparator())
            {
                WriteInt(out, separatorKind);
                WriteInt(out, 0);
            }
            else if (auto* slider = qobject_cast<CSliderButton*>(button))
            {
                // The slider's record: width, style, minimum, maximum, position.
                WriteInt(out, sliderKind);
                WriteInt(out, id);
                for (int32_t value :
                     {int32_t(slider->WidthOn(bar)), slider->Style(), int32_t(slider->Minimum()),
                      int32_t(slider->Maximum()), int32_t(slider->Value())})
                    WriteInt(out, value);
            }
            else if (qobject_cast<QWidgetAction*>(button))
            {
                WriteInt(out, comboKind);
                WriteInt(out, id);
            }
            else
            {
                // Three integers, 12 bytes, against two for a separator or combo box and seven for
                // a slider. The reader tells the lengths apart by the kind alone.
                WriteInt(out, commandKind);
                WriteInt(out, id);
                WriteInt(out, ButtonImage(button));
            }
        }
    }
    WriteInt(out, OptionBits(m_options));
    const auto keys = m_commands.ChangedKeys();
    WriteInt(out, int32_t(keys.size()));
    for (const auto& [id, sequences] : keys)
    {
        WriteInt(out, id);
        // The count must equal the number of texts the loop writes: for ten sequences both stop at
        // 8.
        WriteInt(out, int32_t(std::min<qsizetype>(sequences.size(), kMaxKeys)));
        for (qsizetype i = 0; i < sequences.size() && i < kMaxKeys; ++i)
            WriteText(out, sequences[i].toString(QKeySequence::PortableText));
    }
    return out;
}

// Returns false for any bad record and leaves bars, options and keys as they were. On success the
// user bars are replaced, while a program bar the state doesn't name keeps its buttons, apart from
// combo boxes placed elsewhere.
bool CToolbarCustomizer::RestoreState(const QByteArray& bytes)
{
    // Everything is read and checked before anything changes.
    CReader in(bytes);
    int32_t magic = 0, version = 0, barCount = 0;
    if (!in.Int(magic) || uint32_t(magic) != kStateMagic || !in.Int(version) ||
        version != int32_t(kStateVersion) || !in.Count(barCount, kMaxBars))
        return false;
    SStoredState state;
    std::set<QString> names, titles;
    // One set for the whole state, because a combo box can stand on just one bar. The slider set
    // further down is made anew for each bar.
    std::set<int32_t> combos;
    for (int32_t b = 0; b < barCount; ++b)
    {
        SStoredBar bar;
        int32_t user = 0, buttonCount = 0;
        if (!in.Text(bar.name) || !in.Text(bar.title) || !in.Int(user) || (user != 0 && user != 1) ||
            !in.Count(buttonCount, kMaxButtons))
            return false;
        bar.user = user == 1;
        if (bar.name.isEmpty() || !names.insert(bar.name).second)
            return false;
        QToolBar* existing = FindBar(bar.name);
        // A user bar may reuse the name of a present user bar, as that one is deleted before the
        // new one is made, but not a program bar's, and its title must be unique within the state.
        // A bar not marked as the user's must name a program bar.
        if (bar.user ? (existing && !IsUserBar(existing)) || bar.title.trimmed().isEmpty() ||
                           !titles.insert(bar.title.trimmed().toLower()).second
                     : !existing || IsUserBar(existing))
            return false;
        std::set<int32_t> sliders;
        for (int32_t i = 0; i < buttonCount; ++i)
        {
            SStoredButton button;
            if (!in.Int(button.kind) || !in.Int(button.id))
                return false;
            switch (button.kind)
            {
            case separatorKind:
                break;
            case commandKind:
                // Ids of sliders and combo boxes are refused here, as they have their own kinds.
                // An image index above the installed strip passes, because SetButtonImage turns it
                // into the default.
                if (!in.Int(button.image) || !m_commands.Has(button.id) || SpecialAction(button.id) ||
                    button.image < kTextOnly)
                    return false;
                break;
            case sliderKind:
                // The reads run left to right before the checks, in the order SaveState wrote
                // them. A range of 0 to 100 with a value of 101 is refused, as is a slider listed
                // twice on one bar.
                if (!in.Int(button.width) || !in.Int(button.style) || !in.Int(button.minimum) ||
                    !in.Int(button.maximum) || !in.Int(button.value) ||
                    !qobject_cast<CSliderButton*>(SpecialAction(button.id)) ||
                    button.width < CSliderButton::kMinimumWidth ||
                    button.width > CSliderButton::kMaximumWidth || button.minimum > button.maximum ||
                    button.minimum < -kMaxSliderRange || button.maximum > kMaxSliderRange ||
                    button.value < button.minimum || button.value > button.maximum ||
                    !sliders.insert(button.id).second)
                    return false;
                break;
            case comboKind:
                if (!SpecialAction(button.id) || qobject_cast<CSliderButton*>(SpecialAction(button.id)) ||
                    !combos.insert(button.id).second)
                    return false;
                break;
            default:
                return false;
            }
            bar.buttons.push_back(button);
        }
        state.bars.push_back(std::move(bar));
    }
    // Only program bars are compared, since the present user bars are gone by the time the titles
    // are used.
    for (const SStoredBar& bar : state.bars)
        if (bar.user)
            for (QToolBar* program : Bars())
                if (!IsUserBar(program) &&
                    program->windowTitle().compare(bar.title.trimmed(), Qt::CaseInsensitive) == 0)
                    return false;
    int32_t keyCount = 0;
    // Only the three lowest bits may be set, so 7 passes and 8 is refused. A new option needs a
    // wider mask here.
    if (!in.Int(state.options) || (state.options & ~7) != 0 || !in.Count(keyCount, kMaxKeyedCommands))
        return false;
    for (int32_t k = 0; k < keyCount; ++k)
    {
        int32_t id = 0, count = 0;
        if (!in.Int(id) || !m_commands.Has(id) || !in.Count(count, kMaxKeys))
            return false;
        // May stay empty: a stored count of 0 gives the command an empty key list.
        QList<QKeySequence> keys;
        for (int32_t i = 0; i < count; ++i)
        {
            QString text;
            if (!in.Text(text))
                return false;
            QKeySequence key(text, QKeySequence::PortableText);
            // Text that Qt can't read as a key gives an empty sequence, and that voids the whole
            // state.
            if (key.isEmpty())
                return false;
            keys.append(key);
        }
        state.keys.emplace_back(id, keys);
    }
    if (!in.AtEnd())
        return false;

    // Apply.
    while (!m_userBars.empty())
        DeleteUserBar(m_userBars.back());
    for (const SStoredBar& stored : state.bars)
    {
        QToolBar* bar = stored.user ? nullptr : FindBar(stored.name);
        if (stored.user)
        {
            bar = NewUserBar(stored.title);
            if (!bar)
                continue;
            // Replaces the name NewUserBar made up, so the bar is found under its stored name at
            // the next restore.
            bar->setObjectName(stored.name);
        }
        else
            ClearBar(bar);
        // ClearBar took the customize button off a program bar, while a new user bar already has
        // one. It must be there before the buttons, which are placed in front of it.
        if (!CustomizeButton(bar))
            AppendCustomizeButton(bar);
        for (const SStoredButton& button : stored.buttons)
        {
            if (button.kind == separatorKind)
            {
                // The bar is the parent, which RemoveButton requires before it deletes a
                // separator.
                QAction* separator = new QAction(bar);
                separator->setSeparator(true);
                bar->insertAction(CustomizeButton(bar), separator);
                continue;
            }
            QAction* placed = InsertButton(bar, button.id, nullptr);
            if (auto* slider = qobject_cast<CSliderButton*>(placed))
            {
                slider->SetStyle(button.style);
                if (button.id == Cmd::zoomSlider)
                {
                    // Its steps are percentages of the window: the range is
                    // the program's own, whatever the profile says.
                    constexpr int range = CTolvaneToolBar::kZoomRange;
                    slider->SetRange(-range, range);
                    // The value is kept if it fits the program's range, otherwise the slider goes
                    // to 0, the middle. The stored minimum and maximum are not used for this
                    // slider.
                    slider->SetValue(std::abs(button.value) <= range ? button.value : 0);
                }
                else
                {
                    slider->SetRange(button.minimum, button.maximum);
                    slider->SetValue(button.value);
                }
                // The width belongs to the pair of slider and bar, so it can be set only once the
                // slider stands there.
                slider->SetWidthOn(bar, button.width);
            }
            else if (placed && button.kind == commandKind)
                SetButtonImage(placed, button.image);
        }
    }
    // Commands that the state doesn't list keep the keys they have now.
    for (const auto& [id, keys] : state.keys)
        m_commands.SetKeys(id, keys);
    SetOptions(OptionsOf(state.options));
    emit BarsChanged();
    return true;
}

void CToolbarCustomizer::Save() const
{
    // The state is binary and the profile holds text, so it is stored as Base64, which is plain
    // ASCII and survives the conversions.
    CProfileTable::SetText(EProfileValue::toolbarState, ToU16(QString::fromLatin1(SaveState().toBase64())));
}

bool CToolbarCustomizer::Restore()
{
    // With this option a wrong character gives an empty array instead of being skipped, so damaged
    // text ends as false here, as does an empty profile value.
    const QByteArray state =
        QByteArray::fromBase64(ToQString(CProfileTable::GetText(EProfileValue::toolbarState)).toLatin1(),
                               QByteArray::AbortOnBase64DecodingErrors);
    return !state.isEmpty() && RestoreState(state);
}
