#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Any bytes as the clipboard's private payload, through the real paste path
// as the user takes it (the families registered, the services installed):
// pasted into a new document, moved and committed, a bolt clicked into a hole
// of a pasted part and threaded through another's, the handles of its bend
// lines pressed; the model saved and opened again as the same bytes; parts deleted in turn (each, or `deletions`
// spread over the list), each deletion undone; every other part cut, the cut
// undone and redone, and what the cut put on the clipboard pasted once more.
// Each undo must give back the bytes saved before its step, the redo those
// after. With `draw` the pending paste is drawn into the current GL context
// as it follows the mouse. The clipboard fuzzer and the replay of its corpus
// share it; `folder` holds the file it writes.
enum class EClipboardExercise
{
    refused, // the paste failed with the format message, nothing kept
    pasted,  // pasted, and every step after held
    unstable // a fault: a save that does not reopen the same, an undo that
             // does not restore, the program's own copy refused
};
EClipboardExercise ExerciseClipboard(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                     size_t deletions, bool draw);

// The seeds of the clipboard fuzzer: what Copy puts on the clipboard, by name
// ("<what>.clip"), with the colour table stored empty as the document seeds
// keep it. From the sample documents (joined parts, a bent strip, a unit
// with an engagement and a motion, hinges, a piece linked to a part) all
// copied and every other part copied (and a part with its arrows shown), and for each part family the first
// and the last class the factory builds, copied together; at most `limit` of
// them, in that order. The services and the families must be in place; each
// seed seeds the random source itself.
std::vector<std::pair<std::string, std::vector<uint8_t>>> ClipboardSeeds(size_t limit = size_t(-1));
