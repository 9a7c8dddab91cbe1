#pragma once

#include <QDialog>

class CPart;
class QCheckBox;

// The two links between two parts, each making one part follow the
// movements of the other; OK sets or clears both.
class CLinkDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kFirstFollowsBox = 1108;
    static constexpr int kSecondFollowsBox = 1109;

    explicit CLinkDlg(QWidget* parent = nullptr);

    // Set by the caller before the dialog runs.
    CPart* m_part1 = nullptr;
    CPart* m_part2 = nullptr;

    // Box 1108 says that part 2 follows part 1, box 1109 the other way.
    QCheckBox* Box(int id) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_box1108;
    QCheckBox* m_box1109;
};
