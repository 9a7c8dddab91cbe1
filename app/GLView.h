#pragma once

#include <QColor>
#include <QOpenGLWidget>
#include <QString>

#include <cstdint>

class QComboBox;
class CChildFrame;

// The OpenGL base of the program's 3D view. It sets the context up, works in
// device pixels (the framebuffer's, not the widget's logical ones) and, until
// the model is drawn here, clears to the view's background.
class CGLView : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit CGLView(QWidget* parent = nullptr);
    ~CGLView() override;

    // The surface format and context sharing every view uses; call before
    // the QApplication exists.
    static void SetDefaultFormat();

    int DeviceWidth() const;
    int DeviceHeight() const;
    // A point in widget coordinates, in device pixels with y downwards.
    QPoint ToDevice(const QPointF& point) const;

    // Whether a picture of this view has reached the screen.
    bool HasShownFrame() const { return m_shownFrame; }

    bool ShowsBackground() const { return m_showBackground; }
    uint32_t BackgroundColour() const { return m_backgroundColour; } // 0x00BBGGRR
    QColor ClearColour() const;

    CChildFrame* Frame() const;

    // What the main frame and its bars ask of the active view. The 3D view
    // answers them; here they answer as a view without a model.
    virtual void ZoomByPercent(int percent, bool noHistory);
    virtual void PlayerCommand(int32_t command, int amount);
    virtual int PlayerStep() const { return -1; } // -1: the whole model
    virtual int PartCount() const { return 0; }
    QString FormatPartsDrawn() const;
    virtual QString PartPaneText() const { return {}; }
    virtual QString BlockPaneText() const { return {}; }
    virtual int32_t StatusMessageId() const;
    virtual QString CurrentUnitName() const { return {}; }
    virtual void FillBlockCombo(QComboBox& combo);
    virtual void FillUnitCombo(QComboBox& combo);
    virtual void ShowBlockByName(const QString& name);
    virtual void SetCurrentUnitByName(const QString& name);
    // Whether Add Part is enabled for this view; the model decides in a 3D view.
    virtual bool UpdateAddPartUI() { return false; }

signals:
    void Activated(CGLView* view);
    // The bars should show the view's state at once (a player tick).
    void BarsChanged();
    void FirstFrameShown();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintGL() override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    virtual void ClearBuffers();
    virtual void RenderScene();

    // The framebuffer holds no picture yet: the paint while hidden drew none.
    bool m_pictureOwed = false;

    // Paints that drew the scene (not the clear while hidden), and with timing
    // on the time of the last one, finished: for the start-up benchmark.
    int FullPaints() const { return m_fullPaints; }
    double LastPaintMilliseconds() const { return m_lastPaintMs; }
    void TimePaints(bool on) { m_timePaints = on; }

private:
    bool m_showBackground = false;
    uint32_t m_backgroundColour = 0xFFFFD9;
    bool m_contextFailed = false;
    bool m_resizingHidden = false;
    bool m_shownFrame = false;
    bool m_timePaints = false;
    int m_fullPaints = 0;
    double m_lastPaintMs = 0;
};
