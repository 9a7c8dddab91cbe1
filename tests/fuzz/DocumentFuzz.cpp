// libFuzzer target for whole documents: any bytes are opened as a document
// file with the real part families registered; they open or fail with the
// format message, and what opens has its holes placed, saves, opens again as
// the same bytes, and is acted on as a user would (the Part List counted,
// two parts deleted in turn and saved, the file merged into itself) for one
// input in four; one in 64 also draws a frame offscreen (drawing costs the
// most, a list compiled under the sanitizer maps and unmaps fresh memory). Then it closes. Seeds:
// tests/data/document-corpus (documents the program saves, their colour
// tables stored empty: one part of every catalogue class, composites,
// units, engagements, motions, bends); dictionary: document.dict (class tags
// and back-references, so that mutations rewire what the records refer to).

#include "../parts/support/DocumentExercise.h"
#include "../parts/support/SampleDocuments.h"
#include "../support/GLContext.h"

#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

SMemoryServices* g_services = nullptr;
std::filesystem::path* g_folder = nullptr;
// Current for the whole run; held here so that the leak check sees it kept.
GLContext* g_gl = nullptr;

// Which inputs are acted on and drawn: a share fixed by their bytes, so
// that a reproducer does the same again when replayed.
uint32_t Hash(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

} // namespace

// Once, before the first input and outside its time: the services, the
// families, the folder, and one GL context current for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_services = new SMemoryServices;
    g_services->Install();
    g_services->random.Seed(1);
    RegisterAllParts();
    // Mesa's rasteriser threads make every unmapping of a block (the
    // sanitizer unmaps each large one it frees) stop them all; one thread
    // per fuzzing process draws the small frames as fast.
    ::setenv("LP_NUM_THREADS", "0", 0);
    g_folder = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                         ("tolvane-document-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*g_folder);
    g_gl = new GLContext(64, 64);
    if (!g_gl->IsValid() || !g_gl->MakeCurrent())
        std::abort();
    // The samples once through everything, drawing too: the driver compiles
    // its first programs here rather than inside an input's time.
    for (int sample = 0; sample < kSampleDocumentCount; ++sample)
    {
        CTolvaneDoc doc;
        BuildSampleDocument(doc, sample);
        const std::vector<uint8_t> bytes = doc.StoreFile();
        doc.OnCloseDocument();
        if (ExerciseDocument(bytes.data(), bytes.size(), *g_folder, kEveryPart, true) !=
            EDocumentExercise::opened)
            std::abort();
    }
    g_services->messages.m_shown.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t hash = Hash(data, size);
    const EDocumentExercise result =
        ExerciseDocument(data, size, *g_folder, hash % 4 == 0 ? 2 : 0, hash % 64 == 0);
    g_services->messages.m_shown.clear();
    if (result == EDocumentExercise::unstable)
        std::abort();
    return 0;
}
