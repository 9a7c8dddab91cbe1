#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class CModel;
class QLineEdit;
class QListWidget;

// How many parts of each type a model holds, their total number and
// weight, and the list exported as a text file.
class CPartListDlg : public QDialog
{
    Q_OBJECT
public:
    // The name the export writes to; tests answer for the file dialog.
    using PathChooser = std::function<std::optional<QString>(const QString& proposed)>;

    // The export proposes the document's path with the extension "txt", or
    // its title when it has no path.
    CPartListDlg(const CModel& model, const QString& path, const QString& title, QWidget* parent = nullptr);

    // One line: the count, a tab, the displayed number, a tab, the name.
    void AddPartLine(const QString& text, int count);
    QString ProposedExportName() const;
    void OnExport();
    static void SetPathChooser(PathChooser chooser);
    // A weight in grams as the dialog shows it: whole grams, in kilograms.
    static QString FormatKilograms(double grams);

    int DifferentParts() const { return m_differentParts; }
    int TotalParts() const { return m_totalParts; }
    QListWidget* List() const { return m_list; }
    QLineEdit* Box(int which) const { return m_boxes[which]; } // different, total, weight

private:
    const CModel& m_model;
    QString m_path;
    QString m_title;
    QListWidget* m_list;
    QLineEdit* m_boxes[3] = {};
    int m_differentParts = 0;
    int m_totalParts = 0;
};
