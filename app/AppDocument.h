#pragma once

#include "model/DocumentHost.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CChildFrame;
class CModel;
class CTolvaneDoc;

// The desktop's side of one open document: the core document it holds, its
// name and path, the windows that show it, and the dialogs and prompts of its
// file commands. Its views hear of the model's changes through it.
class CAppDocument : public IDocumentHost
{
public:
    // Chooses where Save As writes; none when cancelled. The argument is the
    // path suggested.
    using SavePathChooser = std::function<std::optional<QString>(const QString&)>;

    // A document without content (no model until New or Open).
    CAppDocument(QString title, QString path);
    ~CAppDocument() override;
    CAppDocument(const CAppDocument&) = delete;
    CAppDocument& operator=(const CAppDocument&) = delete;

    // A new document with a model from the profile.
    static std::unique_ptr<CAppDocument> CreateNew(QString title);
    // The file's document; null when it cannot be read (the reason was shown).
    static std::unique_ptr<CAppDocument> Open(const QString& path);

    CTolvaneDoc& Doc() const { return *m_doc; }
    CModel* Model() const;

    const QString& Title() const { return m_title; }
    const QString& Path() const { return m_path; }
    bool IsModified() const;
    void SetModified(bool modified);

    // ---- file commands ----
    // Save: to the path, or Save As when there is none yet. False when
    // cancelled or failed (the reason was shown).
    bool Save();
    bool SaveAs();
    // Before the document closes: a modified one asks whether to save it.
    // False: it stays open.
    bool SaveModified();
    // Set once the user has agreed to close the document; it is not asked
    // again while its windows close.
    void SetCloseConfirmed(bool confirmed) { m_closeConfirmed = confirmed; }
    void SetSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    // Edit Undo and Redo. The flags that only say what a view is doing at
    // the moment (picking, printing, a dialog open) stay as they are: the
    // snapshot's values belong to another moment.
    bool Undo();
    bool Redo();
    static constexpr uint32_t kTransientViewFlags = 0x7E0000;

    // ---- windows ----
    const std::vector<CChildFrame*>& Frames() const { return m_frames; }
    void AddFrame(CChildFrame* frame);
    void RemoveFrame(CChildFrame* frame);
    // "name", or "name:1", "name:2" ... while several windows show it.
    QString FrameTitle(const CChildFrame* frame) const;
    void UpdateFrameTitles();
    // Called when the title or the modified state changes.
    void SetChangedCallback(std::function<void()> changed) { m_changed = std::move(changed); }

    // ---- IDocumentHost ----
    void UpdateView(CView* view, CView* sender, int32_t hint, CObject* object) override;
    void OnViewStateRestored(CView* view) override;
    void OnModifiedChanged(CUndoableDocument& document, bool modified) override;
    std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path& current) override;
    MessageAnswer AskSaveChanges(const CUndoableDocument& document) override;
    bool EditProperties(SDocumentProperties& properties) override;
    bool IsUnitDialogOpen() override;
    std::unique_ptr<IGLContext> CreateGLContext(int kind, void* surface) override;

private:
    bool RunUndo(bool redo);
    // Title and path follow the document's path after a save.
    void TakePath();

    std::unique_ptr<CTolvaneDoc> m_doc;
    QString m_title;
    QString m_path;
    std::vector<CChildFrame*> m_frames;
    std::function<void()> m_changed;
    SavePathChooser m_chooseSavePath;
    bool m_closeConfirmed = false;
};
