#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Any bytes through the real document path, as the user's Open, Save and
// Close take them: opened as a file (the families registered, the services
// installed); what opens is saved, the save opened again and saved once more,
// and both documents closed. The document fuzzer and the replay of its
// corpus share it. `folder` holds the two files it writes.
enum class EDocumentExercise
{
    refused, // the open failed with the format message, nothing kept
    opened,  // opened, saved and reopened with the same bytes
    unstable // a fault: the save did not reopen, or reopened as other bytes
};
EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder);
