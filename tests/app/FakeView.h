/*
 * Gives tests of the bars a view with no model behind it: commands are appended to lists with
 * their arguments, in order of arrival, and questions are answered from fields the test sets. A
 * recorded command changes none of those answers.
 */
#pragma once

#include "app/GLView.h"

#include <QComboBox>
#include <utility>
#include <vector>

// A view that records what the bars ask of it.
class CFakeView : public CGLView
{
public:
    using CGLView::CGLView;

    void ZoomByPercent(int percent, bool noHistory) override { m_zooms.emplace_back(percent, noHistory); }
    void PlayerCommand(int32_t command, int amount) override
    {
        m_playerCommands.emplace_back(command, amount);
    }
    int PlayerStep() const override { return m_step; }
    int PartCount() const override { return m_count; }
    QString CurrentUnitName() const override { return m_currentUnit; }
    void FillBlockCombo(QComboBox& combo) override
    {
        combo.clear();
        combo.addItems(m_blocks);
        // A name missing from m_blocks gives index -1, which leaves the combo without a selection.
        combo.setCurrentIndex(combo.findText(m_currentBlock));
    }
    void FillUnitCombo(QComboBox& combo) override
    {
        combo.clear();
        // m_currentUnit is not applied here; Qt itself selects the first item added to an empty
        // combo.
        combo.addItems(m_units);
    }
    void ShowBlockByName(const QString& name) override { m_shownBlocks << name; }
    void SetCurrentUnitByName(const QString& name) override { m_unitsSet << name; }

    std::vector<std::pair<int, bool>> m_zooms;
    std::vector<std::pair<int32_t, int>> m_playerCommands;
    int m_step = -1;
    int m_count = 0;
    QStringList m_blocks;
    QString m_currentBlock;
    QStringList m_units;
    QString m_currentUnit;
    QStringList m_shownBlocks;
    QStringList m_unitsSet;
};
