#pragma once

#include "resources/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;

// One command: what it does and when it may. Its text, keys, image and
// prompt come from the resources under the same id.
struct SCommand
{
    int32_t id = 0;
    std::function<void()> handler; // none: not built yet, and the command stays disabled
    std::function<bool()> enabler; // none: enabled whenever it has a handler
    std::function<bool()> checker; // none: no check mark
    std::function<QString()> text; // a text that changes (recent files); empty hides the item
    int radioGroup = 0;            // commands of one group show radio marks
};

// Every command of the program, each with one QAction from which the menus,
// toolbars and context menus are built. Enabling is asked when a menu opens
// and, for toolbars, at idle. A command with keys also gets a hidden key
// action that always takes its keys and asks the enabler when they come, so
// that a key of a disabled command never reaches the view as a camera key.
class CCommandTable : public QObject
{
    Q_OBJECT
public:
    // The key actions are added to keyOwner, whose window they serve.
    explicit CCommandTable(QWidget* keyOwner);
    ~CCommandTable() override;

    void Add(SCommand command);
    bool Has(int32_t id) const { return m_commands.count(id) != 0; }
    std::vector<int32_t> Ids() const;
    // Commands in the table whose behaviour is not built yet.
    std::vector<int32_t> UnbuiltIds() const;

    QAction* Action(int32_t id) const;
    QAction* KeyAction(int32_t id) const;
    QList<QKeySequence> Keys(int32_t id) const;
    // Gives the command these keys, taking them from any command that had
    // them; the menus show the first one.
    void SetKeys(int32_t id, const QList<QKeySequence>& keys);
    // The commands whose keys differ from the resources', with their keys.
    std::vector<std::pair<int32_t, QList<QKeySequence>>> ChangedKeys() const;
    void ResetKeys();
    bool IsEnabled(int32_t id) const;
    // Runs the command when it is enabled now.
    void Trigger(int32_t id);

    // Sets enabled, check and text of an action built from a command.
    void Update(QAction* action) const;
    void UpdateMenu(QMenu* menu) const;
    void UpdateToolBar(QToolBar* bar) const;

    // The top-level popups of a menu-bar resource, in order.
    std::vector<QMenu*> BuildMenuBar(int32_t menuId, QWidget* parent);
    // The one popup of a context-menu resource.
    QMenu* BuildPopupMenu(int32_t menuId, QWidget* parent);
    // Fills a toolbar from its resource; special(id) supplies the slider and
    // combo buttons that stand in a toolbar in place of plain buttons.
    void BuildToolBar(int32_t toolbarId, QToolBar* bar, const std::function<QAction*(int32_t)>& special);
    // A toolbar button of its own for the command, which runs it: each
    // button can have its own image and follows the command's enabling.
    // Null for an unknown command.
    QAction* NewButton(int32_t id, QObject* parent);

    // Called when a menu with a window-list item opens: fills the list after
    // the anchor action.
    void SetWindowListFiller(std::function<void(QMenu*, QAction*)> filler)
    {
        m_windowListFiller = std::move(filler);
    }

    // The command's resource text for menus, with its key after a tab.
    static QString ResourceText(int32_t id);
    static QList<QKeySequence> ResourceKeys(int32_t id);

signals:
    void Triggered(int32_t id);
    void KeysChanged();

private:
    struct SEntry
    {
        SCommand command;
        QAction* action = nullptr;
        QAction* keyAction = nullptr;
    };

    const SEntry* Find(int32_t id) const;
    QAction* NewKeyAction(int32_t id, const QList<QKeySequence>& keys);
    void ShowFirstKey(SEntry& entry);
    void AddMenuItems(QMenu* menu, std::span<const SMenuItem> items, size_t& index);
    QAction* MenuAction(QMenu* menu, const SMenuItem& item);

    QWidget* m_keyOwner;
    std::map<int32_t, SEntry> m_commands;
    std::map<int, QActionGroup*> m_radioGroups;
    std::function<void(QMenu*, QAction*)> m_windowListFiller;
};
