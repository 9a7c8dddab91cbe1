/*
 * Edits one engagement in a modal dialog that works on the caller's fields by reference, so those
 * fields must outlive it. The constructor builds the controls and fills them from the fields, Run
 * shows the dialog and turns its result code into an answer, and accept copies the controls back
 * once both sizes have passed the range check. Cancel and Delete end the dialog without touching
 * the fields.
 */
#include "app/EngagementDlg.h"

#include "app/AppResources.h"
#include "platform/Services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace
{

constexpr int32_t kDeleteQuestionId = 179;

// A size as the dialog shows it: a plain decimal in every locale.
QString SizeText(double size)
{
    // Ten significant digits; within the dialog's size range 'g' never switches to an exponent, so
    // 0.001 stays "0.001" and 10000 stays "10000". accept reads the text back with the C locale,
    // which matches this form.
    return QString::number(size, 'g', 10);
}

} // namespace

CEngagementDlg::CEngagementDlg(SEngagementFields& fields, QWidget* parent)
    : QDialog(parent), m_fields(fields), m_size1(new QLineEdit(this)), m_size2(new QLineEdit(this)),
      m_rotation1(new QRadioButton(tr("&Rotation"), this)),
      m_translation1(new QRadioButton(tr("Tr&anslation"), this)),
      m_rotation2(new QRadioButton(tr("R&otation"), this)),
      m_translation2(new QRadioButton(tr("Tra&nslation"), this)),
      m_bothWays(new QRadioButton(tr("<&---->"), this)), m_firstDrives(new QRadioButton(tr("-----&>"), this)),
      m_secondDrives(new QRadioButton(tr("&<-----"), this)), m_enabled(new QCheckBox(tr("&Enabled"), this)),
      m_reverse(new QCheckBox(tr("Re&verse"), this)), m_delete(new QPushButton(tr("&Delete"), this))
{
    setWindowTitle(tr("Engagement"));
    // Each pair of kind buttons is a group of its own.
    for (auto [a, b] : {std::pair{m_rotation1, m_translation1}, std::pair{m_rotation2, m_translation2}})
    {
        // All four kind buttons are children of the dialog, and Qt makes radio buttons of one
        // parent exclude each other. Without the two groups, choosing a kind for one part would
        // clear the choice of the other.
        auto* group = new QButtonGroup(this);
        group->addButton(a);
        group->addButton(b);
    }
    auto* directions = new QButtonGroup(this);
    for (QRadioButton* button : {m_bothWays, m_firstDrives, m_secondDrives})
        directions->addButton(button);

    auto* part1 = new QLabel(ToQString(fields.part1), this);
    auto* part2 = new QLabel(ToQString(fields.part2), this);
    part1->setAlignment(Qt::AlignCenter);
    part2->setAlignment(Qt::AlignCenter);
    auto* teeth1 = new QLabel(tr("&Teeth / Diameter"), this);
    auto* teeth2 = new QLabel(tr("Teet&h / Diameter"), this);
    // The labels' mnemonics move the focus to their buddies, the size fields.
    teeth1->setBuddy(m_size1);
    teeth2->setBuddy(m_size2);

    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(m_bothWays);
    directionLayout->addWidget(m_firstDrives);
    directionLayout->addWidget(m_secondDrives);
    directionLayout->addWidget(m_enabled);
    directionLayout->addWidget(m_reverse);

    auto* grid = new QGridLayout;
    grid->addWidget(part1, 0, 0, 1, 2);
    grid->addWidget(teeth1, 1, 0, 1, 2);
    grid->addWidget(m_size1, 2, 0, 1, 2);
    grid->addWidget(m_rotation1, 3, 0);
    grid->addWidget(m_translation1, 3, 1);
    // The direction box spans all four rows between the columns of the two parts.
    grid->addWidget(direction, 0, 2, 4, 1);
    grid->addWidget(part2, 0, 3, 1, 2);
    grid->addWidget(teeth2, 1, 3, 1, 2);
    grid->addWidget(m_size2, 2, 3, 1, 2);
    grid->addWidget(m_rotation2, 3, 3);
    grid->addWidget(m_translation2, 3, 4);

    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CEngagementDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CEngagementDlg::reject);
    connect(m_delete, &QPushButton::clicked, this, &CEngagementDlg::OnDelete);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_delete);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    m_size1->setText(SizeText(fields.size1));
    m_size2->setText(SizeText(fields.size2));
    (fields.kind1 == 1 ? m_rotation1 : m_translation1)->setChecked(true);
    (fields.kind2 == 1 ? m_rotation2 : m_translation2)->setChecked(true);
    // Any direction other than 1 or 2 shows as both ways, and accept stores both ways as 3. In the
    // same way a kind of 1 is rotation and any other value shows as translation, which accept
    // stores as 0.
    if (fields.direction == 2)
        m_secondDrives->setChecked(true);
    else if (fields.direction == 1)
        m_firstDrives->setChecked(true);
    else
        m_bothWays->setChecked(true);
    m_enabled->setChecked(fields.enabled);
    m_reverse->setChecked(fields.reverse);
    // Nothing to delete yet.
    m_delete->setEnabled(!fields.isNew);
}

EEngagementAnswer CEngagementDlg::Run()
{
    // exec returns the code given to done: Accepted, Rejected (also for Escape), or kDeleteResult,
    // which differs from both.
    const int result = exec();
    if (result == QDialog::Accepted)
        return EEngagementAnswer::ok;
    return result == kDeleteResult ? EEngagementAnswer::remove : EEngagementAnswer::cancel;
}

// Checks both sizes before it writes any field, so a rejected second size does not leave the first
// one half applied. Only the base class call at the end closes the dialog.
void CEngagementDlg::accept()
{
    // A size outside the range keeps the dialog open on that field.
    double sizes[2] = {0, 0};
    QLineEdit* edits[2] = {m_size1, m_size2};
    for (int i = 0; i < 2; ++i)
    {
        bool ok = false;
        sizes[i] = QLocale::c().toDouble(edits[i]->text().trimmed(), &ok);
        // The range test is negated as a whole so that NaN fails too: both comparisons are false
        // for it, while a test for "below or above" would let it through.
        if (!ok || !(sizes[i] >= kMinSize && sizes[i] <= kMaxSize))
        {
            QMessageBox::warning(
                this, windowTitle(),
                tr("Please enter a number between %1 and %2.").arg(SizeText(kMinSize), SizeText(kMaxSize)));
            edits[i]->setFocus();
            // With the text selected, the next typing replaces the rejected value.
            edits[i]->selectAll();
            return;
        }
    }
    m_fields.direction = m_firstDrives->isChecked() ? 1 : m_secondDrives->isChecked() ? 2 : 3;
    m_fields.kind1 = m_rotation1->isChecked() ? 1 : 0;
    m_fields.kind2 = m_rotation2->isChecked() ? 1 : 0;
    m_fields.size1 = sizes[0];
    m_fields.size2 = sizes[1];
    m_fields.enabled = m_enabled->isChecked();
    m_fields.reverse = m_reverse->isChecked();
    QDialog::accept();
}

void CEngagementDlg::OnDelete()
{
    // done goes past accept, so invalid sizes in the fields do not stand in the way of deleting.
    // With any answer but yes the dialog stays open.
    if (Services().messages->Show(kDeleteQuestionId, {}, MessageButtons::yesNo) == MessageAnswer::yes)
        done(kDeleteResult);
}

QWidget* CEngagementDlg::Control(int id) const
{
    // An id without a control here gives null, so callers have to check an id they are not sure
    // of.
    switch (id)
    {
    case 1157:
        return m_size1;
    case 1158:
        return m_size2;
    case 1160:
        return m_rotation1;
    case 1161:
        return m_translation1;
    case 1162:
        return m_rotation2;
    case 1163:
        return m_translation2;
    case 1151:
        return m_bothWays;
    case 1152:
        return m_firstDrives;
    case 1153:
        return m_secondDrives;
    case 1156:
        return m_enabled;
    case 1159:
        return m_reverse;
    case 1003:
        return m_delete;
    default:
        return nullptr;
    }
}
