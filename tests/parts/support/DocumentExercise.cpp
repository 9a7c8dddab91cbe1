/*
 * Bytes are written to a file, opened as a document and put through saving, reopening, counting,
 * drawing and editing, and the returned value tells how far that held. The saved copy must open in
 * a second document and store the same bytes again before anything else is tried on the first. The
 * input file stays in use after opening, because the editing step merges it into the document once
 * more. What the counting, drawing and editing steps produce is not compared, so they do not
 * change the result. Drawing needs a current GL context.
 */
#include "DocumentExercise.h"

#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "tests/support/DocJoinView.h"

#include <GL/gl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace
{

bool WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

// The Part List as its dialog and its export count it.
void CountPartList(const CModel& model)
{
    // 64 bits wide, so that adding up many 32-bit counts cannot overflow.
    int64_t total = 0;
    model.FillPartListDialog([&total](const std::u16string&, int32_t count) { total += count; });
    std::ostringstream out;
    model.ExportPartList(out);
    (void)model.GetTotalWeight();
}

// Parts of the model in turn, by their place in the list (each, or `limit`
// spread over it): selected, deleted with the Delete command, the model
// saved, and the deletion undone.
void DeleteInTurn(CTolvaneDoc& doc, CDocJoinView& view, size_t limit)
{
    const size_t count = doc.GetModel()->GetParts().size();
    const size_t turns = std::min(count, limit);
    for (size_t turn = 0; turn < turns; ++turn)
    {
        CModel& model = *doc.GetModel();
        // Spreads the turns evenly when there are more parts than turns: 10 parts with a limit of
        // 4 give places 0, 2, 5 and 7.
        const size_t i = turns == count ? turn : turn * count / turns;
        if (i >= model.GetParts().size())
            break;
        CPart* part = std::next(model.GetParts().begin(), std::ptrdiff_t(i))->get();
        model.Select(&view, nullptr, 0);
        model.Select(&view, part, 1);
        const bool deleted = model.DeleteSelected(&view);
        (void)doc.StoreFile();
        // Undo runs only after a real deletion, as it could otherwise take back an earlier step.
        if (deleted)
            doc.Undo();
    }
    doc.GetModel()->Select(&view, nullptr, 0);
}

void ActOn(CTolvaneDoc& doc, const std::filesystem::path& file, size_t deletions, bool draw)
{
    CDocJoinView view(doc);
    DeleteInTurn(doc, view, deletions);
    // Merge With of the file itself: the same parts once more.
    if (doc.MergeWith(file) && doc.CommitMerge())
    {
        CountPartList(*doc.GetModel());
        (void)doc.StoreFile();
        if (draw)
            DrawDocumentFrame(doc, view);
    }
}

} // namespace

EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                   size_t deletions, bool draw)
{
    const std::filesystem::path first = folder / "input.mdl";
    const std::filesystem::path second = folder / "saved.mdl";
    if (!WriteBytes(first, data, size))
        return EDocumentExercise::refused;
    CTolvaneDoc doc;
    // Set before opening, so display lists released at any later point are freed in GL.
    if (draw)
        doc.GetDisplayListRegistry().SetDeleter(
            [](const std::vector<uint32_t>& lists)
            {
                for (uint32_t list : lists)
                    glDeleteLists(GLuint(list), 1);
            });
    if (!doc.OnOpenDocument(first))
        return EDocumentExercise::refused;
    const std::vector<uint8_t> saved = doc.StoreFile();
    if (!WriteBytes(second, saved.data(), saved.size()))
        return EDocumentExercise::unstable;
    {
        CTolvaneDoc again;
        if (!again.OnOpenDocument(second) || again.StoreFile() != saved)
            return EDocumentExercise::unstable;
        again.OnCloseDocument();
    }
    CountPartList(*doc.GetModel());
    if (draw)
    {
        CDocJoinView view(doc);
        DrawDocumentFrame(doc, view);
    }
    // Zero deletions skip the merge as well, not just the deleting.
    if (deletions != 0)
        ActOn(doc, first, deletions, draw);
    doc.OnCloseDocument();
    return EDocumentExercise::opened;
}

void DrawDocumentFrame(CTolvaneDoc& doc, CDocJoinView& view)
{
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -40, 40);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHT0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    view.GetRenderState().m_viewFlags = CRenderState::kModeReal;
    doc.GetModel()->Draw(&view);
    // A merge not yet committed is a separate model, so it needs its own draw call to appear in
    // the frame.
    if (CModel* pending = doc.GetMergeModel())
        pending->Draw(&view);
    glFinish();
}
