/*
 * Connects a slider to the step player of the active view. The view is asked for anew on each use
 * and never stored, so a closed view leaves no stale pointer here. The bar does not watch the
 * view: UpdateSlider must be called when the view, its parts or its step change.
 */
#include "app/PlayerBar.h"

#include "app/GLView.h"
#include "resources/CommandIds.h"

CPlayerBar::CPlayerBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent)
    : QToolBar(title, parent), m_activeView(std::move(activeView)),
      m_playerSlider(new CSliderButton(Cmd::playerSlider, 0, this))
{
    m_playerSlider->SetRange(0, 100);
    connect(m_playerSlider, &CSliderButton::Scrolled, this, &CPlayerBar::OnPlayerScrolled);
}

void CPlayerBar::UpdateSlider()
{
    CGLView* view = m_activeView();
    if (!view)
    {
        m_playerSlider->SetValue(0);
        m_playerSlider->setEnabled(false);
        return;
    }
    const int count = view->PartCount();
    const int step = view->PlayerStep();
    m_playerSlider->SetRange(0, count);
    // Step -1 goes to the end of the range: with 12 parts the slider stands at 12.
    m_playerSlider->SetValue(step == -1 ? count : step);
    m_playerSlider->setEnabled(true);
}

void CPlayerBar::OnPlayerScrolled(CSliderButton::EScroll code, int position)
{
    if (code == CSliderButton::EScroll::endTrack)
        return;
    if (CGLView* view = m_activeView())
        view->PlayerCommand(m_playerSlider->Command(), position);
}
