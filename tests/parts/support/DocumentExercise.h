#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

class CDocJoinView;
class CTolvaneDoc;

// Any bytes through the real document path, as the user takes them: opened
// as a file (the families registered, the services installed), its holes
// placed; what opens is saved, the save opened again and saved once more,
// and its Part List counted. With `deletions` not 0 it is then acted on as a
// user would: parts deleted in turn (saved, then undone; each part, or that
// many spread over the list), the file merged into itself and saved; with
// `draw` one frame is drawn into the current GL context. Both documents are closed. The document fuzzer
// (acting and drawing on a share of its inputs) and the replay of its corpus (on all) share it. `folder`
// holds the two files it writes.
enum class EDocumentExercise
{
    refused, // the open failed with the format message, nothing kept
    opened,  // opened, saved and reopened with the same bytes
    unstable // a fault: the save did not reopen, or reopened as other bytes
};
EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                   size_t deletions, bool draw);
constexpr size_t kEveryPart = size_t(-1);

// One 64-pixel frame into the current GL context as the view draws it, real
// mode: the document's model, lists compiled, parts, holes and handles, then
// a pending paste or merge following the mouse, when there is one.
void DrawDocumentFrame(CTolvaneDoc& doc, CDocJoinView& view);
