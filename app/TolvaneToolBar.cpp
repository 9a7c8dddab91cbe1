/*
 * Turns movements of the zoom slider into relative zooms of the active view. m_zoomPos holds the
 * position already zoomed to, so a scroll applies just the difference: from 0 to 10 asks for -10
 * percent, a smaller band and so a larger picture. With no active view a scroll is ignored.
 */
#include "app/TolvaneToolBar.h"

#include "app/GLView.h"
#include "resources/CommandIds.h"

#include <QSlider>

CTolvaneToolBar::CTolvaneToolBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent)
    : QToolBar(title, parent), m_activeView(std::move(activeView)),
      m_zoomSlider(new CSliderButton(Cmd::zoomSlider, 0, this))
{
    m_zoomSlider->SetRange(-kZoomRange, kZoomRange);
    connect(m_zoomSlider, &CSliderButton::Scrolled, this, &CTolvaneToolBar::OnZoomScrolled);
}

void CTolvaneToolBar::ResetZoomSlider()
{
    m_zoomSlider->SetRange(-kZoomRange, kZoomRange);
    m_zoomSlider->SetValue(0);
    m_zoomPos = 0;
}

void CTolvaneToolBar::UpdateZoomSlider()
{
    m_zoomSlider->setEnabled(m_activeView() != nullptr);
}

void CTolvaneToolBar::OnZoomScrolled(CSliderButton::EScroll code, int position)
{
    CGLView* view = m_activeView();
    if (!view)
        return;
    if (position != m_zoomPos)
    {
        // Rightwards, to larger positions, zooms in; drag steps record no
        // camera in the history.
        view->ZoomByPercent(m_zoomPos - position, code == CSliderButton::EScroll::thumbTrack);
        m_zoomPos = position;
    }
    // Zero percent leaves the zoom alone but records the camera that the unrecorded drag steps
    // reached.
    if (code == CSliderButton::EScroll::endTrack)
    {
        view->ZoomByPercent(0, false);
        if (position == m_zoomSlider->Minimum() || position == m_zoomSlider->Maximum())
        {
            m_zoomPos = (m_zoomSlider->Minimum() + m_zoomSlider->Maximum()) / 2;
            m_zoomSlider->SetValue(m_zoomPos);
        }
    }
}
