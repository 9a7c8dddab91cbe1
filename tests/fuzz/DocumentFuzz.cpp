// libFuzzer target for whole documents: any bytes are opened as a document
// file with the real part families registered; they open or fail with the
// format message, and what opens has its holes placed, saves, opens again as
// the same bytes, and is acted on as a user would (the Part List counted,
// each part deleted in turn and saved, the file merged into itself); one
// input in eight also draws a frame offscreen. Then it closes. Seeds:
// tests/data/document-corpus (documents the program saves, their colour
// tables stored empty: one part of every catalogue class, composites,
// units, engagements, motions, bends); dictionary: document.dict (class tags
// and back-references, so that mutations rewire what the records refer to).

#include "../parts/support/DocumentExercise.h"
#include "../support/GLContext.h"

#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

// Which inputs draw: a share fixed by their bytes, so that a reproducer
// draws again when replayed.
bool Draws(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash % 8 == 0;
}

} // namespace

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
    // One context for the whole run, current throughout.
    static GLContext* gl = []
    {
        auto* context = new GLContext(64, 64);
        if (!context->IsValid() || !context->MakeCurrent())
            std::abort();
        return context;
    }();
    (void)gl;
    const EDocumentExercise result = ExerciseDocument(data, size, folder, Draws(data, size));
    services->messages.m_shown.clear();
    if (result == EDocumentExercise::unstable)
        std::abort();
    return 0;
}
