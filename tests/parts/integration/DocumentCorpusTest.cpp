// The seed corpus of the document fuzzer, checked in under
// tests/data/document-corpus: documents the program saves, with real parts.
// The seeds must still be what the program saves, their colour tables
// stored empty (so that a change of the format shows here), and every file there, seeds, crafted files and
// inputs the fuzzer found, goes through the real open, save and close path: it opens and comes back the same
// from its own save, or is refused.
//
// Regenerate the seeds after a deliberate change with
//   TOLVANE_WRITE_DOCUMENT_CORPUS=1 tolvane_integration_tests --gtest_filter='DocumentCorpus.*'

#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/DocumentExercise.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/document-corpus";
}

class DocumentCorpus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    SMemoryServices m_services;
    CTempFolder m_folder{"document-corpus"};
};

TEST_F(DocumentCorpus, SeedsAreWhatTheProgramSaves)
{
    const bool write = std::getenv("TOLVANE_WRITE_DOCUMENT_CORPUS") != nullptr;
    for (int sample = 0; sample < kSampleDocumentCount; ++sample)
    {
        SCOPED_TRACE(SampleDocumentName(sample));
        m_services.random.Seed(uint32_t(100 + sample));
        CTolvaneDoc doc;
        BuildSampleDocument(doc, sample);
        const std::filesystem::path path = CorpusFolder() / SampleDocumentName(sample);
        const std::vector<uint8_t> seed = WithEmptyColourTable(*doc.GetModel(), doc.StoreFile());
        if (write)
            WriteFileAtomically(path, seed);
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(ReadWholeFile(path) == seed) << "differs from what the program saves now";
    }
}

TEST_F(DocumentCorpus, EveryFileOpensTheSameOrIsRefused)
{
    int files = 0;
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    {
        if (!entry.is_regular_file())
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<uint8_t> bytes = ReadWholeFile(entry.path());
        const EDocumentExercise result = ExerciseDocument(bytes.data(), bytes.size(), m_folder.Path());
        EXPECT_NE(result, EDocumentExercise::unstable);
        opened += result == EDocumentExercise::opened;
        m_services.messages.m_shown.clear();
    }
    EXPECT_GE(files, kSampleDocumentCount);
    EXPECT_GE(opened, kSampleDocumentCount) << "the seeds open";
}

} // namespace
