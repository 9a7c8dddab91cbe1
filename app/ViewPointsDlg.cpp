/*
 * Lets the user save the view's camera under a name, delete a saved name or pick one for the
 * caller to apply. The name box is the shared state: list clicks copy into it, typing looks its
 * text up in the list, and Save, Delete and Name() read it. OK is enabled only when the name comes
 * from the list or matches an entry. Programmatic list changes block signals so that the two
 * controls don't drive each other in circles.
 */
#include "app/ViewPointsDlg.h"

#include "app/AppResources.h"
#include "framework/DocumentLink.h"
#include "model/ViewPoints.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace
{

constexpr int kMostNameLength = 50;

} // namespace

CViewPointsDlg::CViewPointsDlg(CViewPoints& viewPoints, CView& view, CDocumentLink* document, QWidget* parent)
    : QDialog(parent), m_viewPoints(viewPoints), m_view(view), m_document(document),
      m_name(new QLineEdit(this)), m_list(new QListWidget(this)),
      m_save(new QPushButton(QStringLiteral("&Save"), this)),
      m_delete(new QPushButton(QStringLiteral("&Delete"), this))
{
    setWindowTitle(tr("Viewpoints"));
    auto* label = new QLabel(QStringLiteral("&Define a new name for the current viewpoint and click Save or "
                                            "Select an existing one and click OK."),
                             this);
    label->setWordWrap(true);
    label->setBuddy(m_name);
    m_name->setMaxLength(kMostNameLength);
    m_list->setSortingEnabled(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    // The button box creates and owns OK, so m_ok can be set only once the box exists.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    // An auto-default button takes over the Enter key when it has the focus. Turning that off for
    // Save and Delete keeps Enter on OK.
    m_save->setAutoDefault(false);
    m_delete->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CViewPointsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CViewPointsDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_name, 1, 0);
    layout->addWidget(m_list, 2, 0, 3, 1);
    layout->addWidget(buttons, 1, 1, 2, 1);
    layout->addWidget(m_save, 3, 1);
    layout->addWidget(m_delete, 4, 1);

    // textEdited fires for user input but not for setText, so names copied from the list don't
    // come back through OnTyped.
    connect(m_name, &QLineEdit::textEdited, this, &CViewPointsDlg::OnTyped);
    // Clicking the item that is already current emits no currentItemChanged, so the click is
    // handled as well. It restores the name after the box was edited.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item)
            {
                m_name->setText(item->text());
                m_ok->setEnabled(true);
                UpdateButtons();
            });
    connect(m_list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item)
            {
                // The current item becomes null when the selection is cleared, and the text in the
                // box must then stay.
                if (!item)
                    return;
                m_name->setText(item->text());
                m_ok->setEnabled(true);
                UpdateButtons();
            });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this]
            {
                if (m_ok->isEnabled())
                    accept();
            });
    connect(m_save, &QPushButton::clicked, this, &CViewPointsDlg::OnSave);
    connect(m_delete, &QPushButton::clicked, this, &CViewPointsDlg::OnDelete);

    FillList();
    m_ok->setEnabled(false);
    UpdateButtons();
}

QString CViewPointsDlg::Name() const
{
    return m_name->text();
}

void CViewPointsDlg::FillList()
{
    // Clearing and refilling would otherwise reach the currentItemChanged handler, which could
    // replace the name in the box.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const std::u16string& name : m_viewPoints.GetNames())
        m_list->addItem(ToQString(name));
    m_list->setCurrentItem(nullptr);
}

void CViewPointsDlg::UpdateButtons()
{
    // In Qt the current item need not be selected, so both are checked before Delete is offered.
    m_delete->setEnabled(m_list->currentItem() && m_list->currentItem()->isSelected());
    m_save->setEnabled(!m_name->text().isEmpty());
}

void CViewPointsDlg::OnTyped()
{
    // The whole text has to match: "Fro" doesn't find "Front", and OK stays disabled until the
    // name is complete.
    const QList<QListWidgetItem*> matches = m_list->findItems(m_name->text(), Qt::MatchExactly);
    {
        // Without the blocker the handler would call setText, which moves the cursor to the end
        // while the user may be typing in the middle.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(matches.isEmpty() ? nullptr : matches.front());
    }
    m_ok->setEnabled(!matches.isEmpty());
    UpdateButtons();
}

void CViewPointsDlg::OnSave()
{
    if (m_name->text().isEmpty())
        return;
    m_viewPoints.Save(ToU16(m_name->text()), &m_view);
    if (m_document)
        m_document->SetModifiedFlag(true);
    // Closing as rejected tells the caller not to apply a viewpoint, since the view already has
    // the camera just saved.
    reject();
}

void CViewPointsDlg::OnDelete()
{
    // The name comes from the box, not from the list. If nothing was deleted, the list and the
    // document's modified flag stay as they are.
    if (!m_viewPoints.Delete(ToU16(m_name->text())))
        return;
    FillList();
    if (m_document)
        m_document->SetModifiedFlag(true);
    // The deleted name is still in the box. Looking it up again disables OK and Delete if it is
    // gone from the list, while Save stays available to store it anew.
    OnTyped();
}

void CViewPointsDlg::accept()
{
    // Guards each route to acceptance, whichever signal or key leads here.
    if (!m_ok->isEnabled())
        return;
    QDialog::accept();
}
