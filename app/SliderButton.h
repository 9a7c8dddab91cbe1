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

    // The trackbar style kept in the button's stored record.
    static constexpr int32_t kDefaultStyle = 0x50000110;
    static constexpr int kDefaultWidth = 150;
    static constexpr int kMinimumWidth = 20;
    static constexpr int kMaximumWidth = 2000;

    CSliderButton(int32_t command, int width, QObject* parent);

    int32_t Command() const { return m_command; }
    // The width of new sliders; each toolbar's slider keeps its own.
    int Width() const { return m_width; }
    int WidthOn(const QWidget* bar) const;
    // Kept within kMinimumWidth .. kMaximumWidth.
    void SetWidthOn(QWidget* bar, int width);
    QSlider* SliderOn(const QWidget* bar) const;
    int32_t Style() const { return m_style; }
    void SetStyle(int32_t style) { m_style = style; }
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
    int32_t m_style = kDefaultStyle;
    int m_min = 0;
    int m_max = 0;
    int m_value = 0;
};
