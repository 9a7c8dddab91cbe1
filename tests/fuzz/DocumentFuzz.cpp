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
#include "FuzzRun.h"

namespace
{

SFuzzRun g_run;

} // namespace

// Once, before the first input and outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_run = StartFuzzRun("document");
    // The samples once through everything, drawing too: the driver compiles
    // its first programs here rather than inside an input's time.
    for (int sample = 0; sample < kSampleDocumentCount; ++sample)
    {
        CTolvaneDoc doc;
        BuildSampleDocument(doc, sample);
        const std::vector<uint8_t> bytes = doc.StoreFile();
        doc.OnCloseDocument();
        if (ExerciseDocument(bytes.data(), bytes.size(), g_run.folder, kEveryPart, true) !=
            EDocumentExercise::opened)
            std::abort();
    }
    g_run.services->messages.m_shown.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t hash = InputHash(data, size);
    const EDocumentExercise result =
        ExerciseDocument(data, size, g_run.folder, hash % 4 == 0 ? 2 : 0, hash % 64 == 0);
    g_run.services->messages.m_shown.clear();
    if (result == EDocumentExercise::unstable)
        std::abort();
    return 0;
}
