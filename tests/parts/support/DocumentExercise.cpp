#include "DocumentExercise.h"

#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "tests/support/DocJoinView.h"

#include <GL/gl.h>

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
    int64_t total = 0;
    model.FillPartListDialog([&total](const std::u16string&, int32_t count) { total += count; });
    std::ostringstream out;
    model.ExportPartList(out);
    (void)model.GetTotalWeight();
}

// One frame of the whole model into the current context, as the view
// draws it: lists compiled, parts, holes and handles.
void DrawFrame(CTolvaneDoc& doc, CDocJoinView& view)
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
    glFinish();
}

// Each part of the model in turn, by its place in the list: selected,
// deleted with the Delete command, the model saved, and the deletion undone.
void DeleteEachInTurn(CTolvaneDoc& doc, CDocJoinView& view)
{
    const size_t count = doc.GetModel()->GetParts().size();
    for (size_t i = 0; i < count; ++i)
    {
        CModel& model = *doc.GetModel();
        if (i >= model.GetParts().size())
            break;
        CPart* part = std::next(model.GetParts().begin(), std::ptrdiff_t(i))->get();
        model.Select(&view, nullptr, 0);
        model.Select(&view, part, 1);
        const bool deleted = model.DeleteSelected(&view);
        (void)doc.StoreFile();
        if (deleted)
            doc.Undo();
    }
    doc.GetModel()->Select(&view, nullptr, 0);
}

void ActOn(CTolvaneDoc& doc, const std::filesystem::path& file, bool draw)
{
    CDocJoinView view(doc);
    CountPartList(*doc.GetModel());
    if (draw)
        DrawFrame(doc, view);
    DeleteEachInTurn(doc, view);
    // Merge With of the file itself: the same parts once more.
    if (doc.MergeWith(file) && doc.CommitMerge())
    {
        CountPartList(*doc.GetModel());
        (void)doc.StoreFile();
        if (draw)
            DrawFrame(doc, view);
    }
}

} // namespace

EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                   bool draw)
{
    const std::filesystem::path first = folder / "input.mdl";
    const std::filesystem::path second = folder / "saved.mdl";
    if (!WriteBytes(first, data, size))
        return EDocumentExercise::refused;
    CTolvaneDoc doc;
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
    ActOn(doc, first, draw);
    doc.OnCloseDocument();
    return EDocumentExercise::opened;
}
