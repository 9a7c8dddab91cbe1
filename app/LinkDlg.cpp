/*
 * Shows and edits the two link directions between a pair of parts. The caller sets both part
 * pointers first; showing the dialog fills the boxes from the parts, and OK writes both boxes
 * back. Cancel changes no link, and with either pointer null nothing is read or written.
 */
#include "app/LinkDlg.h"

#include "app/AppResources.h"
#include "framework/Part.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace
{

const QString kTemplate = QStringLiteral("Part %1 will follow movements of part %2");

} // namespace

CLinkDlg::CLinkDlg(QWidget* parent)
    : QDialog(parent), m_box1108(new QCheckBox(kTemplate, this)), m_box1109(new QCheckBox(kTemplate, this))
{
    setWindowTitle(tr("Link"));
    m_box1108->setObjectName(QStringLiteral("link1108"));
    m_box1109->setObjectName(QStringLiteral("link1109"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLinkDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLinkDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box1108);
    layout->addWidget(m_box1109);
    layout->addWidget(buttons);
}

QCheckBox* CLinkDlg::Box(int id) const
{
    return id == kFirstFollowsBox ? m_box1108 : id == kSecondFollowsBox ? m_box1109 : nullptr;
}

void CLinkDlg::showEvent(QShowEvent* event)
{
    if (m_part1 && m_part2)
    {
        const QString d1 = ToQString(m_part1->GetDescription());
        const QString d2 = ToQString(m_part2->GetDescription());
        // Both descriptions go in with a single arg call, so a "%1" or "%2" inside a description
        // stays as it is. The follower comes first: box 1108 reads "Part d2 will follow movements
        // of part d1".
        m_box1108->setText(kTemplate.arg(d2, d1));
        m_box1109->setText(kTemplate.arg(d1, d2));
        m_box1108->setChecked(m_part1->IsLinked(m_part2) != 0);
        m_box1109->setChecked(m_part2->IsLinked(m_part1) != 0);
    }
    QDialog::showEvent(event);
}

void CLinkDlg::accept()
{
    if (m_part1 && m_part2)
    {
        auto apply = [](bool linked, CPart* master, CPart* follower)
        {
            if (linked)
                master->Link(follower, 0);
            else
                master->Unlink(follower, 0);
        };
        // The first part argument is the one that leads, matching the IsLinked calls in showEvent.
        apply(m_box1108->isChecked(), m_part1, m_part2);
        apply(m_box1109->isChecked(), m_part2, m_part1);
    }
    QDialog::accept();
}
