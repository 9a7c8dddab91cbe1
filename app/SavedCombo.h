#pragma once

#include "platform/ProfileTable.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

// The combo of saved colour schemes or part sets with its Set as Default and
// Delete buttons: the first entry (-2) stands for the predefined choice, the
// others for the numbered sub-keys of the profile.
class CSavedCombo
{
public:
    struct SKind
    {
        std::vector<int32_t> (*list)();
        std::u16string (*name)(int32_t n);
        void (*remove)(int32_t n);
        EProfileValue defaultValue;
        int32_t deleteQuestion;
    };

    CSavedCombo(QComboBox* combo, QPushButton* setDefault, QPushButton* remove, const SKind& kind);

    // The saved names sorted, after the first entry.
    void Fill(const QString& firstText);
    // A chosen entry: its number (-2 for the first), or none for no row.
    std::optional<int32_t> Choose(int row, QString& name);
    // Clears the choice, then selects the first entry when `first` holds and
    // the first saved entry that `equal` accepts, whose name goes into `name`.
    void SelectMatching(bool first, const std::function<bool(int32_t)>& equal, QString& name);
    void SetDefault();
    // Asks, then deletes the selected saved entry; true when it went.
    bool DeleteSelected();

private:
    QComboBox* m_combo;
    QPushButton* m_setDefault;
    QPushButton* m_delete;
    SKind m_kind;
};
