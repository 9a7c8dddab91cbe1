#pragma once

#include "app/SliderButton.h"

#include <QToolBar>

#include <functional>

class CGLView;

// The standard toolbar with its zoom slider. The slider is a spring that
// returns to the middle only from its ends: a drag to an end zooms by up to
// half the window in one go, and the next drag starts from the middle again.
class CTolvaneToolBar : public QToolBar
{
    Q_OBJECT
public:
    static constexpr int kZoomRange = 50;

    CTolvaneToolBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent = nullptr);

    CSliderButton* ZoomSlider() const { return m_zoomSlider; }
    int ZoomPos() const { return m_zoomPos; }
    // After the slider was set from a stored state: the next drag zooms
    // from where the thumb stands.
    void SyncZoomPos() { m_zoomPos = m_zoomSlider->Value(); }
    // The slider as a new one stands: the program's range, thumb in the middle.
    void ResetZoomSlider();

    // Enables the zoom slider exactly when a view is active.
    void UpdateZoomSlider();
    void OnZoomScrolled(CSliderButton::EScroll code, int position);

private:
    std::function<CGLView*()> m_activeView;
    CSliderButton* m_zoomSlider;
    int m_zoomPos = 0;
};
