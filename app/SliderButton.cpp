/*
 * Runs one toolbar action that owns a range and a position and shows them on a separate QSlider
 * for each toolbar. A user's move on one slider goes through OnUserMove, which stores the
 * position, copies it to the others and emits Scrolled. Changes made by the program reach the
 * sliders with their signals blocked, so they are not reported as moves. Width is the exception to
 * the sharing: each slider carries its own as a property.
 */
#include "app/SliderButton.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>

// A width of zero or less stands for the default of 150.
CSliderButton::CSliderButton(int32_t command, int width, QObject* parent)
    : QWidgetAction(parent), m_command(command), m_width(width > 0 ? width : kDefaultWidth)
{
    setData(command);
}

void CSliderButton::SetRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    // std::clamp needs its bounds in order. If the maximum lies below the minimum, as in 5 to 2,
    // both bounds become 5 and so does the value.
    m_value = std::clamp(m_value, m_min, std::max(m_min, m_max));
    for (QSlider* slider : Sliders())
    {
        // Unblocked, a changed value would send valueChanged and be announced as a step by the
        // user.
        QSignalBlocker block(slider);
        slider->setRange(m_min, m_max);
        slider->setValue(m_value);
    }
}

void CSliderButton::SetValue(int value)
{
    m_value = value;
    for (QSlider* slider : Sliders())
    {
        QSignalBlocker block(slider);
        slider->setValue(value);
    }
}

std::vector<QSlider*> CSliderButton::Sliders() const
{
    // Qt keeps the list of widgets made by createWidget, so there is no second list here to update
    // when a toolbar drops its slider.
    std::vector<QSlider*> sliders;
    for (QWidget* widget : createdWidgets())
        if (auto* slider = qobject_cast<QSlider*>(widget))
            sliders.push_back(slider);
    return sliders;
}

namespace
{
const char* const kWidthProperty = "sliderWidth";
}

QSlider* CSliderButton::SliderOn(const QWidget* bar) const
{
    for (QSlider* slider : Sliders())
        if (slider->parentWidget() == bar)
            return slider;
    return nullptr;
}

int CSliderButton::WidthOn(const QWidget* bar) const
{
    QSlider* slider = SliderOn(bar);
    // A bar without a slider reports the width that a new one would get.
    return slider ? slider->property(kWidthProperty).toInt() : m_width;
}

void CSliderButton::SetWidthOn(QWidget* bar, int width)
{
    if (QSlider* slider = SliderOn(bar))
    {
        // A width of 5 is stored as 20 and one of 3000 as 2000. The slider is then resized at once
        // in its present orientation.
        slider->setProperty(kWidthProperty, std::clamp(width, kMinimumWidth, kMaximumWidth));
        FitToOrientation(slider, slider->orientation());
    }
}

void CSliderButton::FitToOrientation(QSlider* slider, Qt::Orientation orientation) const
{
    const int width = slider->property(kWidthProperty).toInt();
    slider->setOrientation(orientation);
    // Width means length along the bar: 150 gives 150 by 20 on a horizontal bar and 20 by 150 on a
    // vertical one.
    if (orientation == Qt::Horizontal)
        slider->setFixedSize(width, 20);
    else
        slider->setFixedSize(20, width);
}

QWidget* CSliderButton::createWidget(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QStringLiteral("slider%1").arg(m_command));
    slider->setTickPosition(QSlider::NoTicks);
    // The range goes first because QSlider limits a value to its current range. Both are set
    // before the connections below, so creation emits no Scrolled.
    slider->setRange(m_min, m_max);
    slider->setValue(m_value);
    slider->setToolTip(toolTip());
    slider->setFocusPolicy(Qt::ClickFocus);
    slider->setProperty(kWidthProperty, m_width);
    Qt::Orientation orientation = Qt::Horizontal;
    if (auto* bar = qobject_cast<QToolBar*>(parent))
    {
        orientation = bar->orientation();
        connect(bar, &QToolBar::orientationChanged, slider,
                [this, slider](Qt::Orientation o) { FitToOrientation(slider, o); });
    }
    FitToOrientation(slider, orientation);
    connect(slider, &QSlider::sliderMoved, this,
            [this, slider](int position) { OnUserMove(slider, EScroll::thumbTrack, position); });
    connect(slider, &QSlider::sliderReleased, this,
            [this, slider] { OnUserMove(slider, EScroll::endTrack, slider->value()); });
    // Keys, clicks beside the thumb and the wheel have no release, so one step to 11 is reported
    // as step 11 and directly after it endTrack 11.
    connect(slider, &QSlider::valueChanged, this,
            [this, slider](int position)
            {
                // While the thumb is dragged the moves arrive as sliderMoved.
                if (slider->isSliderDown())
                    return;
                OnUserMove(slider, EScroll::step, position);
                OnUserMove(slider, EScroll::endTrack, position);
            });
    return slider;
}

void CSliderButton::OnUserMove(QSlider* slider, EScroll code, int position)
{
    Q_UNUSED(slider);
    // The end of a move brings no new position to store. For the other codes the value is stored
    // before the signal, so a receiver that asks Value() gets the new one.
    if (code != EScroll::endTrack)
        SetValue(position);
    emit Scrolled(code, position);
}
