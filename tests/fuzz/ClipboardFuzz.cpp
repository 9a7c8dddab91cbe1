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
#include "FuzzRun.h"

namespace
{

SFuzzRun g_run;

} // namespace

// Once, before the first input and outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_run = StartFuzzRun("clipboard");
    // A seed once through everything, drawing too: the driver compiles its
    // first programs here rather than inside an input's time.
    for (const auto& [name, bytes] : ClipboardSeeds(1))
        if (ExerciseClipboard(bytes.data(), bytes.size(), g_run.folder, 3, true) != EClipboardExercise::pasted)
            std::abort();
    g_run.services->messages.m_shown.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input from the same start, so that a reproducer does the same
    // alone: a closing model leaves its nut and bolt in the profile.
    g_run.services->profile.Clear();
    g_run.services->random.Seed(1);
    const uint32_t hash = InputHash(data, size);
    const EClipboardExercise result = ExerciseClipboard(data, size, g_run.folder, 3, hash % 64 == 0);
    g_run.services->messages.m_shown.clear();
    if (result == EClipboardExercise::unstable)
        std::abort();
    return 0;
}
