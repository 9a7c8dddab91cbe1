/*
 * Fills the Current Block and Current Unit boxes from the view that m_activeView returns and
 * passes the user's choice back to that view by name. The view is asked for anew on each call, so
 * no pointer to a closed view is kept. Both handlers hang on activated, which Qt emits for the
 * user's choice but not for setCurrentIndex, so a refill by UpdateCombos does not come back as a
 * command.
 */
#include "app/ModelBar.h"

#include "app/AppResources.h"
#include "app/GLView.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QWidgetAction>

namespace
{

QComboBox* NewCombo(int32_t command, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("combo%1").arg(command));
    combo->setEditable(false);
    // The width follows the 12 characters set below and not the longest entry, so a refill does
    // not resize the bar.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    QString prompt = LoadQString(command);
    combo->setToolTip(ToQString(PromptTooltipText(ToU16(prompt))));
    combo->setStatusTip(ToQString(PromptStatusText(ToU16(prompt))));
    return combo;
}

QAction* ComboAction(QComboBox* combo, int32_t command, QObject* parent)
{
    auto* action = new QWidgetAction(parent);
    action->setDefaultWidget(combo);
    action->setData(command);
    return action;
}

} // namespace

CModelBar::CModelBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent)
    : QToolBar(title, parent), m_activeView(std::move(activeView)),
      m_blockCombo(NewCombo(Cmd::currentBlock, this)), m_unitCombo(NewCombo(Cmd::currentUnit, this)),
      m_blockAction(ComboAction(m_blockCombo, Cmd::currentBlock, this)),
      m_unitAction(ComboAction(m_unitCombo, Cmd::currentUnit, this))
{
    connect(m_blockCombo, &QComboBox::activated, this, &CModelBar::OnBlockChanged);
    connect(m_unitCombo, &QComboBox::activated, this, &CModelBar::OnUnitChanged);
    m_blockCombo->installEventFilter(this);
}

void CModelBar::UpdateCombos()
{
    QSignalBlocker blockBlocks(m_blockCombo);
    QSignalBlocker blockUnits(m_unitCombo);
    m_blockCombo->setCurrentIndex(-1);
    m_unitCombo->setCurrentIndex(-1);
    CGLView* view = m_activeView();
    m_blockCombo->setEnabled(true);
    m_unitCombo->setEnabled(true);
    if (!view)
    {
        m_blockCombo->clear();
        m_unitCombo->clear();
        return;
    }
    const QString unit = view->CurrentUnitName();
    view->FillUnitCombo(*m_unitCombo);
    // findText gives -1 for a name that is not in the list, which leaves the unit box blank.
    m_unitCombo->setCurrentIndex(m_unitCombo->findText(unit));
    view->FillBlockCombo(*m_blockCombo);
}

void CModelBar::OnBlockChanged()
{
    CGLView* view = m_activeView();
    if (!view || m_blockCombo->currentIndex() < 0)
        return;
    view->ShowBlockByName(m_blockCombo->currentText());
}

void CModelBar::OnUnitChanged()
{
    if (CGLView* view = m_activeView())
        view->SetCurrentUnitByName(m_unitCombo->currentText());
}

bool CModelBar::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched, not consumed: it goes on to the base class, so the box still gets
    // the double click itself.
    if (watched == m_blockCombo && event->type() == QEvent::MouseButtonDblClick)
        emit BlocksDialogRequested();
    return QToolBar::eventFilter(watched, event);
}
