#include "app/ChildFrame.h"

#include "app/AppDocument.h"
#include "app/GLView.h"
#include "app/TolvaneSplitterWnd.h"
#include "app/TolvaneView.h"
#include "platform/ProfileTable.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

CChildFrame::CChildFrame(CAppDocument* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_splitter(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Every key belongs to the program's command table: the window menu's
    // own (Close on Ctrl+W) would make a key given to a command ambiguous,
    // so that neither fired.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    if (m_document)
        m_document->AddFrame(this);
}

void CChildFrame::CreateClient()
{
    if (m_splitter)
        return;
    m_splitter = new CTolvaneSplitterWnd([this](QWidget* parent) { return CreateView(parent); }, this);
    connect(m_splitter, &CTolvaneSplitterWnd::ViewCreated, this, &CChildFrame::OnViewCreated);
    // The first pane came with the splitter, before the connection.
    for (CGLView* view : m_splitter->Views())
        OnViewCreated(view);
    setWidget(m_splitter);
}

CChildFrame::~CChildFrame()
{
    if (m_document)
        m_document->RemoveFrame(this);
}

void CChildFrame::DetachDocument()
{
    // The views go later than the document; they must not reach it.
    if (m_splitter)
        for (CGLView* view : m_splitter->Views())
            if (auto* own = qobject_cast<CTolvaneView*>(view))
                own->DetachDocument();
    if (m_document)
        m_document->RemoveFrame(this);
    m_document = nullptr;
}

CGLView* CChildFrame::CreateView(QWidget* parent)
{
    if (m_document)
        return new CTolvaneView(m_document, parent);
    return new CGLView(parent);
}

void CChildFrame::OnViewCreated(CGLView* view)
{
    connect(view, &CGLView::Activated, this,
            [this](CGLView* active)
            {
                m_activeView = active;
                emit ActiveViewChanged(this);
            });
    connect(view, &CGLView::BarsChanged, this, [this] { emit BarsChanged(this); });
}

CGLView* CChildFrame::ActiveView() const
{
    if (m_activeView)
        return m_activeView;
    if (!m_splitter)
        return nullptr;
    std::vector<CGLView*> views = m_splitter->Views();
    return views.empty() ? nullptr : views.front();
}

int32_t CChildFrame::ShowState() const
{
    if (isMinimized())
        return stateMinimized;
    // A tab shows its document filling the area, whichever tab is in front.
    if (mdiArea() && mdiArea()->viewMode() == QMdiArea::TabbedView)
        return stateMaximized;
    return isMaximized() ? stateMaximized : stateNormal;
}

void CChildFrame::ApplyShowState(int32_t state)
{
    switch (state)
    {
    case stateMinimized:
        showMinimized();
        break;
    case stateNormal:
        showNormal();
        break;
    default:
        showMaximized();
        break;
    }
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // The last window of a modified document asks whether to save it.
    if (m_document && m_document->Frames().size() == 1 && !m_document->SaveModified())
    {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    CProfileTable::SetInt(EProfileValue::childFrame, ShowState());
    emit Closed(this);
}
