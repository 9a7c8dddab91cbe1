#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;
class CCommandTable;
class CSliderButton;

// What the user may change about the toolbars: which buttons, in which
// order, on which toolbar; toolbars of the user's own; buttons' images; the
// sliders' widths; the keys of commands; the toolbar options. Buttons are
// dragged while the Customize dialog is open, or with Alt at any time. The
// whole of it is kept in the profile and read at the next start.
class CToolbarCustomizer : public QObject
{
    Q_OBJECT
public:
    // A button's image: the command's own, none (its text shows), or one of
    // the user images by number.
    static constexpr int kDefaultImage = -1;
    static constexpr int kTextOnly = -2;
    static constexpr int kUserImageSize = 16;
    static constexpr qint64 kUserImagesMaxBytes = 819200;
    // Every image of an uncompressed 24-bit strip within the byte limit; a
    // compressed file that claims more is refused before it is decoded.
    static constexpr int kMaxUserImages = 2048;

    struct SOptions
    {
        bool screenTips = true;
        bool shortcutsInTips = true;
        bool textLabels = false;
        bool operator==(const SOptions&) const = default;
    };

    CToolbarCustomizer(QMainWindow& frame, CCommandTable& commands);
    ~CToolbarCustomizer() override;

    // A toolbar of the program, filled from its resource; special(id) gives
    // the slider and combo buttons that stand for some of its commands.
    void AddProgramBar(QToolBar* bar, int32_t resourceId, std::function<QAction*(int32_t)> special);
    // The program's toolbars, then the user's, in the order they were made.
    std::vector<QToolBar*> Bars() const;
    const std::vector<QToolBar*>& UserBars() const { return m_userBars; }
    bool IsUserBar(const QToolBar* bar) const;
    QToolBar* FindBar(const QString& objectName) const;

    // A user toolbar with that name, shown on top; null when the name is
    // empty or another toolbar has it.
    QToolBar* NewUserBar(const QString& name);
    bool RenameUserBar(QToolBar* bar, const QString& name);
    bool IsNameFree(const QString& name, const QToolBar* except = nullptr) const;
    void DeleteUserBar(QToolBar* bar);
    // Puts a program toolbar's buttons back as the resource has them, with
    // its sliders and combo boxes.
    void ResetBar(QToolBar* bar);
    void ResetAll();

    // The slider or combo standing for a command; null for other commands.
    QAction* SpecialAction(int32_t id) const;
    // A button for the command before `before` (null: at the end). A slider
    // already on the bar moves there; a combo box leaves the bar it was on.
    QAction* InsertButton(QToolBar* bar, int32_t id, QAction* before);
    void MoveButton(QAction* button, QToolBar* from, QToolBar* to, QAction* before);
    void RemoveButton(QToolBar* bar, QAction* button);
    // The buttons and separators, without the customize button.
    QList<QAction*> Buttons(const QToolBar* bar) const;
    QAction* CustomizeButton(const QToolBar* bar) const;
    // The button before which something dropped at pos (bar coordinates)
    // goes; null: at the end.
    QAction* InsertionPoint(const QToolBar* bar, QPoint pos) const;
    static int32_t CommandOf(const QAction* button);

    // While the Customize dialog is open: a press on a button chooses and
    // drags it instead of running it; a slider's right edge sets its width.
    void SetCustomizing(bool customizing);
    bool IsCustomizing() const { return m_customizing; }
    QToolBar* SelectedBar() const { return m_selectedBar; }
    QAction* SelectedButton() const { return m_selectedButton; }
    void Select(QToolBar* bar, QAction* button);

    int ButtonImage(const QAction* button) const;
    void SetButtonImage(QAction* button, int image);

    // Starts dragging a button (source set) or a command of the dialog's
    // list (source null); the button's release ends it. The drags stay in
    // the program: a release over a toolbar puts the button there, anywhere
    // else it removes a dragged button; Escape gives up.
    void StartDrag(int32_t id, QToolBar* source, QAction* button);
    bool IsDragging() const { return m_drag.has_value(); }
    // A release at the global point.
    void EndDrag(QPoint globalPos);
    void CancelDrag();

    SOptions Options() const { return m_options; }
    void SetOptions(const SOptions& options);

    // The images of a bitmap strip of 16-pixel squares side by side; none
    // when the file is missing, larger than kUserImagesMaxBytes, no bitmap,
    // or no such strip of at most kMaxUserImages.
    static std::vector<QImage> ReadUserImages(const QString& path);
    // While none are installed: the images of "UserImages.bmp" in the
    // current folder become every toolbar's user images.
    static void LoadUserImages();
    static const std::vector<QImage>& UserImages();
    static void ForgetInstalledUserImages();

    // The whole customisation as bytes, and back. A state that is damaged
    // or not the program's changes nothing and gives false.
    QByteArray SaveState() const;
    bool RestoreState(const QByteArray& state);
    void Save() const;
    bool Restore();

signals:
    // A toolbar was made, renamed, deleted, shown or hidden, or a button
    // went on, off or along one.
    void BarsChanged();
    void SelectionChanged();
    void CustomizeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SProgramBar
    {
        QToolBar* bar;
        int32_t resourceId;
        std::function<QAction*(int32_t)> special;
    };
    struct SPress
    {
        QPointer<QToolBar> bar;
        QPointer<QAction> button;
        QPoint globalStart;
        int startWidth = 0;
        bool resizing = false;
    };

    void PrepareBar(QToolBar* bar);
    void ClearBar(QToolBar* bar);
    void AppendCustomizeButton(QToolBar* bar);
    void TakeOffOtherBars(QAction* special, QToolBar* keep);
    QToolBar* OurBarOf(QObject* object) const;
    void RefreshButtons();
    void RefreshButton(QAction* button) const;
    QAction* ButtonUnder(QToolBar* bar, QWidget* widget, QPoint globalPos) const;
    bool HandleMouse(QWidget* widget, QEvent* event);
    void DropOn(QToolBar* bar, QPoint pos);
    QString UniqueObjectName() const;

    QMainWindow& m_frame;
    CCommandTable& m_commands;
    std::vector<SProgramBar> m_programBars;
    std::vector<QToolBar*> m_userBars;
    bool m_customizing = false;
    QPointer<QToolBar> m_selectedBar;
    QPointer<QAction> m_selectedButton;
    std::optional<SPress> m_press;
    // The button being dragged, null for a command of the dialog's list.
    struct SDrag
    {
        int32_t id = 0;
        QPointer<QToolBar> bar;
        QPointer<QAction> button;
    };
    std::optional<SDrag> m_drag;
    SOptions m_options;
};
