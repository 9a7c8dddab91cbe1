#include "model/TolvaneDoc.h"

#include "framework/Part.h"
#include "model/Model.h"
#include "model/UndoBlock.h"
#include "model/UndoModel.h"
#include "model/ViewPoints.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace
{

// The profile kept the author in a buffer of 100 characters with its terminator.
constexpr size_t kMaxAuthorLength = 99;

// The account's login name: the session's variables, else (a service, a bare
// root shell) the password database.
std::u16string LoggedOnUserName()
{
    std::string name;
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* value = std::getenv(variable); value && *value)
        {
            name = value;
            break;
        }
    if (name.empty())
    {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_name)
            name = found->pw_name;
    }
    std::u16string text = TextFromUtf8(name);
    if (text.size() > kMaxAuthorLength)
        text.resize(kMaxAuthorLength);
    return text;
}

std::u16string Describe(std::u16string_view lead, const std::exception& error)
{
    return std::u16string(lead) + u"\n" + TextFromUtf8(error.what());
}

} // namespace

template <class F> bool CTolvaneDoc::WithScreenContext(F&& f)
{
    IGLContext* context = m_glContexts[IDocumentHost::kScreenContext].get();
    if (!context)
        return false;
    const bool wasCurrent = context->IsCurrent();
    if (!wasCurrent && !context->MakeCurrent())
        return false;
    f();
    if (!wasCurrent)
        context->DoneCurrent();
    return true;
}

CTolvaneDoc::SContents::SContents() = default;
CTolvaneDoc::SContents::SContents(SContents&&) noexcept = default;
CTolvaneDoc::SContents& CTolvaneDoc::SContents::operator=(SContents&&) noexcept = default;
CTolvaneDoc::SContents::~SContents() = default;

CTolvaneDoc::CTolvaneDoc(IDocumentHost* host) : CUndoableDocument(host)
{
    m_displayLists.SetDeleter([this](const std::vector<uint32_t>& lists) { DeleteLists(lists); });
}

CTolvaneDoc::~CTolvaneDoc()
{
    OnCloseDocument();
}

// ---- file commands ----

bool CTolvaneDoc::OnNewDocument()
{
    DeleteContents();
    m_closed = false;
    SetPathName({});
    m_fileVersion = kCurrentFileVersion;
    m_model.reset(new CModel(this));
    AdoptModel(m_model.get());
    m_viewPoints = std::make_unique<CViewPoints>();
    m_properties = SDocumentProperties();
    m_properties.author = CProfileTable::GetText(EProfileValue::author, LoggedOnUserName());
    SetModifiedFlag(false);
    return true;
}

bool CTolvaneDoc::ReadDocumentFile(const std::filesystem::path& path, bool asThisDocument,
                                   SContents& contents)
{
    // Into the buffer the last open on this thread left: warm memory.
    CFileBuffer bytes;
    try
    {
        bytes.Read(path);
    }
    catch (const std::exception& error)
    {
        ShowError(0, Describe(u"The document could not be opened.", error));
        return false;
    }
    try
    {
        // Without the document the archive carries the file's own version
        // (a file merged into this one).
        CArchive ar(CArchive::Form::file, bytes.Data(), bytes.Size());
        if (asThisDocument)
            ar.SetDocument(this);
        // Taken only once the archive holds nothing more of the file.
        SContents read = ReadContents(ar);
        ar.EndLoading();
        // Placed while the file may still be refused: a part that cannot
        // place its holes is the file's fault, not a reason to stop.
        read.model->BuildHoles();
        contents = std::move(read);
    }
    catch (const std::exception&)
    {
        // Whatever the fault, the reader learns only that the file is not one
        // this program can read; nothing of it is kept.
        ShowError(kUnexpectedFormatId, kUnexpectedFormatText);
        return false;
    }
    return true;
}

bool CTolvaneDoc::OnOpenDocument(const std::filesystem::path& path)
{
    SContents contents;
    if (!ReadDocumentFile(path, true, contents))
        return false;
    Install(std::move(contents));
    m_closed = false;
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CTolvaneDoc::OnSaveDocument(const std::filesystem::path& path)
{
    if (!m_model)
        return false;
    if (GetPathName().empty())
        CProfileTable::SetText(EProfileValue::author, m_properties.author);
    try
    {
        // Written from the archive's own buffer: no copy of the bytes.
        CArchive ar(CArchive::Mode::store, CArchive::Form::file);
        StoreInto(ar);
        WriteFileAtomically(path, ar.Bytes());
    }
    catch (const std::exception& error)
    {
        ShowError(0, Describe(u"The document could not be saved.", error));
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CTolvaneDoc::DoFileSave()
{
    if (GetPathName().empty())
        return DoSaveAs();
    return OnSaveDocument(GetPathName());
}

bool CTolvaneDoc::DoSaveAs()
{
    std::optional<std::filesystem::path> path = GetHost().AskSavePath(GetPathName());
    return path && OnSaveDocument(*path);
}

bool CTolvaneDoc::SaveModified()
{
    if (!IsModified())
        return true;
    switch (GetHost().AskSaveChanges(*this))
    {
    case MessageAnswer::yes:
        return DoFileSave();
    case MessageAnswer::no:
        return true;
    default:
        return false;
    }
}

void CTolvaneDoc::OnCloseDocument()
{
    if (m_closed)
        return;
    m_closed = true;
    DeleteContents();
    for (auto& context : m_glContexts)
        context.reset();
    GetHost().OnDocumentClosed(*this);
}

// ---- record ----

void CTolvaneDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteContents(ar, m_properties, m_model.get(), m_viewPoints.get());
        return;
    }
    ar.SetDocument(this);
    Install(ReadContents(ar));
}

CTolvaneDoc::SContents CTolvaneDoc::ReadContents(CArchive& ar)
{
    SContents contents;
    ar >> contents.fileVersion;
    const int32_t version = contents.fileVersion;
    // Every record below reads the layout its version gates say; a newer
    // file is read with the current layout.
    ar.SetFileVersion(std::min(version, kCurrentFileVersion));
    if (version >= kReservedWordVersion)
    {
        int32_t reserved = 0;
        ar >> reserved;
    }
    if (version >= kHeaderTextsVersion)
    {
        std::u16string reserved;
        SDocumentProperties& texts = contents.properties;
        ar >> reserved >> texts.title >> texts.description >> texts.author >> texts.comments;
    }
    contents.model.reset(ar.ReadOwnedAs<CModel>());
    if (!contents.model)
        ar.Fail(CArchiveException::badIndex, "The document holds no model");
    contents.viewPoints.reset(ar.ReadOwnedAs<CViewPoints>());
    if (!contents.viewPoints)
        contents.viewPoints = std::make_unique<CViewPoints>();
    return contents;
}

void CTolvaneDoc::WriteContents(CArchive& ar, const SDocumentProperties& properties, const CModel* model,
                                const CViewPoints* viewPoints)
{
    ar << kCurrentFileVersion << int32_t(0) << u"";
    ar << properties.title << properties.description << properties.author << properties.comments;
    ar.WriteObject(model);
    ar.WriteObject(viewPoints);
}

std::vector<uint8_t> CTolvaneDoc::StoreFile()
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::file);
    StoreInto(ar);
    return ar.TakeBytes();
}

void CTolvaneDoc::StoreInto(CArchive& ar)
{
    // Parts take a few hundred bytes each; the last save, with room for a
    // few more parts, knows better. Room never written costs no memory.
    constexpr size_t kBytesPerPart = 256;
    constexpr size_t kBytesBesideParts = 4096;
    const size_t parts = m_model ? m_model->GetPartCount() : 0;
    ar.SetDocument(this);
    ar.ReserveBytes(m_lastStoredSize != 0 ? m_lastStoredSize + m_lastStoredSize / 8
                                          : parts * kBytesPerPart + kBytesBesideParts);
    Serialize(ar);
    m_lastStoredSize = ar.Bytes().size();
}

// ---- content ----

std::unique_ptr<CModel> CTolvaneDoc::SetModel(std::unique_ptr<CModel> model)
{
    std::unique_ptr<CModel> old = std::move(m_model);
    if (old)
    {
        // Lists its parts dropped wait for its next draw, which will not come.
        WithScreenContext([&old] { old->FlushDisplayLists(); });
        // No longer the document's: it neither tells the views about its
        // blocks nor speaks for the profile's default kinds.
        old->SetDocument(nullptr);
        old->SetDisplayListRegistry(nullptr);
    }
    m_model = std::move(model);
    if (m_model)
        AdoptModel(m_model.get());
    return old;
}

void CTolvaneDoc::AdoptModel(CModel* model)
{
    model->SetDocument(this);
    model->SetDisplayListRegistry(&m_displayLists);
}

void CTolvaneDoc::Install(SContents contents)
{
    DeleteContents();
    m_fileVersion = std::min(contents.fileVersion, kCurrentFileVersion);
    m_properties = std::move(contents.properties);
    m_viewPoints = std::move(contents.viewPoints);
    m_model = std::move(contents.model);
    AdoptModel(m_model.get());
}

void CTolvaneDoc::TransformViewPoints(const float matrix[16])
{
    if (m_viewPoints)
        m_viewPoints->TransformAll(matrix);
}

void CTolvaneDoc::SetProperties(const SDocumentProperties& properties)
{
    m_properties = properties;
    SetModifiedFlag(true);
}

bool CTolvaneDoc::OnProperties()
{
    SDocumentProperties texts = m_properties;
    if (!GetHost().EditProperties(texts))
        return false;
    SetProperties(texts);
    return true;
}

// ---- paste and merge ----

bool CTolvaneDoc::PasteModel(CView*)
{
    if (!m_model)
        return false;
    std::optional<std::vector<uint8_t>> bytes = Services().clipboard->GetModelBytes();
    if (!bytes)
        return false;
    std::unique_ptr<CModel> model;
    try
    {
        const CModel::CClipboardTransfer transfer;
        CArchive ar(CArchive::Form::clipboard, bytes->data(), bytes->size());
        model.reset(ar.ReadOwnedAs<CModel>());
        if (!model)
            ar.Fail(CArchiveException::badIndex, "The clipboard holds no model");
        ar.EndLoading();
        model->BuildHoles();
    }
    catch (const std::exception&)
    {
        ShowError(kUnexpectedFormatId, kUnexpectedFormatText);
        return false;
    }
    BeginMerge(std::move(model));
    return true;
}

bool CTolvaneDoc::MergeWith(const std::filesystem::path& path)
{
    if (!m_model)
        return false;
    SContents contents;
    if (!ReadDocumentFile(path, false, contents))
        return false;
    BeginMerge(std::move(contents.model));
    return true;
}

void CTolvaneDoc::BeginMerge(std::unique_ptr<CModel> model)
{
    DropMergeModel();
    model->BuildHoles();
    // The ids of this model already, so that the parts keep them when merged.
    m_model->RenumberForMerge(*model);
    // Compiled in the shared screen context like the document's own parts.
    model->SetDisplayListRegistry(&m_displayLists);
    m_mergeModel = std::move(model);
    UpdateAllViews(nullptr, kHintNone, nullptr);
}

bool CTolvaneDoc::CommitMerge()
{
    if (!m_mergeModel || !m_model)
        return false;
    std::unique_ptr<CModel> merged = std::move(m_mergeModel);
    BeginUndoStep(0);
    if (m_model->Merge(*merged, true))
    {
        SetModifiedFlag(true);
        UpdateAllViews(nullptr, kHintNone, nullptr);
    }
    WithScreenContext([&merged] { merged->FlushDisplayLists(); });
    merged.reset();
    return true;
}

void CTolvaneDoc::CancelMerge()
{
    if (!m_mergeModel)
        return;
    DropMergeModel();
    UpdateAllViews(nullptr, kHintNone, nullptr);
}

void CTolvaneDoc::DropMergeModel()
{
    std::unique_ptr<CModel> merged = std::move(m_mergeModel);
    if (!merged)
        return;
    // Its lists live in the shared screen context.
    WithScreenContext(
        [&merged]
        {
            merged->ReleaseParts();
            merged->FlushDisplayLists();
        });
}

// ---- undo ----

void CTolvaneDoc::BeginUndoStep(int32_t nameId)
{
    if (!m_model)
        return;
    std::unique_ptr<CUndoModel> record;
    try
    {
        record = std::make_unique<CUndoModel>(*this);
    }
    catch (const std::exception& error)
    {
        // The action goes on; only this step cannot be undone.
        ShowError(0, Describe(u"The change cannot be undone.", error));
        return;
    }
    PushUndoBlock(std::make_unique<CUndoBlock>(nameId));
    AddUndoRecord(std::move(record));
}

void CTolvaneDoc::OnUndoBlocksDeleted()
{
    FreeUnusedLists();
}

size_t CTolvaneDoc::GetUndoMemory() const
{
    size_t bytes = 0;
    for (const auto& block : GetUndoStack().GetBlocks())
        for (const auto& item : block->GetItems())
            if (const auto* model = dynamic_cast<const CUndoModel*>(item.get()))
                bytes += model->GetHeldBytes();
    return bytes;
}

// ---- rendering contexts and display lists ----

IGLContext* CTolvaneDoc::CreateGLContext(int kind, void* surface)
{
    if (kind < 0 || kind >= IDocumentHost::kContextKinds)
        return nullptr;
    if (!m_glContexts[size_t(kind)])
        m_glContexts[size_t(kind)] = GetHost().CreateGLContext(kind, surface);
    return m_glContexts[size_t(kind)].get();
}

IGLContext* CTolvaneDoc::GetGLContext(int kind) const
{
    return kind >= 0 && kind < IDocumentHost::kContextKinds ? m_glContexts[size_t(kind)].get() : nullptr;
}

std::unordered_set<uint32_t> CTolvaneDoc::CollectLiveLists() const
{
    std::unordered_set<uint32_t> lists;
    if (!m_model)
        return lists;
    for (CPart* part : m_model->GetRegisteredParts())
    {
        const int32_t* ids = part->GetDisplayLists();
        for (int i = 0; i < CPart::kDisplayListCount; ++i)
            if (ids[i] != 0)
                lists.insert(uint32_t(ids[i]));
    }
    return lists;
}

void CTolvaneDoc::FreeUnusedLists()
{
    if (m_displayLists.HasCandidates())
        m_displayLists.FreeUnused(CollectLiveLists());
}

void CTolvaneDoc::DeleteLists(const std::vector<uint32_t>& lists)
{
    // Without a screen context no list of this document exists any more.
    WithScreenContext(
        [&lists]
        {
            // Sorted: runs of consecutive ids go in one call.
            for (size_t i = 0; i < lists.size();)
            {
                size_t j = i + 1;
                while (j < lists.size() && lists[j] == lists[j - 1] + 1)
                    ++j;
                glDeleteLists(GLuint(lists[i]), GLsizei(j - i));
                i = j;
            }
        });
}

void CTolvaneDoc::DeleteContents()
{
    DropMergeModel();
    // The lists first, while the parts that name them are still here; then
    // those that only undo steps knew.
    if (m_model)
        WithScreenContext(
            [this]
            {
                m_model->ReleaseParts();
                m_model->FlushDisplayLists();
            });
    m_displayLists.FreeAll();
    ClearUndo();
    // The views point into the model that goes.
    for (const auto& entry : GetViews())
        CUndoModel::ClearViewState(*entry.view);
    m_model.reset();
    m_viewPoints.reset();
}

void CTolvaneDoc::ShowError(int32_t id, std::u16string_view text)
{
    Services().messages->Show(id, text, MessageButtons::ok);
}
