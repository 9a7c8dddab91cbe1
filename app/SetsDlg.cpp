/*
 * Edits a table of owned parts, m_quantities, through a checkable list and a combo of saved sets.
 * Choosing a set loads the table and then the ticks; ticking goes the other way, from the list
 * into the table, and then looks for a saved set that equals the result. Code that sets ticks
 * itself blocks the list's signals or raises m_checking, so that such changes are not taken for
 * the user's. accept copies the table into the model.
 */
#include "app/SetsDlg.h"

#include "app/AppResources.h"
#include "app/BarFlags.h"
#include "app/InputDlg.h"
#include "framework/Catalogue.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

// m_saved is declared after the combo and the buttons, so their pointers are already set when it
// is built from them. Moving it ahead of them in the class would hand it uninitialised pointers.
CSetsDlg::CSetsDlg(CModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_combo(new QComboBox(this)), m_list(new QListWidget(this)),
      m_saveAs(new QPushButton(QStringLiteral("&Save as..."), this)),
      m_setDefault(new QPushButton(QStringLiteral("Set &as Default"), this)),
      m_delete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_uncheckAll(new QPushButton(QStringLiteral("&Uncheck All"), this)),
      m_checkUsed(new QPushButton(QStringLiteral("Ch&eck Used"), this)),
      m_saved(m_combo, m_setDefault, m_delete,
              {&CProfileTable::ListSets, &CProfileTable::GetSetName, &CProfileTable::DeleteSet,
               EProfileValue::defaultSet, Str::deleteSetQuestion})
{
    setWindowTitle(tr("Sets"));
    auto* setLabel = new QLabel(QStringLiteral("&Current Set"), this);
    setLabel->setBuddy(m_combo);
    auto* listLabel = new QLabel(QStringLiteral("&Parts in Current Set"), this);
    listLabel->setBuddy(m_list);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumSize(360, 320);
    auto* hint = new QLabel(
        QStringLiteral(
            "Hint: Using a combination of Shift and/or Ctrl keys while selecting parts lets you select "
            "non-contiguous groups of parts. Then you can click the checkbox of any selected part to "
            "check/uncheck all selected parts at once."),
        this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetsDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(setLabel, 0, 0);
    layout->addWidget(m_combo, 1, 0);
    layout->addWidget(listLabel, 2, 0);
    // The list spans grid rows 3 to 8, so the buttons in rows 3 to 6 stand beside it and the hint
    // starts at row 9.
    layout->addWidget(m_list, 3, 0, 6, 1);
    layout->addWidget(m_saveAs, 1, 1);
    layout->addWidget(m_setDefault, 3, 1);
    layout->addWidget(m_delete, 4, 1);
    layout->addWidget(m_uncheckAll, 5, 1);
    layout->addWidget(m_checkUsed, 6, 1);
    layout->addWidget(hint, 9, 0, 1, 2);
    layout->addWidget(buttons, 10, 0, 1, 2);

    // QComboBox sends activated only for a choice by the user. The index set by SelectMatchingSet
    // therefore does not come back through OnSetChosen and reload the table.
    connect(m_combo, &QComboBox::activated, this, &CSetsDlg::OnSetChosen);
    connect(m_list, &QListWidget::itemChanged, this, &CSetsDlg::OnItemChanged);
    connect(m_saveAs, &QPushButton::clicked, this, &CSetsDlg::OnSaveAs);
    connect(m_setDefault, &QPushButton::clicked, this, &CSetsDlg::OnSetDefault);
    connect(m_delete, &QPushButton::clicked, this, &CSetsDlg::OnDelete);
    connect(m_uncheckAll, &QPushButton::clicked, this, &CSetsDlg::OnUncheckAll);
    connect(m_checkUsed, &QPushButton::clicked, this, &CSetsDlg::OnCheckUsed);

    // The table is filled first, because both the ticks below and the search for a matching set
    // are read from it.
    FillSetQuantities(m_model, -1, m_quantities);
    FillSetCombo();
    {
        // Setting an entry's data or tick sends itemChanged; unblocked, each new entry would start
        // a search for a matching set while the list is half built.
        const QSignalBlocker quiet(m_list);
        for (int i = 0; i < kCatalogueSize; ++i)
        {
            if (!CModel::IsCataloguePart(i))
                continue;
            auto* item = new QListWidgetItem(ToQString(GetCatalogueText(i, 3)), m_list);
            // Skipped indices make row and catalogue index differ: if index 0 is not a catalogue
            // part, index 1 lands on row 0. The index is kept with the entry so that other methods
            // can find its place in m_quantities.
            item->setData(Qt::UserRole, i);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(m_quantities[size_t(i)] != 0 ? Qt::Checked : Qt::Unchecked);
        }
    }
    // A match is then loaded as if the user had chosen it, which also sets the name and the
    // buttons. With no match the name is emptied, so Save as proposes nothing.
    SelectMatchingSet();
    if (m_combo->currentIndex() >= 0)
        OnSetChosen(m_combo->currentIndex());
    else
    {
        m_setName.clear();
        m_setDefault->setEnabled(false);
        m_delete->setEnabled(false);
    }
}

void CSetsDlg::FillSetCombo()
{
    m_saved.Fill(LoadQString(Str::completeSet));
}

QListWidgetItem* CSetsDlg::ItemOf(int index) const
{
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toInt() == index)
            return m_list->item(row);
    return nullptr;
}

void CSetsDlg::UpdateChecks()
{
    // Without the blocker, the first changed tick would run OnItemChanged, which writes to
    // m_quantities and changes the combo while later rows still show the old ticks.
    const QSignalBlocker quiet(m_list);
    for (int row = 0; row < m_list->count(); ++row)
    {
        QListWidgetItem* item = m_list->item(row);
        const int index = item->data(Qt::UserRole).toInt();
        item->setCheckState(m_quantities[size_t(index)] != 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void CSetsDlg::QuantitiesFromChecks()
{
    for (int row = 0; row < m_list->count(); ++row)
    {
        const QListWidgetItem* item = m_list->item(row);
        // Ticked is stored as -1, replacing any other non-zero value that stood there. Indices
        // without a list entry are not touched.
        m_quantities[size_t(item->data(Qt::UserRole).toInt())] = item->checkState() == Qt::Checked ? -1 : 0;
    }
}

bool CSetsDlg::IsCompleteSet() const
{
    // Any non-zero quantity counts as owned, and indices that are not catalogue parts are left out
    // of the test.
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i) && m_quantities[size_t(i)] == 0)
            return false;
    return true;
}

void CSetsDlg::SelectMatchingSet()
{
    m_saved.SelectMatching(
        IsCompleteSet(), [this](int32_t n) { return IsSetEqual(n, m_quantities); }, m_setName);
}

void CSetsDlg::OnSetChosen(int row)
{
    // A negative row gives no number, and then the table and ticks stay unchanged.
    if (const std::optional<int32_t> set = m_saved.Choose(row, m_setName))
    {
        FillSetQuantities(m_model, *set, m_quantities);
        UpdateChecks();
    }
}

void CSetsDlg::OnItemChanged(QListWidgetItem* item)
{
    // Setting the other entries' ticks below calls this method again for each one that changes;
    // m_checking makes those inner calls return at once.
    if (m_checking || !item)
        return;
    // A click on the box of a selected entry ticks or clears all selected.
    if (item->isSelected())
    {
        m_checking = true;
        for (QListWidgetItem* other : m_list->selectedItems())
            other->setCheckState(item->checkState());
        m_checking = false;
    }
    // Enough for an entry outside the selection. For a selected one the others have changed too
    // and their notices were dropped, so the whole list is read again before the search for a
    // match.
    m_quantities[size_t(item->data(Qt::UserRole).toInt())] = item->checkState() == Qt::Checked ? -1 : 0;
    if (item->isSelected())
        QuantitiesFromChecks();
    SelectMatchingSet();
}

void CSetsDlg::OnUncheckAll()
{
    // The table is changed first and the ticks follow from it, since UpdateChecks blocks the
    // signals that would otherwise carry ticks back into the table.
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i))
            m_quantities[size_t(i)] = 0;
    UpdateChecks();
    SelectMatchingSet();
}

void CSetsDlg::OnCheckUsed()
{
    // The result is indexed by catalogue index, like m_quantities, so the two can be walked
    // together. Parts not in use lose their tick.
    const std::vector<bool> used = CheckUsedPartTypes(m_model);
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i))
            m_quantities[size_t(i)] = used[size_t(i)] ? -1 : 0;
    UpdateChecks();
    SelectMatchingSet();
}

void CSetsDlg::OnSaveAs()
{
    const QString title = LoadQString(Str::saveSetTitle);
    // The predefined entry's name is not offered as the name of a saved set; the input box then
    // starts empty.
    const QString proposed = m_setName == LoadQString(Str::completeSet) ? QString() : m_setName;
    const std::optional<QString> name = CInputDlg::Ask(this, title, title, proposed);
    if (!name)
        return;
    const std::u16string text = ToU16(*name);
    int32_t n = CProfileTable::FindSet(text);
    // Re-saving the default set keeps it the default.
    const bool wasDefault = n >= 0 && CProfileTable::GetDefaultSet() == n;
    // A known name keeps its number, so the set is replaced in place. A new name takes the current
    // count: with three sets saved, it becomes number 3. Whether the set was the default has to be
    // read before the deletion.
    if (n >= 0)
        CProfileTable::DeleteSet(n);
    else
        n = CProfileTable::CountSets();
    IProfile* profile = Services().profile;
    const std::u16string section = CProfileTable::SubKey(kSetsSection, n);
    // A sub-key left without a name holds no set: nothing of it may stay.
    profile->DeleteSection(section);
    profile->SetString(section, kNameValue, text);
    // Only ticked parts are written. An unticked part is recorded by having no value, which works
    // because the section was emptied just before.
    QuantitiesFromChecks();
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i) && m_quantities[size_t(i)] != 0)
            profile->SetInt(section, GetCatalogueText(i, 5), -1);
    if (wasDefault)
        CProfileTable::SetInt(EProfileValue::defaultSet, n);
    // The combo is rebuilt to include the saved name before the search, as SelectMatching can only
    // select a number that is already among its entries.
    FillSetCombo();
    SelectMatchingSet();
    g_partsBarDirty = true;
}

void CSetsDlg::OnSetDefault()
{
    m_saved.SetDefault();
}

void CSetsDlg::OnDelete()
{
    // False covers both a refused question and a selection that cannot be deleted; the combo is
    // then still correct and needs no refill.
    if (!m_saved.DeleteSelected())
        return;
    // The ticks are kept after a deletion, so the combo may move to another saved set with the
    // same parts, or to no entry at all.
    FillSetCombo();
    SelectMatchingSet();
}

void CSetsDlg::accept()
{
    // The table must be brought up to date first, because both arguments of SetQuantities depend
    // on it.
    QuantitiesFromChecks();
    m_model.SetQuantities(m_quantities, IsCompleteSet());
    QDialog::accept();
}
