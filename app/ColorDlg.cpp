/*
 * Lets the user recolour entries of the caller's colour map, one list row per usable key. Choosing
 * a row loads its colour from the map into m_colour, and picking a colour writes it straight back
 * under that row's key. The colour button is brought up to date only during painting, so both
 * paths end in update(). OK additionally records the scheme choice and the recent colour, while
 * Cancel leaves those alone but does not undo what was already written to the map.
 */
#include "app/ColorDlg.h"

#include "app/AppResources.h"
#include "app/ColourButton.h"
#include "framework/Catalogue.h"
#include "resources/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

// Shared by every instance of the dialog and written only by accept(); 0 until the first OK.
int32_t CColorDlg::s_lastColour = 0;

CColorDlg::CColorDlg(CModel& model, CColourMap& typeColours, QWidget* parent)
    : QDialog(parent), m_model(model), m_typeColours(typeColours), m_list(new QListWidget(this)),
      m_selectedOnly(new QRadioButton(QStringLiteral("&Apply to Selected Part(s)"), this)),
      m_allOfType(new QRadioButton(QStringLiteral("Apply to All &Parts as Selected Ones"), this)),
      m_setInSchemeBox(new QCheckBox(QStringLiteral("Set in &Current Scheme"), this)),
      m_button(new CColourButton(this))
{
    setWindowTitle(tr("Colour"));
    auto* itemLabel = new QLabel(QStringLiteral("&Select item"), this);
    itemLabel->setBuddy(m_list);
    m_list->setSortingEnabled(true);
    auto* colourLabel = new QLabel(QStringLiteral("Select Colou&r"), this);
    colourLabel->setBuddy(m_button);
    auto* group = new QButtonGroup(this);
    group->addButton(m_selectedOnly);
    group->addButton(m_allOfType);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CColorDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CColorDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(itemLabel, 0, 0);
    layout->addWidget(m_list, 1, 0, 5, 1);
    layout->addWidget(m_selectedOnly, 1, 1);
    layout->addWidget(m_allOfType, 2, 1);
    layout->addWidget(m_setInSchemeBox, 3, 1);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_button);
    colourRow->addStretch();
    layout->addLayout(colourRow, 4, 1);
    layout->addWidget(buttons, 6, 0, 1, 2);

    connect(m_list, &QListWidget::currentRowChanged, this, &CColorDlg::OnItemSelChange);
    // Switching between the radio buttons emits toggled from both, so each handler ignores the
    // signal that turns its own button off.
    connect(m_selectedOnly, &QRadioButton::toggled, this,
            [this](bool on)
            {
                if (on)
                    m_applyToSelected = 1;
            });
    connect(m_allOfType, &QRadioButton::toggled, this,
            [this](bool on)
            {
                if (on)
                    m_applyToSelected = 0;
            });
    connect(m_button, &CColourButton::ColourPicked, this,
            [this](int32_t colour, bool) { OnColourPicked(colour); });

    // Filled after the connections are made, so choosing row 0 already runs OnItemSelChange. With
    // an empty list m_colour keeps its initial -1.
    FillItemList();
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    OnItemSelChange();
    m_selectedOnly->setChecked(true);
    m_applyToSelected = 1;
    m_button->SetAutomatic(LoadQString(Str::recentColour), s_lastColour);
    std::list<int32_t> modelColours;
    CollectCustomColours(m_model, modelColours);
    m_button->SetDocumentColours(LoadQString(Str::modelColours), modelColours);
}

void CColorDlg::FillItemList()
{
    // Key -1 gets the multiple-selection label. A key below -1, or from kCatalogueSize up, gets no
    // row, so its map entry stays as the caller set it.
    for (const auto& [key, colour] : m_typeColours)
    {
        QString text;
        if (key == -1)
            text = LoadQString(Str::multipleSelection);
        else if (key >= 0 && key < kCatalogueSize)
            text = ToQString(GetCatalogueText(key, CModel::IsCataloguePart(key) ? 3 : 2));
        else
            continue;
        auto* item = new QListWidgetItem(text);
        // Sorting by text separates row numbers from map order, so the item carries its own key.
        item->setData(Qt::UserRole, key);
        m_list->addItem(item);
    }
}

// Returns -2 without a current item, because -1 is a real key here.
int32_t CColorDlg::CurrentKey() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -2;
}

void CColorDlg::OnItemSelChange()
{
    if (!m_list->currentItem())
        return;
    if (auto it = m_typeColours.find(CurrentKey()); it != m_typeColours.end())
        m_colour = it->second;
    update();
}

void CColorDlg::OnColourPicked(int32_t colour)
{
    m_colour = colour;
    // Without this check, operator[] would add an entry under -2 to the caller's map.
    if (m_list->currentItem())
        m_typeColours[CurrentKey()] = colour;
    update();
}

void CColorDlg::paintEvent(QPaintEvent* event)
{
    // Hands over the colour stored since the last paint, before the dialog is drawn.
    m_button->SetColour(m_colour);
    QDialog::paintEvent(event);
}

void CColorDlg::accept()
{
    s_lastColour = m_colour;
    m_setInScheme = m_setInSchemeBox->isChecked() ? 1 : 0;
    QDialog::accept();
}
