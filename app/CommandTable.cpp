/*
 * Turns the menu, toolbar and accelerator resources into Qt actions that run registered command
 * handlers. Add creates a visible action for a command id and, where the command has keys, a
 * second action that holds only the shortcuts. Menu items, tool buttons and keys lead to Trigger,
 * which runs the handler if IsEnabled allows it. State is fetched on demand: Update asks the
 * command's callbacks for its text, enabled state and check mark, for example when a menu opens.
 * Commands have to be added before menus and toolbars are built, because an id without an entry
 * becomes a dead menu item or is left off the bar.
 */
#include "app/CommandTable.h"

#include "app/AppResources.h"
#include "resources/Accelerators.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

namespace
{

constexpr int32_t kFirstCommandId = 0x8000;

// Commands that also take the desktop's usual keys for them.
std::optional<QKeySequence::StandardKey> StandardKeyOf(int32_t id)
{
    switch (id)
    {
    case Cmd::fileNew:
        return QKeySequence::New;
    case Cmd::fileOpen:
        return QKeySequence::Open;
    case Cmd::fileSave:
        return QKeySequence::Save;
    case Cmd::filePrint:
        return QKeySequence::Print;
    case Cmd::editUndo:
        return QKeySequence::Undo;
    case Cmd::editRedo:
        return QKeySequence::Redo;
    case Cmd::editCut:
        return QKeySequence::Cut;
    case Cmd::editCopy:
        return QKeySequence::Copy;
    case Cmd::editPaste:
        return QKeySequence::Paste;
    case Cmd::deletePart:
        return QKeySequence::Delete;
    // Other commands have just the keys of the accelerator table.
    default:
        return std::nullopt;
    }
}

// The first text the menu resources give a command: the document menu's,
// then the main frame's, then the context menus'.
std::u16string_view FirstMenuText(int32_t id)
{
    for (int32_t menuId : GetMenuIds())
        for (const SMenuItem& item : GetMenu(menuId))
            if (item.kind == MenuItemKind::command && item.command == id)
                return item.text;
    return {};
}

// "&Open\tCtrl+O" becomes "&Open"; a text without a tab comes back unchanged.
QString StripKey(const QString& text)
{
    qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

} // namespace

// The key owner is also the QObject parent, so the table and the actions it owns go when that
// widget does.
CCommandTable::CCommandTable(QWidget* keyOwner) : QObject(keyOwner), m_keyOwner(keyOwner) {}

CCommandTable::~CCommandTable() = default;

// The key written in the menu resource is dropped and the first real key is put in its place, so
// the text shows a key that works. A command found in no menu takes its name from its prompt
// string.
QString CCommandTable::ResourceText(int32_t id)
{
    QString text = StripKey(ToQString(FirstMenuText(id)));
    if (text.isEmpty())
        text = ToQString(PromptTooltipText(LoadString(id)));
    QList<QKeySequence> keys = ResourceKeys(id);
    if (!keys.isEmpty())
        text += QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText);
    return text;
}

// The order counts: the first key is the one shown in menus, so accelerator keys come before the
// desktop's standard ones. A standard key already in the list is not added twice.
QList<QKeySequence> CCommandTable::ResourceKeys(int32_t id)
{
    QList<QKeySequence> keys;
    for (const SAccelerator& accelerator : GetAccelerators())
        if (accelerator.command == id)
            keys.append(QKeySequence(ToQString(accelerator.key), QKeySequence::PortableText));
    if (auto standard = StandardKeyOf(id))
        for (const QKeySequence& key : QKeySequence::keyBindings(*standard))
            if (!keys.contains(key))
                keys.append(key);
    return keys;
}

void CCommandTable::Add(SCommand command)
{
    // Kept apart because command is moved from below.
    const int32_t id = command.id;
    SEntry& entry = m_commands[id];
    delete entry.action;
    delete entry.keyAction;
    entry.command = std::move(command);

    auto* action = new QAction(ResourceText(id), this);
    action->setData(id);
    action->setIcon(CommandIcon(id));
    // Below the command range the string table holds other texts under the
    // same numbers (menu texts, menu names): those commands have no prompt.
    std::u16string_view prompt = id >= kFirstCommandId ? LoadString(id) : std::u16string_view();
    action->setStatusTip(ToQString(PromptStatusText(prompt)));
    QString tip = ToQString(PromptTooltipText(prompt));
    // Without a prompt the tooltip falls back to the menu text without key and mnemonic:
    // "&Open\tCtrl+O" gives "Open".
    action->setToolTip(tip.isEmpty() ? StripKey(action->text()).remove(QLatin1Char('&')) : tip);
    // Keeps Qt on macOS from moving the action to the application menu because of its text.
    action->setMenuRole(QAction::NoRole);
    if (entry.command.checker)
        action->setCheckable(true);
    if (entry.command.radioGroup != 0)
    {
        QActionGroup*& group = m_radioGroups[entry.command.radioGroup];
        if (!group)
        {
            group = new QActionGroup(this);
            // ExclusiveOptional allows a group in which nothing is checked, as happens when no
            // member's checker returns true.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        action->setCheckable(true);
        group->addAction(action);
    }
    // Qt has already flipped a checkable action when triggered arrives, so Update sets the mark
    // again from what the checker says after the handler has run.
    connect(action, &QAction::triggered, this,
            [this, id, action]
            {
                Trigger(id);
                Update(action);
            });
    entry.action = action;

    QList<QKeySequence> keys = ResourceKeys(id);
    if (!keys.isEmpty())
        entry.keyAction = NewKeyAction(id, keys);
}

// The shortcuts sit on an action apart from the visible one, whose enabled state is only as fresh
// as its last Update. A key press thus reaches Trigger, which asks the enabler at that moment.
// Without a key owner there is no key action, and callers must accept null.
QAction* CCommandTable::NewKeyAction(int32_t id, const QList<QKeySequence>& keys)
{
    if (!m_keyOwner)
        return nullptr;
    auto* keyAction = new QAction(this);
    keyAction->setData(id);
    keyAction->setShortcuts(keys);
    keyAction->setShortcutContext(Qt::WindowShortcut);
    keyAction->setAutoRepeat(true);
    connect(keyAction, &QAction::triggered, this, [this, id] { Trigger(id); });
    // A window shortcut works only if its action has been added to a widget of that window.
    m_keyOwner->addAction(keyAction);
    return keyAction;
}

// Gives the command exactly these keys, after taking them from whatever else holds them; an empty
// list leaves it without keys. An unknown id is ignored and no signal is sent.
void CCommandTable::SetKeys(int32_t id, const QList<QKeySequence>& keys)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return;
    for (auto& [otherId, other] : m_commands)
    {
        if (otherId == id || !other.keyAction)
            continue;
        QList<QKeySequence> kept = other.keyAction->shortcuts();
        // Only the clashing keys go: a command with Ctrl+D and F4 that loses Ctrl+D keeps F4, and
        // its menu text then shows F4.
        if (kept.removeIf([&keys](const QKeySequence& key) { return keys.contains(key); }) > 0)
        {
            other.keyAction->setShortcuts(kept);
            ShowFirstKey(other);
        }
    }
    // Any other action of the window that holds one of the keys gives it up
    // too: one key, one action, or Qt fires neither.
    if (m_keyOwner)
        for (QAction* other : m_keyOwner->findChildren<QAction*>())
        {
            // The table's own actions were dealt with in the loop above.
            if (other->parent() == this)
                continue;
            QList<QKeySequence> kept = other->shortcuts();
            if (kept.removeIf([&keys](const QKeySequence& key) { return keys.contains(key); }) > 0)
                other->setShortcuts(kept);
        }
    SEntry& entry = it->second;
    if (!entry.keyAction)
        entry.keyAction = NewKeyAction(id, keys);
    else
        entry.keyAction->setShortcuts(keys);
    ShowFirstKey(entry);
    emit KeysChanged();
}

// Rewrites the part after the tab: "Cu&t\tCtrl+X" becomes "Cu&t\tF2", or just "Cu&t" when no key
// is left. Commands with a text callback are skipped, since Update replaces their whole text.
void CCommandTable::ShowFirstKey(SEntry& entry)
{
    if (!entry.action || entry.command.text)
        return;
    QString text = StripKey(entry.action->text());
    const QList<QKeySequence> keys = entry.keyAction ? entry.keyAction->shortcuts() : QList<QKeySequence>();
    if (!keys.isEmpty())
        text += QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText);
    entry.action->setText(text);
}

// Lists only commands whose keys differ from the resources. One that has lost all its keys appears
// with an empty list, so the removal is reported too. The lists are compared in order, so the same
// keys in another order count as a change.
std::vector<std::pair<int32_t, QList<QKeySequence>>> CCommandTable::ChangedKeys() const
{
    std::vector<std::pair<int32_t, QList<QKeySequence>>> changed;
    for (const auto& [id, entry] : m_commands)
    {
        QList<QKeySequence> keys = Keys(id);
        if (keys != ResourceKeys(id))
            changed.emplace_back(id, keys);
    }
    return changed;
}

void CCommandTable::ResetKeys()
{
    for (auto& [id, entry] : m_commands)
    {
        if (entry.keyAction)
            entry.keyAction->setShortcuts(ResourceKeys(id));
        else if (!ResourceKeys(id).isEmpty())
            entry.keyAction = NewKeyAction(id, ResourceKeys(id));
        ShowFirstKey(entry);
    }
    emit KeysChanged();
}

std::vector<int32_t> CCommandTable::Ids() const
{
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : m_commands)
        ids.push_back(id);
    return ids;
}

// A command without a handler is never enabled, so it stays grey wherever it is shown.
std::vector<int32_t> CCommandTable::UnbuiltIds() const
{
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : m_commands)
        if (!entry.command.handler)
            ids.push_back(id);
    return ids;
}

const CCommandTable::SEntry* CCommandTable::Find(int32_t id) const
{
    auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : &it->second;
}

QAction* CCommandTable::Action(int32_t id) const
{
    const SEntry* entry = Find(id);
    return entry ? entry->action : nullptr;
}

QAction* CCommandTable::KeyAction(int32_t id) const
{
    const SEntry* entry = Find(id);
    return entry ? entry->keyAction : nullptr;
}

QList<QKeySequence> CCommandTable::Keys(int32_t id) const
{
    QAction* keyAction = KeyAction(id);
    return keyAction ? keyAction->shortcuts() : QList<QKeySequence>();
}

// A missing enabler means the command is available at any time; a missing handler or an unknown id
// means it is not.
bool CCommandTable::IsEnabled(int32_t id) const
{
    const SEntry* entry = Find(id);
    return entry && entry->command.handler && (!entry->command.enabler || entry->command.enabler());
}

// The enabler is asked again here, because the action that was clicked may show an older state.
// Triggered is emitted only when the handler has run, and after it.
void CCommandTable::Trigger(int32_t id)
{
    if (!IsEnabled(id))
        return;
    // Copied: a handler may replace the table's entries (or close the window).
    std::function<void()> handler = Find(id)->command.handler;
    handler();
    emit Triggered(id);
}

void CCommandTable::Update(QAction* action) const
{
    bool ok = false;
    // Separators and actions from elsewhere carry no command id; they fail here and are left as
    // they are.
    int32_t id = action->data().toInt(&ok);
    const SEntry* entry = ok ? Find(id) : nullptr;
    if (!entry)
        return;
    const SCommand& command = entry->command;
    if (command.text)
    {
        QString text = command.text();
        // An empty text hides the item and keeps its last wording until the callback returns
        // something again.
        action->setVisible(!text.isEmpty());
        if (!text.isEmpty())
            action->setText(text);
    }
    action->setEnabled(IsEnabled(id));
    // setChecked emits toggled but not triggered, so refreshing the mark does not run the command.
    // A checkable action without a checker is cleared.
    if (action->isCheckable())
        action->setChecked(command.checker && command.checker());
}

void CCommandTable::UpdateMenu(QMenu* menu) const
{
    // Items that open a submenu are passed over; each submenu refreshes itself when it is about to
    // show.
    for (QAction* action : menu->actions())
        if (!action->menu())
            Update(action);
}

void CCommandTable::UpdateToolBar(QToolBar* bar) const
{
    for (QAction* action : bar->actions())
    {
        Update(action);
        // The command's own action too, as when it stood on the bar itself.
        bool ok = false;
        if (QAction* primary = Action(action->data().toInt(&ok)); ok && primary && primary != action)
            Update(primary);
    }
}

// Picks one of three results: a grey item for an unknown command, the command's own action where
// the texts agree, or a proxy where they differ.
QAction* CCommandTable::MenuAction(QMenu* menu, const SMenuItem& item)
{
    QAction* primary = Action(item.command);
    if (!primary)
    {
        // A resource item without a command: shown, never enabled.
        QAction* missing = menu->addAction(ToQString(MenuTextWithoutKey(item.text)));
        missing->setEnabled(false);
        return missing;
    }
    // Keys are left out of the comparison. An action "&Copy\tCtrl+C" serves the item "&Copy",
    // while "C&opy" needs a proxy.
    if (StripKey(primary->text()) == ToQString(MenuTextWithoutKey(item.text)))
    {
        menu->addAction(primary);
        return primary;
    }
    // Context menus give some commands other mnemonics: an item of its own
    // that runs the same command.
    const int32_t id = item.command;
    // The menu owns the proxy and deletes it with itself. Its enabled state and check mark are
    // filled in by UpdateMenu when the menu opens.
    auto* proxy = new QAction(primary->icon(), ToQString(MenuTextWithoutKey(item.text)), menu);
    proxy->setData(id);
    proxy->setStatusTip(primary->statusTip());
    proxy->setCheckable(primary->isCheckable());
    connect(proxy, &QAction::triggered, this,
            [this, id, proxy]
            {
                Trigger(id);
                Update(proxy);
            });
    menu->addAction(proxy);
    return proxy;
}

// Walks a flat list in which a popup's items follow it up to an end mark. index is shared by
// reference between the levels: for popup, command, end, command the inner call reads items 1 and
// 2 and returns, and the outer one goes on with item 3.
void CCommandTable::AddMenuItems(QMenu* menu, std::span<const SMenuItem> items, size_t& index)
{
    while (index < items.size())
    {
        const SMenuItem& item = items[index++];
        switch (item.kind)
        {
        case MenuItemKind::end:
            return;
        case MenuItemKind::separator:
            menu->addSeparator();
            break;
        case MenuItemKind::popup:
        {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateMenu(sub); });
            AddMenuItems(sub, items, index);
            break;
        }
        case MenuItemKind::command:
            if (item.command == Cmd::fileRecentFirst)
            {
                // The recent-file list: one item per entry, the first one
                // standing grayed for the list while it is empty.
                for (int32_t id = Cmd::fileRecentFirst; id <= Cmd::fileRecentLast; ++id)
                    if (QAction* action = Action(id))
                        menu->addAction(action);
            }
            else
                MenuAction(menu, item);
            break;
        case MenuItemKind::windowList:
        {
            // The separator marks where the window list belongs. The filler is looked up each time
            // the menu opens, so it may be set after the menu is built. UpdateMenu was connected
            // earlier and therefore runs first.
            QAction* anchor = menu->addSeparator();
            anchor->setObjectName(QStringLiteral("windowListAnchor"));
            connect(menu, &QMenu::aboutToShow, this,
                    [this, menu, anchor]
                    {
                        if (m_windowListFiller)
                            m_windowListFiller(menu, anchor);
                    });
            break;
        }
        }
    }
}

// Returns the menus in resource order and leaves it to the caller to put them on a bar.
// AddMenuItems moves index past each popup's end mark, so this loop sees only top-level items and
// skips those that are not popups.
std::vector<QMenu*> CCommandTable::BuildMenuBar(int32_t menuId, QWidget* parent)
{
    std::vector<QMenu*> menus;
    std::span<const SMenuItem> items = GetMenu(menuId);
    size_t index = 0;
    while (index < items.size())
    {
        const SMenuItem& item = items[index++];
        if (item.kind != MenuItemKind::popup)
            continue;
        auto* menu = new QMenu(ToQString(item.text), parent);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
        AddMenuItems(menu, items, index);
        menus.push_back(menu);
    }
    return menus;
}

QMenu* CCommandTable::BuildPopupMenu(int32_t menuId, QWidget* parent)
{
    std::span<const SMenuItem> items = GetMenu(menuId);
    // The resource must start with a popup that wraps all the items; otherwise there is no menu
    // and the caller gets null.
    if (items.empty() || items[0].kind != MenuItemKind::popup)
        return nullptr;
    auto* menu = new QMenu(ToQString(items[0].text), parent);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    // Starts behind the wrapping popup, which is already the menu itself.
    size_t index = 1;
    AddMenuItems(menu, items, index);
    return menu;
}

void CCommandTable::BuildToolBar(int32_t toolbarId, QToolBar* bar,
                                 const std::function<QAction*(int32_t)>& special)
{
    for (int32_t id : GetToolbar(toolbarId))
    {
        // An id of 0 stands for a separator. For other ids the special callback, if given, is
        // asked first, so a caller can supply its own action; ids with neither an own action nor a
        // command are left out.
        if (id == 0)
            bar->addSeparator();
        else if (QAction* own = special ? special(id) : nullptr)
            bar->addAction(own);
        else if (QAction* button = NewButton(id, bar))
            bar->addAction(button);
    }
}

// Makes a separate action for the bar, with the key taken off its text. It copies the look of the
// command's action once, and later changes of state reach it through Update. Returns null for an
// unknown id.
QAction* CCommandTable::NewButton(int32_t id, QObject* parent)
{
    QAction* primary = Action(id);
    if (!primary)
        return nullptr;
    auto* button = new QAction(primary->icon(), StripKey(primary->text()), parent);
    button->setData(id);
    button->setIconText(primary->toolTip());
    button->setToolTip(primary->toolTip());
    button->setStatusTip(primary->statusTip());
    button->setCheckable(primary->isCheckable());
    button->setEnabled(IsEnabled(id));
    connect(button, &QAction::triggered, this,
            [this, id, button]
            {
                Trigger(id);
                Update(button);
            });
    return button;
}
