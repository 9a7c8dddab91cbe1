#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Menu resources as data: a flat list in which a popup item opens a sub-menu
// that runs to its matching end item. Texts carry their mnemonic (&) and,
// after a tab, the key shown for the command.
enum class MenuItemKind : uint8_t
{
    command,
    separator,
    popup,
    end,
    windowList, // the open document windows, listed when the menu opens
};

struct SMenuItem
{
    MenuItemKind kind;
    int32_t command; // command items only
    std::u16string_view text;
};

// The items of a menu resource (MenuId); empty for an unknown id. The top
// level of the document and main-frame menus is the menu bar; a context menu
// resource holds one popup whose items are the menu.
std::span<const SMenuItem> GetMenu(int32_t menuId);

// The menu resources that exist, for walking them all.
std::span<const int32_t> GetMenuIds();

// The text of a menu item without its tab and key part.
std::u16string_view MenuTextWithoutKey(std::u16string_view text);
