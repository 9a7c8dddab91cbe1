#pragma once

#include "app/SliderButton.h"

#include <QToolBar>

#include <functional>

class CGLView;

// The step player's toolbar with its slider over the model's parts.
class CPlayerBar : public QToolBar
{
    Q_OBJECT
public:
    CPlayerBar(const QString& title, std::function<CGLView*()> activeView, QWidget* parent = nullptr);

    CSliderButton* PlayerSlider() const { return m_playerSlider; }

    // Range 0 .. the active model's part count, position its player step;
    // without a view at 0 and disabled.
    void UpdateSlider();
    void OnPlayerScrolled(CSliderButton::EScroll code, int position);

private:
    std::function<CGLView*()> m_activeView;
    CSliderButton* m_playerSlider;
};
