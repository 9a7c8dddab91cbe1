// libFuzzer target for the archive reader: any bytes must read as a model or
// fail with the archive error, free what they created and, when they read,
// store and read back the same. Seeds: tests/data/archive-corpus.

#include "../platform/ArchiveTestClasses.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (archivetest::RegisterArchiveTestClasses(), true);
    (void)registered;
    int live = archivetest::g_liveObjects;
    if (archivetest::ExerciseArchive(data, size) == archivetest::CExerciseResult::unstable)
        std::abort();
    if (archivetest::g_liveObjects != live)
        std::abort();
    return 0;
}
