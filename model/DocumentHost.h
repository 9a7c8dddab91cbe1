#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CObject;
class CUndoableDocument;
class CView;

// The four descriptive texts of a document (the Properties dialog).
struct SDocumentProperties
{
    std::u16string title;
    std::u16string description;
    std::u16string author;
    std::u16string comments;

    bool operator==(const SDocumentProperties&) const = default;
};

// One OpenGL rendering context of a document. Display lists compiled in the
// screen context serve every view of the document.
class IGLContext
{
public:
    virtual ~IGLContext() = default;
    virtual bool MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    virtual bool IsCurrent() const = 0;
};

// What a document needs of the desktop: how its views hear of changes, the
// dialogs and prompts of the file commands, and its rendering contexts. Every
// operation has a window-less answer here, so the core and its tests run
// without a desktop.
class IDocumentHost
{
public:
    // Kinds of rendering context.
    static constexpr int kScreenContext = 0;
    static constexpr int kPrintContext = 1;
    static constexpr int kPreviewContext = 2;
    static constexpr int kContextKinds = 3;

    virtual ~IDocumentHost() = default;

    // A view hears of a change (a hint of CDocumentLink and its object). The
    // answer here: a deleted part or block leaves the view's sets, and the
    // view redraws.
    virtual void UpdateView(CView* view, CView* sender, int32_t hint, CObject* object);
    // After undo or redo replaced the view's state: the desktop drops what
    // pointed into the old model (grabbed handles, open dialogs).
    virtual void OnViewStateRestored(CView*) {}
    virtual void OnModifiedChanged(CUndoableDocument&, bool) {}
    // The document is closing; the desktop forgets it (the bars' last document).
    virtual void OnDocumentClosed(CUndoableDocument&) {}

    // Save As: the path chosen, or none when cancelled.
    virtual std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path&)
    {
        return std::nullopt;
    }
    // An open-file dialog for another model file; none when cancelled.
    virtual std::optional<std::filesystem::path> AskOpenPath() { return std::nullopt; }
    // Whether to save a modified document before it closes: yes, no or cancel.
    // Without a desktop nothing is thrown away silently.
    virtual MessageAnswer AskSaveChanges(const CUndoableDocument&) { return MessageAnswer::cancel; }
    // The Properties dialog; true when the user confirmed the texts.
    virtual bool EditProperties(SDocumentProperties&) { return false; }
    // Undo and redo stay disabled while a dialog holds a unit of the model.
    virtual bool IsUnitDialogOpen() { return false; }

    // A rendering context of a kind for a drawing surface; null when none can
    // be made.
    virtual std::unique_ptr<IGLContext> CreateGLContext(int /*kind*/, void* /*surface*/) { return nullptr; }

    // The host of documents made without one.
    static IDocumentHost& Default();
};
