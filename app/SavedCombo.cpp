/*
 * Keeps a combo of saved entries and its two buttons in step, with each entry's number held as the
 * item's data. Reading, naming and removing entries goes through the function pointers in m_kind,
 * so the same code serves different kinds. DeleteSelected leaves the combo as it was, so the
 * caller must run Fill again afterwards.
 */
#include "app/SavedCombo.h"

#include "app/AppResources.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

CSavedCombo::CSavedCombo(QComboBox* combo, QPushButton* setDefault, QPushButton* remove, const SKind& kind)
    : m_combo(combo), m_setDefault(setDefault), m_delete(remove), m_kind(kind)
{
}

void CSavedCombo::Fill(const QString& firstText)
{
    m_combo->clear();
    std::vector<std::pair<QString, int32_t>> saved;
    for (int32_t n : m_kind.list())
        saved.emplace_back(ToQString(m_kind.name(n)), n);
    // Names that differ only in case compare equal, and the stable sort keeps those in the order
    // of list().
    std::stable_sort(saved.begin(), saved.end(),
                     [](const auto& a, const auto& b)
                     { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    m_combo->addItem(firstText, -2);
    for (const auto& [name, n] : saved)
        m_combo->addItem(name, n);
}

std::optional<int32_t> CSavedCombo::Choose(int row, QString& name)
{
    // With no row, the name and both buttons stay as they were.
    if (row < 0)
        return std::nullopt;
    name = m_combo->itemText(row);
    m_setDefault->setEnabled(true);
    // Row 0 is the predefined choice: it can be made the default but not deleted.
    m_delete->setEnabled(row != 0);
    return m_combo->itemData(row).toInt();
}

void CSavedCombo::SelectMatching(bool first, const std::function<bool(int32_t)>& equal, QString& name)
{
    m_combo->setCurrentIndex(-1);
    m_setDefault->setEnabled(false);
    m_delete->setEnabled(false);
    if (first)
        m_combo->setCurrentIndex(0);
    // A saved match replaces the first entry; among several equal ones, the first in list() order
    // wins.
    for (int32_t n : m_kind.list())
        if (equal(n))
        {
            m_combo->setCurrentIndex(m_combo->findData(n));
            name = m_combo->currentText();
            m_setDefault->setEnabled(true);
            m_delete->setEnabled(true);
            return;
        }
}

void CSavedCombo::SetDefault()
{
    if (m_combo->currentIndex() >= 0)
        CProfileTable::SetInt(m_kind.defaultValue, m_combo->currentData().toInt());
}

bool CSavedCombo::DeleteSelected()
{
    const int row = m_combo->currentIndex();
    if (row <= 0)
        return false;
    if (Services().messages->Show(m_kind.deleteQuestion, {}, MessageButtons::yesNo) != MessageAnswer::yes)
        return false;
    m_kind.remove(m_combo->itemData(row).toInt());
    return true;
}
