// libFuzzer target for whole documents: any bytes are opened as a document
// file with the real part families registered; they open or fail with the
// format message, and what opens saves, opens again as the same bytes and
// closes. Seeds: tests/data/document-corpus (documents the program saves,
// their colour tables stored empty);
// dictionary: document.dict (class tags and back-references, so that
// mutations rewire what the records refer to).

#include "../parts/support/DocumentExercise.h"

#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SMemoryServices* services = []
    {
        auto* installed = new SMemoryServices;
        installed->Install();
        installed->random.Seed(1);
        RegisterAllParts();
        return installed;
    }();
    static const std::filesystem::path folder = []
    {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tolvane-document-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const EDocumentExercise result = ExerciseDocument(data, size, folder);
    services->messages.m_shown.clear();
    if (result == EDocumentExercise::unstable)
        std::abort();
    return 0;
}
