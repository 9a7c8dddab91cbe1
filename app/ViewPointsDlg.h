#pragma once

#include <QDialog>
#include <QString>

class CDocumentLink;
class CView;
class CViewPoints;
class QLineEdit;
class QListWidget;
class QPushButton;

// The document's named viewpoints: save the view's camera under a name,
// delete one, or choose one to apply (the caller applies it on OK).
class CViewPointsDlg : public QDialog
{
    Q_OBJECT
public:
    CViewPointsDlg(CViewPoints& viewPoints, CView& view, CDocumentLink* document, QWidget* parent = nullptr);

    // The name chosen, after OK.
    QString Name() const;

    QLineEdit* NameBox() const { return m_name; }
    QListWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* DeleteButton() const { return m_delete; }

    void accept() override;

private:
    void FillList();
    void UpdateButtons();
    void OnTyped();
    void OnSave();
    void OnDelete();

    CViewPoints& m_viewPoints;
    CView& m_view;
    CDocumentLink* m_document;
    QLineEdit* m_name;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_save;
    QPushButton* m_delete;
};
