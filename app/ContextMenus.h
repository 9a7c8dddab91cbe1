#pragma once

#include "framework/ContextMenu.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class CCommandTable;
class CPart;
class CTolvaneView;

// A part's context menu while the part appends its own items: each item
// runs the given function with its command id.
class CQtContextMenu : public CContextMenu
{
public:
    CQtContextMenu(QMenu& menu, std::function<void(int32_t)> choose);

    void AppendSeparator() override;
    void AppendItem(int32_t commandId, const std::u16string& text) override;

private:
    QMenu& m_menu;
    std::function<void(int32_t)> m_choose;
};

// The context menu resource built from the command table, so that its items
// are the menu bar's commands and enable as they do, with the part's own
// items (its companion parts) after them; null for an unknown menu.
std::unique_ptr<QMenu> BuildContextMenu(CCommandTable& table, int32_t menuId, CPart* part,
                                        CTolvaneView& view);

// Shows the menu at a device-pixel point of the view and runs the item
// chosen.
void RunContextMenu(CCommandTable& table, int32_t menuId, CPart* part, CTolvaneView& view,
                    QPoint devicePoint);
