// The view's motion timer, its step player, and the Link and Engage commands
// on two selected parts.

#include "app/BarFlags.h"
#include "app/EngagementDlg.h"
#include "app/LinkDlg.h"
#include "app/TolvaneView.h"
#include "framework/DocumentLink.h"
#include "model/EngagementManager.h"
#include "model/Model.h"
#include "resources/CommandIds.h"

#include <QTimer>

#include <algorithm>

// ---- motion ----

void CTolvaneView::RunMotion(bool run)
{
    // The timer is created on the first start and kept. A stop before that finds no timer and just
    // records the state below.
    if (run && !m_motionTimer)
    {
        m_motionTimer = new QTimer(this);
        m_motionTimer->setInterval(kMotionMilliseconds);
        connect(m_motionTimer, &QTimer::timeout, this, &CTolvaneView::OnMotionTick);
    }
    if (m_motionTimer)
    {
        if (run)
            m_motionTimer->start();
        else
            m_motionTimer->stop();
    }
    m_motionRunning = run;
}

// The model advances its own motion and reports whether anything moved, so an idle tick costs no
// repaint.
void CTolvaneView::OnMotionTick()
{
    CModel* model = GetModel();
    // A tick that moved nothing needs no new picture.
    if (model && model->OnTimer(this))
        update();
}

// ---- step player ----

void CTolvaneView::PlayerCommand(int32_t command, int amount)
{
    // A step of -1 stands for the whole model, while 0 to count is a position in the build-up. The
    // commands below keep these two meanings apart.
    const int32_t count = PartCount();
    int32_t& step = m_player.m_playerStep;
    switch (command)
    {
    case Cmd::playerStepForward:
        // With the whole model shown there is nothing further to step to. Otherwise the step stops
        // at the count: step 8 of 10 moved by 5 gives 10, not 13.
        if (step != -1)
        {
            step = std::min(step + amount, count);
            // True only while no player timer has been created, so the steps made by OnPlayerTick
            // leave the flag off.
            m_player.m_selectStepPart = m_playerTimer == nullptr;
            update();
        }
        break;
    case Cmd::playerStepBackward:
        // The whole model counts as the last step when going back, or the subtraction would start
        // from -1. With 10 parts, one step back from -1 gives 9.
        if (step == -1)
            step = count;
        if (step != 0)
        {
            step = std::max(step - amount, 0);
            m_player.m_selectStepPart = m_playerTimer == nullptr;
            update();
        }
        break;
    case Cmd::playerGoToEnd:
        // Stopping first clears the play direction, so the next tick cannot move away from the
        // position set here.
        PlayerCommand(Cmd::playerStop, 1);
        step = -1;
        update();
        break;
    case Cmd::playerGoToBeginning:
        PlayerCommand(Cmd::playerStop, 1);
        step = 0;
        update();
        break;
    case Cmd::playerStop:
        // The timer keeps running: a stopped player's ticks only refresh the bars.
        m_playerPaused = false;
        // With direction 0, OnPlayerTick steps neither way and just emits BarsChanged. The speed
        // also drops back to 1 for the next play.
        m_playDirection = 0;
        m_playerSpeed = 1;
        break;
    case Cmd::playerSavePoint:
        m_savedStep = step;
        break;
    case Cmd::playerGoToSavedPoint:
        m_player.m_selectStepPart = true;
        step = m_savedStep;
        update();
        break;
    case Cmd::playerSlider:
        // The slider's value is taken as it is, without the limits that the step commands apply.
        step = amount;
        update();
        break;
    case Cmd::playerPlayBackward:
    case Cmd::playerPlayForward:
        // Later play commands reuse the running timer and change just the direction, so two timers
        // can't step the model at once.
        if (!m_playerTimer)
        {
            m_playerTimer = new QTimer(this);
            m_playerTimer->setInterval(kPlayerMilliseconds);
            connect(m_playerTimer, &QTimer::timeout, this, &CTolvaneView::OnPlayerTick);
            m_playerTimer->start();
        }
        m_playDirection = command == Cmd::playerPlayForward ? 1 : -1;
        // Playing forward from the whole model starts at the beginning.
        if (command == Cmd::playerPlayForward && step == -1)
            step = 0;
        break;
    case Cmd::playerPause:
        if (m_playerTimer)
            m_playerPaused = !m_playerPaused;
        break;
    default:
        // An unknown command leaves by return, not break, so the bar isn't marked for a refresh.
        return;
    }
    g_modelBarDirty = true;
}

void CTolvaneView::OnPlayerTick()
{
    if (m_playerPaused)
        return;
    // A reference, because PlayerCommand changes the step and the end tests below must see the new
    // value.
    const int32_t& step = m_player.m_playerStep;
    if (m_playDirection == -1)
    {
        PlayerCommand(Cmd::playerStepBackward, m_playerSpeed);
        if (step == 0)
            PlayerCommand(Cmd::playerStop, 1);
    }
    else if (m_playDirection == 1)
    {
        PlayerCommand(Cmd::playerStepForward, m_playerSpeed);
        // With 10 parts, step 9 at speed 4 is held at 10, and going to the end then turns it into
        // -1 and stops the play. The test for -1 ends a forward play that finds the whole model
        // already shown.
        if (step == PartCount() || step == -1)
            PlayerCommand(Cmd::playerGoToEnd, 1);
    }
    emit BarsChanged();
}

void CTolvaneView::ChangePlayerSpeed(int by)
{
    m_playerSpeed = std::clamp(m_playerSpeed + by, 1, kMaxPlayerSpeed);
}

// ---- two selected parts ----

void CTolvaneView::OnLink()
{
    CModel* model = GetModel();
    CPart* first = model ? model->GetFirstSelected(this) : nullptr;
    CPart* second = model ? model->GetFirstSelected(this, true) : nullptr;
    if (!first || !second)
        return;
    CLinkDlg dialog(this);
    dialog.m_part1 = first;
    dialog.m_part2 = second;
    if (dialog.exec() == QDialog::Accepted)
        if (CDocumentLink* document = GetDocument())
            document->SetModifiedFlag(true);
}

void CTolvaneView::OnEngage()
{
    CModel* model = GetModel();
    if (!model)
        return;
    // The model calls back with the fields to edit, and the dialog's result tells it how to go on.
    // The lambda's reference to the fields is used just while the modal dialog runs.
    model->Engage(this,
                  [this](SEngagementFields& fields)
                  {
                      CEngagementDlg dialog(fields, this);
                      return dialog.Run();
                  });
    update();
}
