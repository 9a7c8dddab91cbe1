#pragma once

#include "framework/DisplayListRegistry.h"
#include "model/DocumentHost.h"
#include "model/UndoableDocument.h"
#include "platform/Archive.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CArchive;
class CModel;
class CView;
class CViewPoints;

// One model window's content, a *.mdl file: the model, the named viewpoints,
// the four descriptive texts, the rendering contexts its views share and the
// record of the display lists compiled in them.
//
// File: int32 file version (23), int32 reserved (from version 14), then from
// version 12 five strings (reserved, title, description, author, comments),
// then the model object and the viewpoints object. Older layouts are read as
// their version says; a newer version is read as the current one.
class CTolvaneDoc : public CUndoableDocument
{
public:
    static constexpr int32_t kUnexpectedFormatId = 61728;
    static constexpr std::u16string_view kUnexpectedFormatText =
        u"Unexpected file format. The file you are trying to open could have been created with a newer "
        u"version of Tolvane. Please check if a more recent version of Tolvane is available.";
    // The versions at which the header gained its parts.
    static constexpr int32_t kHeaderTextsVersion = 12;
    static constexpr int32_t kReservedWordVersion = 14;

    // What a document file holds. A file read without a document (the file
    // of Merge With) goes here first; the archive carries its file version.
    struct SContents
    {
        int32_t fileVersion = 0;
        SDocumentProperties properties;
        std::unique_ptr<CModel> model;
        std::unique_ptr<CViewPoints> viewPoints;

        SContents();
        SContents(SContents&&) noexcept;
        SContents& operator=(SContents&&) noexcept;
        ~SContents();
    };

    // Empty: no model and no viewpoints until New or Open.
    explicit CTolvaneDoc(IDocumentHost* host = nullptr);
    ~CTolvaneDoc() override;

    // ---- file commands ----
    // A new model from the profile (colour scheme, part set, nut and bolt
    // kinds), no viewpoints, the profile's author.
    bool OnNewDocument();
    // Reads the whole file first; on any fault shows the reason and changes
    // nothing (false).
    bool OnOpenDocument(const std::filesystem::path& path);
    // Writes through a temporary file that replaces the old one only when the
    // whole document was written; on failure shows the reason and leaves the
    // old file as it was (false).
    bool OnSaveDocument(const std::filesystem::path& path);
    // Save: to the document's path, or Save As when it has none yet.
    bool DoFileSave();
    // Save As: asks the desktop for a path.
    bool DoSaveAs();
    // Before closing: a modified document asks whether to save; false when
    // the user cancelled or the save failed.
    bool SaveModified();
    // Frees the display lists and contexts, the model and the viewpoints.
    // The destructor does it too.
    void OnCloseDocument();

    // The file record: storing writes the current layout; loading replaces
    // the content with the file's (the archive becomes this document's).
    void Serialize(CArchive& ar) override;
    // Reads a document file's content from an archive of the file form; the
    // archive's file version is set from the header. Throws CArchiveException.
    static SContents ReadContents(CArchive& ar);
    static void WriteContents(CArchive& ar, const SDocumentProperties& properties, const CModel* model,
                              const CViewPoints* viewPoints);
    // The bytes a save writes.
    std::vector<uint8_t> StoreFile();

    // ---- content ----
    CModel* GetModel() const { return m_model.get(); }
    // Puts another model in place (the document's own from now on) and hands
    // the one before back, no longer the document's.
    std::unique_ptr<CModel> SetModel(std::unique_ptr<CModel> model);
    CViewPoints* GetViewPoints() const { return m_viewPoints.get(); }
    // After the model has been repositioned by the matrix.
    void TransformViewPoints(const float matrix[16]);
    const SDocumentProperties& GetProperties() const { return m_properties; }
    // Takes the texts and marks the document modified.
    void SetProperties(const SDocumentProperties& properties);
    // The Properties dialog; true when the texts were taken.
    bool OnProperties();

    // ---- paste and merge ----
    // Reads the clipboard's model as the pending merge, renumbered with ids
    // of this document's model; a payload that is not a model shows the
    // unexpected-format message and changes nothing (false).
    bool PasteModel(CView* view);
    // Reads a document file's model as the pending merge, as PasteModel.
    bool MergeWith(const std::filesystem::path& path);
    // The pending model, which the views draw and move until the commit.
    CModel* GetMergeModel() const { return m_mergeModel.get(); }
    bool IsMergePending() const { return m_mergeModel != nullptr; }
    // One unnamed undo step, then the pending model's content joins this
    // document's model; the document is modified and every view updated.
    bool CommitMerge();
    // Drops the pending model.
    void CancelMerge();

    // ---- CDocumentLink ----
    int32_t GetFileVersion() const override { return m_fileVersion; }
    // Records a whole-model undo step before a change.
    void BeginUndoStep(int32_t nameId) override;

    // ---- rendering contexts and display lists ----
    // The context of a kind, made on the surface the first time.
    IGLContext* CreateGLContext(int kind, void* surface);
    IGLContext* GetGLContext(int kind) const;
    CDisplayListRegistry& GetDisplayListRegistry() { return m_displayLists; }
    // The lists the live model's parts use now.
    std::unordered_set<uint32_t> CollectLiveLists() const;
    // Memory that the undo steps hold.
    size_t GetUndoMemory() const;

protected:
    void OnUndoBlocksDeleted() override;

private:
    friend class CUndoModel;

    // The model is the document's: its blocks tell the views, its parts
    // record their lists here.
    void AdoptModel(CModel* model);
    void Install(SContents contents);
    // Reads a whole document file; on failure shows the reason and answers
    // false with nothing kept. asThisDocument: the records see this
    // document's file version (Open) rather than the file's own (Merge With).
    bool ReadDocumentFile(const std::filesystem::path& path, bool asThisDocument, SContents& contents);
    // Frees the lists and drops model, viewpoints and undo steps.
    void DeleteContents();
    // Runs with the screen context current; false (not run) without one.
    template <class F> bool WithScreenContext(F&& f);
    void DeleteLists(const std::vector<uint32_t>& lists);
    void FreeUnusedLists();
    // Writes the document's record into a storing file archive.
    void StoreInto(CArchive& ar);
    static void ShowError(int32_t id, std::u16string_view text);
    // Takes a freshly read model as the pending merge.
    void BeginMerge(std::unique_ptr<CModel> model);
    void DropMergeModel();

    std::array<std::unique_ptr<IGLContext>, IDocumentHost::kContextKinds> m_glContexts;
    int32_t m_fileVersion = kCurrentFileVersion;
    std::unique_ptr<CViewPoints> m_viewPoints;
    std::unique_ptr<CModel> m_model;
    // A pasted or merged model that follows the mouse until committed.
    std::unique_ptr<CModel> m_mergeModel;
    SDocumentProperties m_properties;
    CDisplayListRegistry m_displayLists;
    size_t m_lastSnapshotSize = 0;
    // What the last save wrote: room for the next at once.
    size_t m_lastStoredSize = 0;
    bool m_closed = false;
};
