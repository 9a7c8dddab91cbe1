#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

// The four step sizes of the keyboard's moves and turns: big and small
// angles in degrees, big and small lengths in inches. OK checks each box and
// writes the profile; a box that is not a number in its range keeps the
// dialog open and writes nothing.
class CStepsDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr double kMaxAngularStep = 36000.0;
    static constexpr double kMaxLinearStep = 10.0;

    explicit CStepsDlg(QWidget* parent = nullptr);

    // The box of a step (0 big angle, 1 small angle, 2 big length, 3 small
    // length).
    QLineEdit* Box(int which) const { return m_boxes[size_t(which)]; }

    void accept() override;

private:
    std::array<QLineEdit*, 4> m_boxes{};
};
