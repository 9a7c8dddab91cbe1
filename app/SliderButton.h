#pragma once

#include <QWidgetAction>

#include <vector>

class QSlider;

// A toolbar button that is a slider: the zoom slider and the player slider.
// Every toolbar showing the button gets a slider of its own; they all show
// the same range and position.
class CSliderButton : public QWidgetAction
{
    Q_OBJECT
public:
    enum class EScroll
    {
        thumbTrack, // the thumb is being dragged
        step,       // a key, a click beside the thumb or the wheel moved it
        endTrack,   // the move is over
    };

    CSliderButton(int32_t command, int width, QObject* parent);

    int32_t Command() const { return m_command; }
    int Width() const { return m_width; }
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    int Value() const { return m_value; }

    // Stored and passed on to every slider of the button, without notice.
    void SetRange(int minimum, int maximum);
    void SetValue(int value);

    std::vector<QSlider*> Sliders() const;

signals:
    void Scrolled(CSliderButton::EScroll code, int position);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void FitToOrientation(QSlider* slider, Qt::Orientation orientation) const;
    void OnUserMove(QSlider* slider, EScroll code, int position);

    int32_t m_command;
    int m_width;
    int m_min = 0;
    int m_max = 0;
    int m_value = 0;
};
