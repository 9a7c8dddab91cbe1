/*
 * Shows four step sizes in edit boxes and stores them when all are acceptable. The index 0 to 3
 * ties everything together: the label, the box, the group, the limit and the profile value of a
 * step are all found by it.
 */
#include "app/StepsDlg.h"

#include "app/AppResources.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace
{

// The order must match the labels and boxes: the two angles first, then the two lengths, big
// before small in each pair.
constexpr EProfileValue kValues[4] = {EProfileValue::bigAngularStep, EProfileValue::smallAngularStep,
                                      EProfileValue::bigLinearStep, EProfileValue::smallLinearStep};

} // namespace

CStepsDlg::CStepsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Steps"));
    // The marked letters B, S, g and m differ, so each box has its own Alt key.
    const char* labels[4] = {
        "&Big (+, -):", "&Small (Shift+, Shift-):", "Bi&g (+, -):", "S&mall (Shift+, Shift-):"};
    auto* heading =
        new QLabel(tr("Define angular and linear steps for arrow movements using the keyboard."), this);
    heading->setWordWrap(true);
    QGroupBox* groups[2] = {new QGroupBox(tr("Angular steps in degrees"), this),
                            new QGroupBox(tr("Linear steps in inches"), this)};
    QFormLayout* forms[2] = {new QFormLayout(groups[0]), new QFormLayout(groups[1])};
    for (int i = 0; i < 4; ++i)
    {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("step%1").arg(i));
        // As the profile holds it, shortest first.
        box->setText(QLocale::c().toString(CProfileTable::GetStepSetting(i), 'g', 15));
        // i / 2 puts boxes 0 and 1 in the angular group and 2 and 3 in the linear one.
        forms[i / 2]->addRow(tr(labels[i]), box);
        m_boxes[size_t(i)] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStepsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(groups[0]);
    layout->addWidget(groups[1]);
    layout->addWidget(buttons);
}

void CStepsDlg::accept()
{
    // The numbers are collected here first, so that a bad fourth box cannot leave the first three
    // already saved.
    double values[4];
    for (int i = 0; i < 4; ++i)
    {
        const double limit = i < 2 ? kMaxAngularStep : kMaxLinearStep;
        bool number = false;
        // Read in the C locale, as the constructor wrote it: 0.5 keeps its decimal point whatever
        // the user's language.
        values[i] = QLocale::c().toDouble(m_boxes[size_t(i)]->text().trimmed(), &number);
        // The range test is negated as a whole so that NaN, for which each comparison is false, is
        // refused too. A value of 11 passes as an angle but not as a length, where the limit is
        // 10.
        if (!number || !(values[i] >= 0.0 && values[i] <= limit))
        {
            const QString text =
                number ? tr("Enter a number between 0 and %1.").arg(limit) : tr("Please enter a number.");
            Services().messages->Show(0, ToU16(text), MessageButtons::ok);
            m_boxes[size_t(i)]->setFocus();
            m_boxes[size_t(i)]->selectAll();
            return;
        }
    }
    for (int i = 0; i < 4; ++i)
        CProfileTable::SetDecimal(kValues[i], values[i]);
    QDialog::accept();
}
