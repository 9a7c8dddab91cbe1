#pragma once

#include <QWidget>

#include <array>
#include <functional>

class CMotionManager;
class CTolvaneView;
class QAbstractButton;
class QComboBox;
class QSlider;
class QToolButton;

// The motion panel: the active model's motion rows, each a unit with its own
// speed, direction and pause, under the global speed, direction and pause.
// Releasing the global pause starts the active view's motion timer.
class CMotionDlgBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 16;
    static constexpr int kGlobalSpeedMax = 50;
    static constexpr int kRowSpeedMax = 300;

    explicit CMotionDlgBar(std::function<CTolvaneView*()> activeView, QWidget* parent = nullptr);

    // The idle refresh: follows the active view, and refills the rows while
    // g_motionBarDirty is set.
    void UpdateControls();
    CMotionManager* GetMotionManager() const { return m_motionManager; }

    // The controls, for the tests and the scripted use.
    struct SRow
    {
        QComboBox* unit = nullptr;
        QSlider* speed = nullptr;
        QToolButton* backward = nullptr;
        QToolButton* pause = nullptr;
        QToolButton* forward = nullptr;
    };
    const SRow& Row(int i) const { return m_rows[size_t(i)]; }
    QSlider* GlobalSpeed() const { return m_globalSpeed; }
    QToolButton* GlobalBackward() const { return m_globalBackward; }
    QToolButton* GlobalPause() const { return m_globalPause; }
    QToolButton* GlobalForward() const { return m_globalForward; }

    void OnUnitSelected(int row);
    void OnRowDirection(int row, int32_t direction);
    void OnRowPause(int row);
    void OnRowSpeed(int row);
    void OnDirection(int32_t direction);
    void OnPause();
    void OnGlobalSpeed();

private:
    CTolvaneView* ActiveView() const;
    // The manager of `view` when the panel shows it; null otherwise.
    CMotionManager* Manager(CTolvaneView* view) const;
    void MarkModified(CTolvaneView* view);
    void Refill(CTolvaneView* view);

    std::function<CTolvaneView*()> m_activeView;
    CMotionManager* m_motionManager = nullptr;
    QSlider* m_globalSpeed;
    QToolButton* m_globalBackward;
    QToolButton* m_globalPause;
    QToolButton* m_globalForward;
    std::array<SRow, kRows> m_rows;
};
