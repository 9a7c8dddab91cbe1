#pragma once

#include <QDialog>
#include <QString>

class CBlock;
class CTolvaneView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The block manager: which blocks the view shows and which is current; in
// move mode the chooser of the block the selected parts go to.
class CBlocksDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CBlocksDlg(CTolvaneView& view, bool moveMode = false, QWidget* parent = nullptr);

    QString m_blockName; // preset by the caller; exchanged with the name box

    QLineEdit* NameBox() const { return m_name; }
    QListWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* RenameButton() const { return m_rename; }
    QPushButton* SelectAllButton() const { return m_selectAll; }
    QLabel* VisibleLabel() const { return m_visibleLabel; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void OnNameChanged();
    void OnSelectionChanged();
    void OnDelete();
    void OnRename();
    static CBlock* BlockOf(const class QListWidgetItem* item);

    CTolvaneView& m_view;
    bool m_moveMode;
    QLabel* m_currentLabel;
    QLineEdit* m_name;
    QLabel* m_visibleLabel;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_delete;
    QPushButton* m_rename;
    QPushButton* m_selectAll;
};
