/*
 * Turns a look's command id into a Qt style and a palette and sets both for the whole application.
 * Apply has Resolve find the table row, creates the row's style and then sets the colours that
 * PaletteOf builds. Resolve also remembers the last id from lookBlue to lookAqua, so what an id
 * without a row of its own gives depends on earlier calls.
 */
#include "app/VisualLook.h"

#include "resources/CommandIds.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace
{

// A default QColor is invalid, which PaletteOf takes as a request for the style's own colours.
const QColor kNone;
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBlack(0x00, 0x00, 0x00);

// The first row is also what Resolve returns when no id matches, so its place matters.
const CVisualLook::SLook kLooks[] = {
    {Cmd::lookWindows2000, "Windows", QColor(0xd4d0c8), QColor(0xd4d0c8), kWhite, kBlack, QColor(0x0a246a),
     kWhite},
    {Cmd::lookOfficeXp, "Fusion", QColor(0xf7f6f3), QColor(0xf7f6f3), kWhite, kBlack, QColor(0xb6bdd2),
     kBlack},
    {Cmd::lookWindowsXp, "Windows", QColor(0xece9d8), QColor(0xece9d8), kWhite, kBlack, QColor(0x316ac5),
     kWhite},
    {Cmd::lookOffice2003, "Fusion", QColor(0xc3daf9), QColor(0xd8e6f8), kWhite, kBlack, QColor(0xffd28c),
     kBlack},
    {Cmd::lookVs2005, "Fusion", QColor(0xefedde), QColor(0xf5f4ea), kWhite, kBlack, QColor(0xc1d2ee), kBlack},
    {Cmd::lookVs2008, "Fusion", kNone, kNone, kNone, kNone, kNone, kNone},
    {Cmd::lookBlue, "Fusion", QColor(0xc5d9f1), QColor(0xdbe8f7), kWhite, kBlack, QColor(0xffd86b), kBlack},
    {Cmd::lookBlack, "Fusion", QColor(0x353535), QColor(0x454545), QColor(0x2a2a2a), QColor(0xf0f0f0),
     QColor(0xe9a341), kBlack},
    {Cmd::lookSilver, "Fusion", QColor(0xdfe3e8), QColor(0xeceff3), kWhite, kBlack, QColor(0xffd86b), kBlack},
    {Cmd::lookAqua, "Fusion", QColor(0xcde6e8), QColor(0xe0eff0), kWhite, kBlack, QColor(0xffd86b), kBlack},
    {Cmd::lookWindows7, "Fusion", QColor(0xf0f0f0), QColor(0xf0f0f0), kWhite, kBlack, QColor(0x3399ff),
     kWhite},
};

// The style the 2007 look shows when asked for without one.
int32_t g_current2007Style = Cmd::lookBlue;

QPalette PaletteOf(const CVisualLook::SLook& look, QStyle* style)
{
    // The window colour alone decides, so a row leaves out either all its colours or none.
    if (!look.window.isValid())
        return style->standardPalette();
    QPalette palette(look.button, look.window);
    palette.setColor(QPalette::Base, look.base);
    palette.setColor(QPalette::AlternateBase, look.window);
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::ButtonText, look.text);
    palette.setColor(QPalette::ToolTipBase, look.base);
    palette.setColor(QPalette::ToolTipText, look.text);
    palette.setColor(QPalette::Highlight, look.highlight);
    palette.setColor(QPalette::HighlightedText, look.highlightedText);
    // Qt's usual dark blue links would be hard to read on a dark base. The black look's base
    // 0x2a2a2a has lightness 42 and gets lighter links, while white has 255 and doesn't.
    if (look.base.lightness() < 128)
    {
        palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        palette.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    }
    const QColor disabled(0x8c, 0x8c, 0x8c);
    // The calls above set a role for enabled and disabled widgets alike, so the grey must come
    // after them or be overwritten.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

} // namespace

const CVisualLook::SLook& CVisualLook::Resolve(int32_t id)
{
    if (id >= Cmd::lookBlue && id <= Cmd::lookAqua)
        g_current2007Style = id;
    // Ids from lookOffice2007First to lookOffice2007Last name no style of their own, so they take
    // the remembered one, as unknown ids do. That is lookBlue at first, and lookSilver once
    // lookSilver has been resolved.
    bool known = id >= Cmd::lookWindows2000 && id <= Cmd::lookWindows7 &&
                 !(id >= Cmd::lookOffice2007First && id <= Cmd::lookOffice2007Last);
    int32_t wanted = known ? id : g_current2007Style;
    for (const SLook& look : kLooks)
        if (look.id == wanted)
            return look;
    return kLooks[0];
}

void CVisualLook::Apply(int32_t id)
{
    const SLook& look = Resolve(id);
    QStyle* style = QStyleFactory::create(QString::fromLatin1(look.style));
    // The factory returns null for a style it can't provide. If Fusion fails too, the current
    // style stays and just the palette changes.
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application takes ownership of the style, so it isn't deleted here.
    if (style)
        QApplication::setStyle(style);
    // The palette follows the style because the row without colours asks the style now in use for
    // its standard palette.
    QApplication::setPalette(PaletteOf(look, QApplication::style()));
}
