#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Any bytes through the real document path, as the user takes them: opened
// as a file (the families registered, the services installed), its holes
// placed; what opens is saved, the save opened again and saved once more;
// then acted on as a user would: the Part List counted, each part deleted in
// turn (saved, then undone), the file merged into itself and saved, and
// with `draw` one frame drawn into the current GL context. Both documents
// are closed. The document fuzzer and the replay of its corpus share it.
// `folder` holds the two files it writes.
enum class EDocumentExercise
{
    refused, // the open failed with the format message, nothing kept
    opened,  // opened, saved and reopened with the same bytes
    unstable // a fault: the save did not reopen, or reopened as other bytes
};
EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder,
                                   bool draw = false);
