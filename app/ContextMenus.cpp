/*
 * Builds a popup from the command table, lets the part append its own items through
 * CQtContextMenu, and runs it at a point of the view. Table commands run through their own
 * actions; appended items carry a command id back to the view.
 */
#include "app/ContextMenus.h"

#include "app/CommandTable.h"
#include "app/TolvaneView.h"
#include "framework/Part.h"

#include <QMenu>
#include <QPointer>

CQtContextMenu::CQtContextMenu(QMenu& menu, std::function<void(int32_t)> choose)
    : m_menu(menu), m_choose(std::move(choose))
{
}

void CQtContextMenu::AppendSeparator()
{
    m_menu.addSeparator();
}

void CQtContextMenu::AppendItem(int32_t commandId, const std::u16string& text)
{
    // The connection below copies m_choose, since BuildContextMenu's local CQtContextMenu is gone
    // before the menu runs.
    QAction* action = m_menu.addAction(QString::fromStdU16String(text));
    action->setData(commandId);
    // Not a command of the table: enabled wherever it is shown.
    QObject::connect(action, &QAction::triggered, &m_menu,
                     [choose = m_choose, commandId]
                     {
                         if (choose)
                             choose(commandId);
                     });
}

std::unique_ptr<QMenu> BuildContextMenu(CCommandTable& table, int32_t menuId, CPart* part, CTolvaneView& view)
{
    std::unique_ptr<QMenu> menu(table.BuildPopupMenu(menuId, &view));
    if (!menu)
        return nullptr;
    if (part)
    {
        QPointer<CTolvaneView> target(&view);
        CQtContextMenu items(*menu,
                             [target](int32_t commandId)
                             {
                                 if (target)
                                     target->OnCompanionCommand(commandId);
                             });
        part->CustomizeContextMenu(items);
    }
    return menu;
}

void RunContextMenu(CCommandTable& table, int32_t menuId, CPart* part, CTolvaneView& view, QPoint devicePoint)
{
    std::unique_ptr<QMenu> built = BuildContextMenu(table, menuId, part, view);
    if (!built)
        return;
    // The view owns the menu too: should the view go while the menu runs,
    // the menu goes with it.
    QPointer<QMenu> menu(built.release());
    // Qt places widgets in logical pixels: at a ratio of 1.5 the device point (300, 150) becomes
    // (200, 100).
    const qreal ratio = view.devicePixelRatioF();
    const QPointF local(devicePoint.x() / ratio, devicePoint.y() / ratio);
    menu->exec(view.mapToGlobal(local).toPoint());
    // Null when the view has already deleted the menu, and deleting null does nothing.
    delete menu.data();
}
