/*
 * Connects one core document with its windows, turning its callbacks into dialogs, prompts and
 * title changes. Commands go down to the core document, which may call back here, for a save path
 * for example, before it returns; the path it ends up with is then copied back by TakePath. Title,
 * path and modified state all reach the windows through UpdateFrameTitles. The core document is
 * owned, while the frames are plain pointers that must be removed before they die.
 */
#include "app/AppDocument.h"

#include "framework/SelectorOwner.h"

#include "app/AppResources.h"
#include "app/ChildFrame.h"
#include "app/PropertiesDlg.h"
#include "app/QtGLContext.h"
#include "app/TolvaneView.h"
#include "app/WaitCursor.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace
{

// The canonical path is empty for a file that does not exist, so such a path is just made
// absolute.
QString CanonicalOrAbsolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Goes through UTF-16, so names outside the system's 8-bit encoding survive; FromPath is the way
// back.
std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString FromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

// The core document is built first and gets this host while title and path do not exist yet, so
// its constructor must not call back into methods that read them.
CAppDocument::CAppDocument(QString title, QString path)
    : m_doc(std::make_unique<CTolvaneDoc>(this)), m_title(std::move(title)), m_path(std::move(path))
{
    // Files name the classes they hold; the registry must know them first.
    RegisterCoreClasses();
    if (!m_path.isEmpty())
        m_doc->SetPathName(ToPath(m_path));
}

CAppDocument::~CAppDocument()
{
    // While this host is whole: closing frees the lists and tells the views.
    m_doc->OnCloseDocument();
}

std::unique_ptr<CAppDocument> CAppDocument::CreateNew(QString title)
{
    auto document = std::make_unique<CAppDocument>(std::move(title), QString());
    // On failure the half-made document is destroyed here, and its destructor still runs
    // OnCloseDocument.
    if (!document->m_doc->OnNewDocument())
        return nullptr;
    return document;
}

std::unique_ptr<CAppDocument> CAppDocument::Open(const QString& path)
{
    const QString canonical = CanonicalOrAbsolute(path);
    // Title and path both come from the resolved path, so a file opened through a symbolic link is
    // shown under its target's name.
    auto document = std::make_unique<CAppDocument>(QFileInfo(canonical).fileName(), canonical);
    {
        // Reading a big model and placing its holes takes a while: done here,
        // the first picture only compiles the lists.
        const CWaitCursor wait;
        if (!document->m_doc->OnOpenDocument(ToPath(canonical)))
            return nullptr;
        if (CModel* model = document->Model())
            model->BuildHoles();
    }
    return document;
}

CModel* CAppDocument::Model() const
{
    return m_doc->GetModel();
}

bool CAppDocument::IsModified() const
{
    return m_doc->IsModified();
}

void CAppDocument::SetModified(bool modified)
{
    m_doc->SetModifiedFlag(modified);
}

// ---- file commands ----

bool CAppDocument::Save()
{
    const bool saved = m_doc->DoFileSave();
    if (saved)
        TakePath();
    return saved;
}

bool CAppDocument::SaveAs()
{
    const bool saved = m_doc->DoSaveAs();
    if (saved)
        TakePath();
    return saved;
}

bool CAppDocument::SaveModified()
{
    if (m_closeConfirmed)
        return true;
    const bool ok = m_doc->SaveModified();
    // Answering yes may have saved under a new path; if the path is unchanged, this does nothing.
    TakePath();
    return ok;
}

void CAppDocument::TakePath()
{
    // An empty or unchanged path leaves title and windows alone, so a plain save to the same file
    // renames nothing.
    const QString path = FromPath(m_doc->GetPathName());
    if (path.isEmpty() || path == m_path)
        return;
    m_path = CanonicalOrAbsolute(path);
    m_title = QFileInfo(m_path).fileName();
    UpdateFrameTitles();
}

bool CAppDocument::Undo()
{
    return RunUndo(false);
}

bool CAppDocument::Redo()
{
    return RunUndo(true);
}

// Undo and redo replace the views' state, so the transient flags are set aside before and merged
// back after.
bool CAppDocument::RunUndo(bool redo)
{
    std::vector<std::pair<CView*, uint32_t>> kept;
    for (const auto& entry : m_doc->GetViews())
        kept.emplace_back(entry.view, entry.view->GetRenderState().m_viewFlags & kTransientViewFlags);
    // Restoring sets each view's unit, which takes the focus; the window the
    // user works in stays the active one.
    QPointer<QWidget> focus = QApplication::focusWidget();
    const bool done = redo ? m_doc->Redo() : m_doc->Undo();
    // The guarded pointer is null if the restore destroyed the widget that had the focus.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    for (const auto& [view, flags] : kept)
        if (m_doc->GetViewSerial(view) != 0)
        {
            // A view may be gone after the restore, so its pointer is used only once the document
            // has confirmed it. Example: flags 0x020001 before and 0x400003 restored give
            // 0x020003, the transient bit from before and the rest from the snapshot.
            uint32_t& viewFlags = view->GetRenderState().m_viewFlags;
            viewFlags = (viewFlags & ~kTransientViewFlags) | flags;
        }
    return done;
}

// ---- windows ----

void CAppDocument::AddFrame(CChildFrame* frame)
{
    m_frames.push_back(frame);
    UpdateFrameTitles();
}

void CAppDocument::RemoveFrame(CChildFrame* frame)
{
    // The windows after the removed one move up: closing "name:2" of three turns "name:3" into
    // "name:2", and with one window left the number disappears.
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), frame), m_frames.end());
    UpdateFrameTitles();
}

QString CAppDocument::FrameTitle(const CChildFrame* frame) const
{
    if (m_frames.size() < 2)
        return m_title;
    // The number is the position in the list plus one, so a frame must have been added before its
    // title is asked for.
    auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    return m_title + QLatin1Char(':') + QString::number(it - m_frames.begin() + 1);
}

void CAppDocument::UpdateFrameTitles()
{
    for (CChildFrame* frame : m_frames)
    {
        // Qt replaces "[*]" with its modified mark, or with nothing, according to
        // setWindowModified.
        frame->setWindowTitle(FrameTitle(frame) + QStringLiteral("[*]"));
        frame->setWindowModified(IsModified());
    }
    if (m_changed)
        m_changed();
}

// ---- IDocumentHost ----

void CAppDocument::UpdateView(CView* view, CView* sender, int32_t hint, CObject* object)
{
    if (auto* own = dynamic_cast<CTolvaneView*>(view))
        own->OnUpdate(sender, hint, object);
    else
        IDocumentHost::UpdateView(view, sender, hint, object);
}

void CAppDocument::OnViewStateRestored(CView* view)
{
    if (auto* own = dynamic_cast<CTolvaneView*>(view))
        own->OnViewStateRestored();
}

void CAppDocument::OnModifiedChanged(CUndoableDocument&, bool)
{
    UpdateFrameTitles();
}

std::optional<std::filesystem::path> CAppDocument::AskSavePath(const std::filesystem::path& current)
{
    // A document never saved suggests its title, so "Part1" becomes "Part1.mdl". Without a chooser
    // the answer is the same as a cancel.
    QString suggested = FromPath(current);
    if (suggested.isEmpty())
        suggested = m_title + QStringLiteral(".mdl");
    const std::optional<QString> chosen = m_chooseSavePath ? m_chooseSavePath(suggested) : std::nullopt;
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return ToPath(*chosen);
}

MessageAnswer CAppDocument::AskSaveChanges(const CUndoableDocument&)
{
    const QString text = QStringLiteral("Save changes to %1?").arg(m_title);
    return Services().messages->Show(0, ToU16(text), MessageButtons::yesNoCancel);
}

bool CAppDocument::EditProperties(SDocumentProperties& properties)
{
    CPropertiesDlg dialog(properties, m_path, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's properties are overwritten only on OK; a cancelled dialog leaves them as they
    // were.
    properties = dialog.Properties();
    return true;
}

std::unique_ptr<IGLContext> CAppDocument::CreateGLContext(int, void*)
{
    // Every kind shares the views' lists: printing and preview draw into
    // framebuffers of their own, with the display lists of their output.
    return CQtGLContext::Create();
}

bool CAppDocument::IsUnitDialogOpen()
{
    return g_defineUnitDlg != nullptr;
}
