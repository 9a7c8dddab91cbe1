/*
 * Shows the sub-windows of an MDI area as list rows, to bring one to the front or close several.
 * Fill makes the rows and stores a guarded pointer to its window in each; the activate and close
 * actions read that pointer back, so a row whose window has been destroyed gives null and is
 * passed over. Closing leaves the dialog open and queues another Fill, while activating ends it.
 */
#include "app/WindowsDlg.h"

#include "app/AppResources.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(QPointer<QMdiSubWindow>)

CWindowsDlg::CWindowsDlg(QMdiArea* area, QMdiSubWindow* current, QWidget* parent)
    : QDialog(parent), m_area(area), m_current(current), m_list(new QListWidget(this))
{
    // The menu text serves as the title without its mnemonic mark and dots: "&List..." would give
    // "List".
    setWindowTitle(LoadQString(Str::windowsMenuText).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CWindowsDlg::ActivateSelected);

    auto* activate = new QPushButton(tr("&Activate"), this);
    auto* close = new QPushButton(tr("&Close Window(s)"), this);
    connect(activate, &QPushButton::clicked, this, &CWindowsDlg::ActivateSelected);
    connect(close, &QPushButton::clicked, this, &CWindowsDlg::CloseSelected);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(activate);
    side->addWidget(close);
    side->addStretch(1);
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
    Fill();
}

void CWindowsDlg::Fill()
{
    m_list->clear();
    for (QMdiSubWindow* window : m_area->subWindowList())
    {
        if (window->isHidden()) // closed, and about to go
            continue;
        QString title = window->windowTitle();
        // windowTitle() returns Qt's "[*]" placeholder unexpanded: "Gear[*]" is listed as "Gear*"
        // when modified, otherwise as "Gear".
        title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
        auto* item = new QListWidgetItem(title, m_list);
        item->setData(Qt::UserRole, QVariant::fromValue(QPointer<QMdiSubWindow>(window)));
        if (window == m_current)
            m_list->setCurrentItem(item);
    }
}

void CWindowsDlg::ActivateSelected()
{
    // The current row counts, not the selection, which may hold several rows.
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    if (auto window = item->data(Qt::UserRole).value<QPointer<QMdiSubWindow>>())
        m_area->setActiveSubWindow(window);
    accept();
}

void CWindowsDlg::CloseSelected()
{
    for (QListWidgetItem* item : m_list->selectedItems())
        if (auto window = item->data(Qt::UserRole).value<QPointer<QMdiSubWindow>>())
        {
            // Forgotten before the close, so that the queued Fill does not choose this window
            // again.
            if (window == m_current)
                m_current = nullptr;
            window->close();
        }
    // The closed windows go once their close has been processed.
    QMetaObject::invokeMethod(this, &CWindowsDlg::Fill, Qt::QueuedConnection);
}
