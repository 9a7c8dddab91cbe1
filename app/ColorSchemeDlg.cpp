/*
 * Shows a table of catalogue colours as a tree and lets the user recolour the current entry
 * together with the ticked ones. Each tree item keeps its catalogue index in Qt::UserRole, which
 * is the link back to m_colours. A colour from the colour button or the copy button is written
 * through SetItemColour, and AfterColouring then brings the tree, the buttons and the scheme combo
 * back in line. FillTree deletes and recreates the items, so ticks, the current item and item
 * pointers do not survive it.
 */
#include "app/ColorSchemeDlg.h"

#include "app/AppResources.h"
#include "app/ColourButton.h"
#include "app/InputDlg.h"
#include "framework/Catalogue.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace
{

// Catalogue indices start at 0, so -1 cannot be mistaken for a part.
constexpr int kGroupNode = -1;

// The outline is 15 wide and high because drawRect with a one-pixel pen covers one pixel more than
// its size, here pixels 0 to 15.
QIcon Swatch(int32_t colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(ColourRefToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// A null item counts as a group node, so callers can pass currentItem() unchecked and test one
// value.
int IndexOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : kGroupNode;
}

} // namespace

// m_saved is built from m_combo, m_setDefault and m_delete, so it must stay declared after them in
// the class: members are initialised in declaration order.
CColorSchemeDlg::CColorSchemeDlg(CModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_combo(new QComboBox(this)), m_tree(new QTreeWidget(this)),
      m_saveAs(new QPushButton(QStringLiteral("&Save as..."), this)),
      m_setDefault(new QPushButton(QStringLiteral("Set &as Default"), this)),
      m_delete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_group(new QCheckBox(QStringLiteral("&Group by Colour"), this)), m_button(new CColourButton(this)),
      m_copy(new QPushButton(QStringLiteral("&Copy Colour"), this)),
      m_saved(m_combo, m_setDefault, m_delete,
              {&CProfileTable::ListSchemes, &CProfileTable::GetSchemeName, &CProfileTable::DeleteScheme,
               EProfileValue::defaultScheme, Str::deleteSchemeQuestion})
{
    setWindowTitle(tr("Colour Scheme"));
    auto* schemeLabel = new QLabel(QStringLiteral("Colour Sc&heme"), this);
    schemeLabel->setBuddy(m_combo);
    auto* treeLabel = new QLabel(QStringLiteral("Cu&rrent Colours"), this);
    treeLabel->setBuddy(m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setMinimumSize(360, 320);
    auto* hint = new QLabel(
        QStringLiteral(
            "Hint: If you want to copy the colour of a part to several other parts, select the part "
            "to copy colour from and check all the parts you want to copy the selected colour to. "
            "Then push the Copy Colour button."),
        this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CColorSchemeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CColorSchemeDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(schemeLabel, 0, 0);
    layout->addWidget(m_combo, 1, 0);
    layout->addWidget(treeLabel, 2, 0);
    // The tree spans rows 3 to 8, beside the five controls in rows 3 to 7 of the second column.
    layout->addWidget(m_tree, 3, 0, 6, 1);
    layout->addWidget(m_saveAs, 1, 1);
    layout->addWidget(m_setDefault, 3, 1);
    layout->addWidget(m_delete, 4, 1);
    layout->addWidget(m_group, 5, 1);
    layout->addWidget(m_button, 6, 1);
    layout->addWidget(m_copy, 7, 1);
    layout->addWidget(hint, 9, 0, 1, 2);
    layout->addWidget(buttons, 10, 0, 1, 2);

    // activated reports only the user's own choice, so code that moves the combo's row does not
    // load a scheme over the edited colours.
    connect(m_combo, &QComboBox::activated, this, &CColorSchemeDlg::OnSchemeChosen);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CColorSchemeDlg::OnTreeSelection);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { OnDoubleClick(item); });
    connect(m_saveAs, &QPushButton::clicked, this, &CColorSchemeDlg::OnSaveAs);
    connect(m_setDefault, &QPushButton::clicked, this, &CColorSchemeDlg::OnSetDefault);
    connect(m_delete, &QPushButton::clicked, this, &CColorSchemeDlg::OnDelete);
    connect(m_group, &QCheckBox::clicked, this, &CColorSchemeDlg::FillTree);
    connect(m_copy, &QPushButton::clicked, this, &CColorSchemeDlg::OnCopyColour);
    connect(m_button, &CColourButton::ColourPicked, this,
            [this](int32_t colour, bool) { OnColourPicked(colour); });

    // The order matters: FillTree draws from m_colours, and the matching scheme can be picked only
    // once the combo has its rows and the colours are loaded.
    FillSchemeCombo();
    m_colours = m_model.GetColours();
    FillTree();
    SelectMatchingScheme();
}

void CColorSchemeDlg::FillSchemeCombo()
{
    m_saved.Fill(LoadQString(Str::predefinedScheme));
}

// Rebuilds the tree from m_colours in one of two shapes: a node for each distinct colour, or the
// catalogue's own order with details below their part.
void CColorSchemeDlg::FillTree()
{
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    if (m_group->isChecked())
    {
        std::map<int32_t, QTreeWidgetItem*> nodes;
        for (int i = 0; i < kCatalogueSize; ++i)
        {
            const int32_t colour = m_colours[size_t(i)];
            // The reference is into the map, so assigning node below also records it for later
            // parts. The map has already grown by then, which numbers groups from 1: colours A, B,
            // A give group 1 with indices 0 and 2, and group 2 with index 1.
            QTreeWidgetItem*& node = nodes[colour];
            if (!node)
            {
                node = new QTreeWidgetItem(m_tree);
                node->setText(0, LoadQString(Str::colourGroupName)
                                     .replace(QStringLiteral("%d"), QString::number(int(nodes.size()))));
                node->setIcon(0, Swatch(colour));
                node->setData(0, Qt::UserRole, kGroupNode);
                node->setCheckState(0, Qt::Unchecked);
            }
            auto* item = new QTreeWidgetItem(node);
            item->setText(0, ToQString(GetCatalogueText(i, 3)));
            item->setIcon(0, Swatch(colour));
            item->setData(0, Qt::UserRole, i);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    else
    {
        QTreeWidgetItem* lastPart = nullptr;
        for (int i = 0; i < kCatalogueSize; ++i)
        {
            QTreeWidgetItem* item = nullptr;
            // An entry that is not a part goes under the last part seen. The !lastPart test puts
            // the very first entry at the top level whatever it is, so the parent is never null.
            if (CModel::IsCataloguePart(i) || !lastPart)
                lastPart = item = new QTreeWidgetItem(m_tree);
            else
                item = new QTreeWidgetItem(lastPart);
            item->setText(0, ToQString(GetCatalogueText(i, 3)));
            item->setIcon(0, Swatch(m_colours[size_t(i)]));
            item->setData(0, Qt::UserRole, i);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    // With no current item, UpdateItemButtons disables the copy and colour buttons until the user
    // selects a part.
    m_tree->setCurrentItem(nullptr);
    m_tree->setUpdatesEnabled(true);
    UpdateItemButtons();
}

// Searches the whole tree, children included. In the grouped view an index of -1 finds the first
// group node.
QTreeWidgetItem* CColorSchemeDlg::ItemOf(int index) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (IndexOf(*it) == index)
            return *it;
    return nullptr;
}

// Only an item with a catalogue index has a colour to show or copy; for a group node or no item
// the button falls back to colour 0. SetColour emits nothing, so this cannot set off a
// recolouring.
void CColorSchemeDlg::UpdateItemButtons()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    const bool part = item && IndexOf(item) != kGroupNode;
    m_copy->setEnabled(part);
    m_button->setEnabled(part);
    m_button->SetColour(part ? m_colours[size_t(IndexOf(item))] : 0);
}

void CColorSchemeDlg::OnTreeSelection()
{
    UpdateItemButtons();
}

// Ignores null items and group nodes, which lets ApplyToChecked pass every ticked item, group
// headings included.
void CColorSchemeDlg::SetItemColour(QTreeWidgetItem* item, int32_t colour)
{
    const int index = IndexOf(item);
    if (index == kGroupNode || index < 0 || index >= kCatalogueSize)
        return;
    m_colours[size_t(index)] = colour;
    item->setIcon(0, Swatch(colour));
}

void CColorSchemeDlg::ApplyToChecked(int32_t colour)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            SetItemColour(*it, colour);
}

// In the grouped view a new colour can move a part to another group, so the tree is rebuilt and
// the ticks are lost. In the other view the icons are already right and the ticks stay.
void CColorSchemeDlg::AfterColouring()
{
    if (m_group->isChecked())
        FillTree();
    else
        UpdateItemButtons();
    SelectMatchingScheme();
}

// Recolours the current item even when it is not ticked, and the ticked ones as well.
void CColorSchemeDlg::OnColourPicked(int32_t colour)
{
    if (QTreeWidgetItem* item = m_tree->currentItem())
        SetItemColour(item, colour);
    ApplyToChecked(colour);
    AfterColouring();
}

void CColorSchemeDlg::OnCopyColour()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    const int index = IndexOf(item);
    if (!item || index == kGroupNode)
        return;
    // The colour is passed by value, so it stays the same even if the source item is ticked and
    // rewritten on the way.
    ApplyToChecked(m_colours[size_t(index)]);
    AfterColouring();
}

void CColorSchemeDlg::OnDoubleClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (IndexOf(item) != kGroupNode)
    {
        // The copy works from the tree's current item, not from the argument. In the grouped view
        // it also rebuilds the tree and deletes item, so nothing may use item after this call.
        OnCopyColour();
        return;
    }
    // A group heading passes its new state to its children; ticking its box alone does not.
    const Qt::CheckState state = item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setCheckState(0, state);
}

void CColorSchemeDlg::OnSchemeChosen(int row)
{
    if (const std::optional<int32_t> scheme = m_saved.Choose(row, m_schemeName))
    {
        FillSchemeColours(m_model, *scheme, m_colours);
        FillTree();
    }
}

// Compares against m_colours and not the model's table, so the combo follows edits that have not
// been applied yet.
void CColorSchemeDlg::SelectMatchingScheme()
{
    m_saved.SelectMatching(
        IsColourSchemeEqual(m_model, -2, m_colours),
        [this](int32_t n) { return IsColourSchemeEqual(m_model, n, m_colours); }, m_schemeName);
}

void CColorSchemeDlg::OnSaveAs()
{
    const QString title = LoadQString(Str::saveSchemeTitle);
    // The predefined scheme's title is not offered as a name to save under; the field starts empty
    // instead.
    const QString proposed = m_schemeName == LoadQString(Str::predefinedScheme) ? QString() : m_schemeName;
    const std::optional<QString> name = CInputDlg::Ask(this, title, title, proposed);
    if (!name)
        return;
    const std::u16string text = ToU16(*name);
    // A known name overwrites its scheme in place. A new one takes the count as its number: with
    // schemes 0 to 2 saved, it becomes 3.
    int32_t n = CProfileTable::FindScheme(text);
    if (n < 0)
        n = CProfileTable::CountSchemes();
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSchemesSection, n);
    profile->SetString(section, kNameValue, text);
    for (int i = 0; i < kCatalogueSize; ++i)
        profile->SetInt(section, GetCatalogueText(i, 5), m_colours[size_t(i)]);
    // The combo is refilled first, since a newly saved name has no row to select until then.
    FillSchemeCombo();
    SelectMatchingScheme();
}

void CColorSchemeDlg::OnSetDefault()
{
    m_saved.SetDefault();
}

// Deleting leaves m_colours alone; only the list and the selected row are worked out again.
void CColorSchemeDlg::OnDelete()
{
    if (!m_saved.DeleteSelected())
        return;
    FillSchemeCombo();
    SelectMatchingScheme();
}

void CColorSchemeDlg::accept()
{
    // The caller applies m_colours after taking its undo step: a table
    // replaced here would already be in that step's snapshot.
    QDialog::accept();
}
