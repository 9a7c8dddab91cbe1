#pragma once

#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>

class QListWidget;
class QMdiArea;

// Lists the document windows: activate one, or close the chosen ones.
class CWindowsDlg : public QDialog
{
    Q_OBJECT
public:
    // current: the window in front, chosen in the list at the start.
    CWindowsDlg(QMdiArea* area, QMdiSubWindow* current, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    void ActivateSelected();
    void CloseSelected();

private:
    void Fill();

    QMdiArea* m_area;
    QPointer<QMdiSubWindow> m_current;
    QListWidget* m_list;
};
