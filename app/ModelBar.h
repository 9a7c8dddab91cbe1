#pragma once

#include <QToolBar>

#include <functional>

class QComboBox;
class CGLView;

// The model toolbar with its Current Block and Current Unit boxes.
class CModelBar : public QToolBar
{
    Q_OBJECT
public:
    CModelBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent = nullptr);

    QComboBox* BlockCombo() const { return m_blockCombo; }
    QComboBox* UnitCombo() const { return m_unitCombo; }
    // The toolbar entries standing for the two boxes.
    QAction* BlockComboAction() const { return m_blockAction; }
    QAction* UnitComboAction() const { return m_unitAction; }

    // Refills both boxes from the active view's model; empties them without one.
    void UpdateCombos();
    void OnBlockChanged();
    void OnUnitChanged();

signals:
    // A double click on the block box asks for the blocks dialog.
    void BlocksDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<CGLView*()> m_activeView;
    QComboBox* m_blockCombo;
    QComboBox* m_unitCombo;
    QAction* m_blockAction;
    QAction* m_unitAction;
};
