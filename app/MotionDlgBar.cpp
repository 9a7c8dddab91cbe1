/*
 * Shows the active model's motions as a header and up to sixteen rows and writes the user's
 * changes straight into its CMotionManager. UpdateControls drives the refresh: Refill copies the
 * manager into the controls and sets m_motionManager, and the handlers act only through Manager,
 * which gives null unless the active view's model still owns that same manager. Handlers for the
 * unit and the directions set g_motionBarDirty and call UpdateControls at once; the speed and
 * pause handlers leave the rows as they are. Stored changes mark the document modified, the global
 * pause does not.
 */
#include "app/MotionDlgBar.h"

#include "app/AppResources.h"
#include "app/BarFlags.h"
#include "app/TolvaneView.h"
#include "framework/DocumentLink.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/Unit.h"
#include "model/Units.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace
{

constexpr int32_t kNoneStringId = 4917;

QToolButton* IconButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(false);
    button->setObjectName(name);
    return button;
}

QSlider* SpeedSlider(QWidget* parent, int maximum, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(1, maximum);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setObjectName(name);
    return slider;
}

// Backward and forward of one row (or of the header) exclude each other.
void Exclusive(QWidget* parent, QToolButton* backward, QToolButton* forward)
{
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    group->addButton(backward);
    group->addButton(forward);
}

// Reads back the address that Refill stored as item data. The None entry holds 0, and with no
// current item the invalid data also converts to 0, so both give null. The pointer may be stale:
// look it up in the model's units before using it.
CUnit* UnitOf(const QComboBox* combo)
{
    return reinterpret_cast<CUnit*>(combo->currentData().value<quintptr>());
}

} // namespace

CMotionDlgBar::CMotionDlgBar(std::function<CTolvaneView*()> activeView, QWidget* parent)
    : QWidget(parent), m_activeView(std::move(activeView)),
      m_globalSpeed(SpeedSlider(this, kGlobalSpeedMax, QStringLiteral("globalSpeed"))),
      m_globalBackward(IconButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("globalBackward"))),
      m_globalPause(IconButton(this, QStyle::SP_MediaPause, QStringLiteral("globalPause"))),
      m_globalForward(IconButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("globalForward")))
{
    setObjectName(QStringLiteral("motionPane"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    grid->addWidget(m_globalSpeed, 0, 0, 1, 2);
    grid->addWidget(m_globalBackward, 0, 2);
    grid->addWidget(m_globalPause, 0, 3);
    grid->addWidget(m_globalForward, 0, 4);
    Exclusive(this, m_globalBackward, m_globalForward);
    connect(m_globalSpeed, &QSlider::valueChanged, this, [this] { OnGlobalSpeed(); });
    connect(m_globalBackward, &QToolButton::clicked, this, [this] { OnDirection(-1); });
    connect(m_globalForward, &QToolButton::clicked, this, [this] { OnDirection(1); });
    connect(m_globalPause, &QToolButton::clicked, this, [this] { OnPause(); });

    // Row i sits in grid row i + 1, below the header. The lambdas capture i by value, so each
    // control keeps its own row number after the loop; the same number indexes m_rows and the
    // manager's motions.
    for (int i = 0; i < kRows; ++i)
    {
        SRow& row = m_rows[size_t(i)];
        const QString n = QString::number(i);
        row.unit = new QComboBox(this);
        row.unit->setObjectName(QStringLiteral("unit") + n);
        row.unit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        row.unit->setMinimumContentsLength(6);
        row.speed = SpeedSlider(this, kRowSpeedMax, QStringLiteral("speed") + n);
        row.backward = IconButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("backward") + n);
        row.pause = IconButton(this, QStyle::SP_MediaPause, QStringLiteral("pause") + n);
        row.forward = IconButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("forward") + n);
        Exclusive(this, row.backward, row.forward);
        grid->addWidget(row.unit, i + 1, 0);
        grid->addWidget(row.speed, i + 1, 1);
        grid->addWidget(row.backward, i + 1, 2);
        grid->addWidget(row.pause, i + 1, 3);
        grid->addWidget(row.forward, i + 1, 4);
        connect(row.unit, &QComboBox::activated, this, [this, i] { OnUnitSelected(i); });
        connect(row.speed, &QSlider::valueChanged, this, [this, i] { OnRowSpeed(i); });
        connect(row.backward, &QToolButton::clicked, this, [this, i] { OnRowDirection(i, -1); });
        connect(row.forward, &QToolButton::clicked, this, [this, i] { OnRowDirection(i, 1); });
        connect(row.pause, &QToolButton::clicked, this, [this, i] { OnRowPause(i); });
    }
    // The empty grid row 17, below the last one, takes the spare height, so the visible rows stay
    // packed at the top.
    grid->setRowStretch(kRows + 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setMinimumSize(200, 70);
    setEnabled(false);
}

CTolvaneView* CMotionDlgBar::ActiveView() const
{
    return m_activeView ? m_activeView() : nullptr;
}

// After a switch to another document the controls can still show the old rows until the next
// refill. A click in that time gets null here, so the old rows' values are not written into the
// new model.
CMotionManager* CMotionDlgBar::Manager(CTolvaneView* view) const
{
    CModel* model = view ? view->GetModel() : nullptr;
    // Only the manager the panel shows takes changes.
    if (!model || &model->GetMotions() != m_motionManager)
        return nullptr;
    return m_motionManager;
}

void CMotionDlgBar::MarkModified(CTolvaneView* view)
{
    if (CDocumentLink* document = view ? view->GetDocument() : nullptr)
        document->SetModifiedFlag(true);
}

void CMotionDlgBar::UpdateControls()
{
    CTolvaneView* view = m_activeView ? m_activeView() : nullptr;
    CModel* model = view ? view->GetModel() : nullptr;
    // Enabled with an active view even while hidden; the rows wait until shown
    // (the flag stays set), and act only on the manager they were filled from.
    setEnabled(model != nullptr);
    // Done before the early returns below, so that even a hidden panel keeps no pointer into a
    // model that may be gone.
    if (!model)
        m_motionManager = nullptr;
    if (!isVisible())
        return;
    if (!g_motionBarDirty)
        return;
    if (model)
        Refill(view);
    g_motionBarDirty = false;
}

void CMotionDlgBar::Refill(CTolvaneView* view)
{
    CModel* model = view->GetModel();
    m_motionManager = &model->GetMotions();
    const CMotionManager& motions = *m_motionManager;

    // setValue emits valueChanged, which would run OnGlobalSpeed and mark the document modified by
    // a mere refresh. The buttons need no blocker, since setChecked does not emit clicked.
    const QSignalBlocker blockSpeed(m_globalSpeed);
    m_globalForward->setChecked(motions.GetDirection() == 1);
    m_globalBackward->setChecked(motions.GetDirection() == -1);
    m_globalPause->setChecked(motions.IsPaused() != 0);
    m_globalSpeed->setValue(int(motions.GetSpeed()));

    const int count = int(motions.GetRowCount());
    const CUnits* units = model->GetUnits();
    for (int i = 0; i < kRows; ++i)
    {
        SRow& row = m_rows[size_t(i)];
        const QSignalBlocker blockCombo(row.unit);
        const QSignalBlocker blockSlider(row.speed);
        row.unit->clear();
        for (size_t u = 0; units && u < units->GetCount(); ++u)
        {
            CUnit* unit = units->GetAt(u);
            row.unit->addItem(ToQString(unit->GetName()), QVariant::fromValue(quintptr(unit)));
        }
        // Sorted before the None entry goes in, so that entry stays on top whatever its text. The
        // selection is looked up by name afterwards because sorting moves the items.
        row.unit->model()->sort(0);
        if (CUnit* driven = motions.GetMotionUnit(i))
        {
            row.unit->setCurrentIndex(row.unit->findText(ToQString(driven->GetName())));
            // Only a row that has a unit offers None. Inserting at 0 shifts the chosen unit down
            // by one, and the box keeps it current.
            row.unit->insertItem(0, LoadQString(kNoneStringId), QVariant::fromValue(quintptr(0)));
        }
        else
            row.unit->setCurrentIndex(-1);
        // Undoes the squaring in OnRowSpeed: a stored 400 shows at position 20, and 410 gives
        // 20.2, cut to 20. The signals are blocked, so 410 stays stored until the user moves the
        // slider.
        row.speed->setValue(int(std::sqrt(double(motions.GetMotionSpeed(i)))));
        const int32_t direction = motions.GetMotionDirection(i);
        row.forward->setChecked(direction == 1);
        row.backward->setChecked(direction == -1);
        row.pause->setChecked(motions.IsMotionPaused(i) != 0);
        // The rows in use and one more for a new motion.
        const bool shown = i <= count;
        // With 2 motions, rows 0, 1 and 2 show and 3 to 15 are hidden; with 16 there is no spare
        // row.
        for (QWidget* control : {static_cast<QWidget*>(row.unit), static_cast<QWidget*>(row.speed),
                                 static_cast<QWidget*>(row.backward), static_cast<QWidget*>(row.pause),
                                 static_cast<QWidget*>(row.forward)})
            control->setVisible(shown);
    }
}

void CMotionDlgBar::OnUnitSelected(int row)
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    if (!motions)
        return;
    CUnit* unit = UnitOf(m_rows[size_t(row)].unit);
    // A list filled before an undo may name a unit that is gone: refill instead.
    const CUnits* units = view->GetModel()->GetUnits();
    if (unit && (!units || !units->Contains(unit)))
    {
        g_motionBarDirty = true;
        UpdateControls();
        return;
    }
    motions->SetMotion(row, unit);
    g_motionBarDirty = true;
    UpdateControls();
    MarkModified(view);
}

void CMotionDlgBar::OnRowDirection(int row, int32_t direction)
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    if (!motions)
        return;
    if (motions->SetMotionDirection(row, direction))
        MarkModified(view);
    g_motionBarDirty = true;
    UpdateControls();
}

void CMotionDlgBar::OnRowPause(int row)
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    // The button is checkable and toggles before clicked is emitted, so isChecked already gives
    // the new state.
    if (motions && motions->SetMotionPaused(row, m_rows[size_t(row)].pause->isChecked() ? 1 : 0))
        MarkModified(view);
}

void CMotionDlgBar::OnRowSpeed(int row)
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    const int position = m_rows[size_t(row)].speed->value();
    // The position is squared, which gives fine steps at slow speeds and coarse ones at fast: 10
    // to 11 is 100 to 121, 299 to 300 is 89401 to 90000, the highest speed a row can send.
    if (motions && motions->SetMotionSpeed(row, float(position * position)))
        MarkModified(view);
}

void CMotionDlgBar::OnDirection(int32_t direction)
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    if (!motions)
        return;
    motions->SetDirection(direction);
    MarkModified(view);
    g_motionBarDirty = true;
    UpdateControls();
}

void CMotionDlgBar::OnPause()
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    if (!motions)
        return;
    const bool paused = m_globalPause->isChecked();
    motions->SetPaused(paused ? 1 : 0);
    // The pause is not stored: starting or stopping changes no document.
    view->RunMotion(!paused);
}

void CMotionDlgBar::OnGlobalSpeed()
{
    CTolvaneView* view = ActiveView();
    CMotionManager* motions = Manager(view);
    if (!motions)
        return;
    // The global speed is stored as it stands, 1 to 50, without the squaring used for the rows.
    motions->SetSpeed(float(m_globalSpeed->value()));
    MarkModified(view);
}
