// libFuzzer target for the clipboard's private payload: any bytes are pasted
// into a new document with the real part families registered; they paste or
// fail with the format message, and what pastes is committed, has a bolt
// clicked into its holes, saves and opens again as the same bytes, has parts
// deleted and the deletions undone, and half of it cut, undone and redone,
// the cut's copy pasted once more; one input in 64 also draws the pending
// paste offscreen. Seeds: tests/data/clipboard-corpus (what
// Copy puts on the clipboard from the sample documents and from two classes
// of every part family, their colour tables stored empty); dictionary:
// document.dict (the same class tags and back-references).

#include "../parts/support/ClipboardExercise.h"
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

// Which inputs are drawn: a share fixed by their bytes, so that a
// reproducer does the same again when replayed.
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
    RegisterAllParts();
    // One rasteriser thread per fuzzing process (see the document target).
    ::setenv("LP_NUM_THREADS", "0", 0);
    g_folder = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                         ("tolvane-clipboard-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*g_folder);
    g_gl = new GLContext(64, 64);
    if (!g_gl->IsValid() || !g_gl->MakeCurrent())
        std::abort();
    // A seed once through everything, drawing too: the driver compiles its
    // first programs here rather than inside an input's time.
    for (const auto& [name, bytes] : ClipboardSeeds(1))
        if (ExerciseClipboard(bytes.data(), bytes.size(), *g_folder, 3, true) != EClipboardExercise::pasted)
            std::abort();
    g_services->messages.m_shown.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input from the same start, so that a reproducer does the same
    // alone: a closing model leaves its nut and bolt in the profile.
    g_services->profile.Clear();
    g_services->random.Seed(1);
    const uint32_t hash = Hash(data, size);
    const EClipboardExercise result = ExerciseClipboard(data, size, *g_folder, 3, hash % 64 == 0);
    g_services->messages.m_shown.clear();
    if (result == EClipboardExercise::unstable)
        std::abort();
    return 0;
}
