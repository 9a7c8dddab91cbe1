// The seed corpus of the document fuzzer, checked in under
// tests/data/document-corpus: documents the program saves, with real parts:
// the samples (composites, units, engagements, motions, bends) and one part
// of every catalogue class, a few classes to a file. The seeds must still be
// what the program saves, their colour tables stored empty (so that a change
// of the format shows here), and every file there, seeds, crafted files and
// inputs the fuzzer found, goes through the real open, save and close path
// and what a user does with what opened (three parts deleted in turn, Merge
// With; the catalogue seeds only opened and saved), with a frame drawn
// offscreen: it
// opens and comes back the same from its own save, or is refused.
//
// Regenerate the seeds after a deliberate change with
//   TOLVANE_WRITE_DOCUMENT_CORPUS=1 tolvane_integration_tests --gtest_filter='DocumentCorpus.*'

#include "framework/Catalogue.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/DocumentExercise.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/document-corpus";
}

class DocumentCorpus : public CFamiliesGLTest
{
protected:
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

// The catalogue seeds on disk, by the ranges their names give, in order.
std::vector<std::pair<int, int>> CatalogueSeedsOnDisk()
{
    std::vector<std::pair<int, int>> ranges;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    {
        int first = 0, last = 0;
        if (ParseCatalogueSampleName(entry.path().filename().string(), first, last))
            ranges.emplace_back(first, last);
    }
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

TEST_F(DocumentCorpus, EveryCatalogueClassHasASeedThatIsWhatTheProgramSaves)
{
    if (std::getenv("TOLVANE_WRITE_DOCUMENT_CORPUS"))
    {
        for (const auto& [first, last] : CatalogueSeedsOnDisk())
            std::filesystem::remove(CorpusFolder() / CatalogueSampleName(first, last));
        for (const auto& [first, last] : CatalogueSampleRanges())
        {
            // A closing model leaves its default nut and bolt in the profile.
            m_services.profile.Clear();
            m_services.random.Seed(uint32_t(1000 + first));
            CTolvaneDoc doc;
            BuildCatalogueSample(doc, FactoryIndices(first, last));
            WriteFileAtomically(CorpusFolder() / CatalogueSampleName(first, last),
                                WithEmptyColourTable(*doc.GetModel(), doc.StoreFile()));
        }
    }
    const std::vector<std::pair<int, int>> ranges = CatalogueSeedsOnDisk();
    ASSERT_FALSE(ranges.empty());
    // The ranges follow each other to the catalogue's end, from its first
    // class the factory builds: every class is in one seed.
    EXPECT_EQ(ranges.front().first, FactoryIndices(0, kCatalogueSize - 1).front());
    EXPECT_EQ(ranges.back().second, kCatalogueSize - 1);
    for (size_t i = 1; i < ranges.size(); ++i)
        EXPECT_EQ(ranges[i].first, ranges[i - 1].second + 1)
            << CatalogueSampleName(ranges[i].first, ranges[i].second);
    for (const auto& [first, last] : ranges)
    {
        const std::string name = CatalogueSampleName(first, last);
        SCOPED_TRACE(name);
        m_services.profile.Clear();
        m_services.random.Seed(uint32_t(1000 + first));
        CTolvaneDoc doc;
        BuildCatalogueSample(doc, FactoryIndices(first, last));
        EXPECT_TRUE(ReadWholeFile(CorpusFolder() / name) ==
                    WithEmptyColourTable(*doc.GetModel(), doc.StoreFile()))
            << "differs from what the program saves now";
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
        // The catalogue seeds, many and of plain parts, are drawn; the
        // others are acted on as well.
        int first = 0, last = 0;
        const bool catalogue = ParseCatalogueSampleName(entry.path().filename().string(), first, last);
        const EDocumentExercise result =
            ExerciseDocument(bytes.data(), bytes.size(), m_folder.Path(), catalogue ? 0 : 3, true);
        EXPECT_NE(result, EDocumentExercise::unstable);
        opened += result == EDocumentExercise::opened;
        m_services.messages.m_shown.clear();
    }
    EXPECT_GE(files, kSampleDocumentCount);
    EXPECT_GE(opened, kSampleDocumentCount) << "the seeds open";
}

} // namespace
