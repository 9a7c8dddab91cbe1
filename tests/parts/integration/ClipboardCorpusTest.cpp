// The seed corpus of the clipboard fuzzer, checked in under
// tests/data/clipboard-corpus: what Copy puts on the clipboard from the
// sample documents and from two classes of every part family. The seeds must
// still be what the program copies, their colour tables stored empty (so that
// a change of the payload shows here), and every file there, seeds and inputs
// the fuzzer found, goes through the real paste path and what a user does
// with the pasted parts, drawn offscreen (but the family seeds): it pastes
// and holds, or is refused with the format message.
//
// Regenerate the seeds after a deliberate change with
//   TOLVANE_WRITE_CLIPBOARD_CORPUS=1 tolvane_integration_tests --gtest_filter='ClipboardCorpus.*'

#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/ClipboardExercise.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

std::filesystem::path CorpusFolder()
{
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/clipboard-corpus";
}

bool IsSeedName(const std::string& name)
{
    return name.ends_with(".clip") && (name.starts_with("sample-") || name.starts_with("family-"));
}

class ClipboardCorpus : public CFamiliesGLTest
{
protected:
    CTempFolder m_folder{"clipboard-corpus"};
};

TEST_F(ClipboardCorpus, SeedsAreWhatTheProgramCopies)
{
    const auto seeds = ClipboardSeeds();
    std::set<std::string> names;
    for (const auto& [name, bytes] : seeds)
        names.insert(name);
    if (std::getenv("TOLVANE_WRITE_CLIPBOARD_CORPUS"))
    {
        for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
            if (IsSeedName(entry.path().filename().string()))
                std::filesystem::remove(entry.path());
        for (const auto& [name, bytes] : seeds)
            WriteFileAtomically(CorpusFolder() / name, bytes);
    }
    for (const auto& [name, bytes] : seeds)
    {
        SCOPED_TRACE(name);
        const std::filesystem::path path = CorpusFolder() / name;
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(ReadWholeFile(path) == bytes) << "differs from what the program copies now";
    }
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    {
        const std::string name = entry.path().filename().string();
        if (IsSeedName(name))
        {
            EXPECT_TRUE(names.count(name)) << name << " is a seed the program no longer copies";
        }
    }
}

TEST_F(ClipboardCorpus, EveryFilePastesAndHoldsOrIsRefused)
{
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        m_services.profile.Clear();
        m_services.random.Seed(1);
        const std::vector<uint8_t> bytes = ReadWholeFile(entry.path());
        // The family seeds, many and of plain parts that their families'
        // tests draw, are not drawn; the others are.
        const EClipboardExercise result =
            ExerciseClipboard(bytes.data(), bytes.size(), m_folder.Path(), 3, !name.starts_with("family-"));
        if (IsSeedName(name))
        {
            ++seeds;
            EXPECT_EQ(result, EClipboardExercise::pasted) << "a seed pastes";
        }
        else
            EXPECT_NE(result, EClipboardExercise::unstable);
        if (result == EClipboardExercise::refused)
        {
            ASSERT_FALSE(m_services.messages.m_shown.empty());
            EXPECT_EQ(m_services.messages.m_shown.front().stringId, CTolvaneDoc::kUnexpectedFormatId);
        }
        m_services.messages.m_shown.clear();
    }
    EXPECT_GT(seeds, 0);
}

} // namespace
