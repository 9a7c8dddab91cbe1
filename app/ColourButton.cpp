/*
 * Provides a tool button that shows one colour and drops down a panel of swatches, along with the
 * conversions between stored colours and QColor. A click on a swatch leaves the popup as Picked;
 * the button closes the menu, stores the colour and passes it on as ColourPicked. The "More..."
 * entry only emits MoreAsked, and the button then runs ChooseColour with its present colour. A
 * colour set from code through SetColour changes the icon without any signal.
 */
#include "app/ColourButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace
{

// The function-local static is created on first use, so a chooser can be set at any time. It
// starts empty, which ChooseColour takes as the cue to use Qt's dialog.
ColourChooser& Chooser()
{
    static ColourChooser chooser;
    return chooser;
}

// Without a colour the brush stays unset and only the grey outline is drawn on a transparent
// ground.
QIcon SwatchIcon(std::optional<int32_t> colour, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    if (colour)
        painter.setBrush(ColourRefToQColor(*colour));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

// The standard colours, eight a row.
constexpr int32_t kStandardColours[] = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, 0x000080, 0x0066FF,
    0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, 0x0000FF, 0x0099FF, 0x00CC99, 0x669933,
    0xCCCC33, 0xFF6633, 0x800080, 0x999999, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00,
    0x663399, 0xC0C0C0, 0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};
// The forty standard colours fill five rows. Swatch 11 lands in row 11 / 8 = 1, column 11 % 8 = 3.
constexpr int kColumns = 8;

} // namespace

// Red is in the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is
// ignored.
QColor ColourRefToQColor(int32_t colour)
{
    const auto c = uint32_t(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The reverse of ColourRefToQColor. Alpha is dropped, so the result lies between 0 and 0xFFFFFF.
int32_t QColorToColourRef(const QColor& colour)
{
    return int32_t(uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16);
}

std::optional<int32_t> ChooseColour(QWidget* parent, int32_t initial)
{
    if (Chooser())
        return Chooser()(parent, initial);
    const QColor chosen = QColorDialog::getColor(ColourRefToQColor(initial), parent);
    // An invalid colour is how QColorDialog reports a cancel.
    if (!chosen.isValid())
        return std::nullopt;
    return QColorToColourRef(chosen);
}

// Passing an empty function brings Qt's own dialog back.
void SetColourChooser(ColourChooser chooser)
{
    Chooser() = std::move(chooser);
}

// ---- popup ----

CColourPopup::CColourPopup(QWidget* parent)
    : QFrame(parent), m_automatic(new QToolButton(this)), m_documentLabel(new QLabel(this)),
      m_documentGrid(new QWidget(this)), m_documentLayout(new QGridLayout(m_documentGrid)),
      m_more(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_automatic->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_automatic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_automatic->setObjectName(QStringLiteral("automaticColour"));
    // Hidden until SetAutomatic supplies a label.
    m_automatic->hide();
    // m_automaticColour is read at the click, so a later SetAutomatic takes effect. With no colour
    // set, 0 is sent and the true flag is what tells the receiver that the automatic entry was
    // meant.
    connect(m_automatic, &QToolButton::clicked, this,
            [this] { emit Picked(m_automaticColour.value_or(0), true); });
    layout->addWidget(m_automatic);

    auto* standard = new QWidget(this);
    auto* grid = new QGridLayout(standard);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    for (int32_t colour : kStandardColours)
        m_standardSwatches.append(AddSwatch(grid, n++, colour));
    layout->addWidget(standard);

    layout->addWidget(m_documentLabel);
    m_documentLayout->setSpacing(2);
    m_documentLayout->setAlignment(Qt::AlignLeft);
    m_documentLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_documentGrid);
    m_documentLabel->hide();
    m_documentGrid->hide();

    m_more->setText(QStringLiteral("More..."));
    m_more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_more->setObjectName(QStringLiteral("moreColours"));
    connect(m_more, &QToolButton::clicked, this, [this] { emit MoreAsked(); });
    layout->addWidget(m_more);
}

// The grid must already belong to a widget, because the swatch takes that widget as its parent.
// The tooltip is in red-green-blue order, so 0x00336699 reads #996633.
QToolButton* CColourPopup::AddSwatch(QGridLayout* grid, int n, int32_t colour)
{
    auto* swatch = new QToolButton(grid->parentWidget());
    swatch->setAutoRaise(true);
    swatch->setIconSize(QSize(14, 14));
    swatch->setIcon(SwatchIcon(colour, QSize(14, 14)));
    swatch->setToolTip(ColourRefToQColor(colour).name());
    connect(swatch, &QToolButton::clicked, this, [this, colour] { emit Picked(colour, false); });
    grid->addWidget(swatch, n / kColumns, n % kColumns);
    return swatch;
}

// An empty label hides the entry; a label without a colour shows it with an empty outline.
void CColourPopup::SetAutomatic(const QString& label, std::optional<int32_t> colour)
{
    m_automaticColour = colour;
    m_automatic->setText(label);
    m_automatic->setIcon(SwatchIcon(colour, QSize(14, 14)));
    m_automatic->setVisible(!label.isEmpty());
}

void CColourPopup::SetDocumentColours(const QString& label, const std::list<int32_t>& colours)
{
    // Deleting a swatch also takes it out of the layout, so the new ones can fill the grid again
    // from cell 0.
    qDeleteAll(m_documentSwatches);
    m_documentSwatches.clear();
    int n = 0;
    for (int32_t colour : colours)
        m_documentSwatches.append(AddSwatch(m_documentLayout, n++, colour));
    m_documentLabel->setText(label);
    m_documentLabel->setVisible(!colours.empty());
    m_documentGrid->setVisible(!colours.empty());
}

// ---- button ----

CColourButton::CColourButton(QWidget* parent)
    : QToolButton(parent), m_popup(new CColourPopup(nullptr)), m_menu(new QMenu(this))
{
    // A menu drops down and takes the mouse as every other menu does.
    auto* action = new QWidgetAction(m_menu);
    // The action takes ownership of the popup, which was created without a parent for that reason.
    action->setDefaultWidget(m_popup);
    m_menu->addAction(action);
    // Slots run in the order they were connected, so the menu is closed before the handlers below
    // report a colour or open the modal chooser.
    connect(m_popup, &CColourPopup::Picked, m_menu, &QMenu::close);
    connect(m_popup, &CColourPopup::MoreAsked, m_menu, &QMenu::close);
    setIconSize(QSize(40, 14));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    connect(m_popup, &CColourPopup::Picked, this,
            [this](int32_t colour, bool automatic)
            {
                // The colour is stored before the signal, so a receiver that reads Colour() gets
                // the new one. The signal goes out even when the same colour is picked again.
                SetColour(colour);
                emit ColourPicked(colour, automatic);
            });
    connect(m_popup, &CColourPopup::MoreAsked, this,
            [this]
            {
                // The chooser's parent is the window, as the menu is closed by now. A cancel
                // changes nothing and emits nothing.
                if (const std::optional<int32_t> chosen = ChooseColour(window(), m_colour))
                {
                    SetColour(*chosen);
                    emit ColourPicked(*chosen, false);
                }
            });
    // Draws the first icon directly: m_colour starts at 0, and SetColour(0) would return early
    // without drawing. The icon size must be set before this.
    UpdateIcon();
}

void CColourButton::SetColour(int32_t colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    UpdateIcon();
}

void CColourButton::UpdateIcon()
{
    setIcon(SwatchIcon(m_colour, iconSize()));
}

// showMenu does not return until the menu has closed.
void CColourButton::ShowPopup()
{
    showMenu();
}
