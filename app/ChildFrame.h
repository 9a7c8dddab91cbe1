#pragma once

#include <QMdiSubWindow>
#include <QPointer>

class CAppDocument;
class CGLView;
class CTolvaneSplitterWnd;

// A document window: a tab of the main frame holding the splitter of views.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    // The show states stored in the profile.
    enum EShowState : int32_t
    {
        stateNormal = 1,
        stateMinimized = 2,
        stateMaximized = 3,
    };

    explicit CChildFrame(CAppDocument* document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Builds the splitter with its first view; called once, after
    // construction, so that CreateView reaches the derived frame.
    void CreateClient();

    CAppDocument* Document() const { return m_document; }
    // Leaves the document's list of windows (the window is closing).
    void DetachDocument();
    CTolvaneSplitterWnd* Splitter() const { return m_splitter; }
    // The pane that last had the focus, else the first.
    CGLView* ActiveView() const;
    int32_t ShowState() const;
    void ApplyShowState(int32_t state);

signals:
    void Closed(CChildFrame* frame);
    void ActiveViewChanged(CChildFrame* frame);
    void BarsChanged(CChildFrame* frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The views of a document; the 3D view takes this over.
    virtual CGLView* CreateView(QWidget* parent);

private:
    void OnViewCreated(CGLView* view);

    CAppDocument* m_document;
    CTolvaneSplitterWnd* m_splitter;
    QPointer<CGLView> m_activeView;
};
