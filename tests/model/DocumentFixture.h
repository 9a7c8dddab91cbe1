#pragma once

#include "framework/RenderState.h"
#include "model/DocumentHost.h"
#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CModel;
class CPart;
class CUnit;

// Enters the test part classes (catalogue indexes 0, 51 and 241, the last a
// nut kind, each with two holes along x) in the class table; idempotent per test.
void RegisterDocumentTestParts();

// A part of the catalogue index built with the model, in its first block,
// entered in the model.
CPart* AddTestPart(CModel& model, int index);

// Parts in two blocks, a named unit with master, stop and pivot, an
// engagement, a motion row, changed colours, kinds and a part set: something
// of every record the model writes.
void FillModel(CModel& model, size_t parts);

// A view of a document: its model is always the document's current one, and
// it owns its temporary unit as the desktop's view does.
class CDocView : public CFakeView
{
public:
    explicit CDocView(CTolvaneDoc& document);
    ~CDocView() override;
    CModel* GetModel() override;
    void SetTemporaryUnit(CUnit* unit) override;
    void DeleteTemporaryUnit() override;

private:
    CTolvaneDoc& m_doc;
};

// A rendering context that only counts what is asked of it.
class CFakeGLContext : public IGLContext
{
public:
    bool MakeCurrent() override
    {
        ++m_makeCurrent;
        m_current = true;
        return true;
    }
    void DoneCurrent() override { m_current = false; }
    bool IsCurrent() const override { return m_current; }

    bool m_current = false;
    int m_makeCurrent = 0;
};

// A desktop that answers the document's questions as a test sets them.
class CFakeHost : public IDocumentHost
{
public:
    std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path&) override
    {
        ++m_saveDialogs;
        return m_savePath;
    }
    MessageAnswer AskSaveChanges(const CUndoableDocument&) override
    {
        ++m_savePrompts;
        return m_saveAnswer;
    }
    bool EditProperties(SDocumentProperties& properties) override
    {
        if (!m_propertiesAnswer)
            return false;
        properties = *m_propertiesAnswer;
        return true;
    }
    bool IsUnitDialogOpen() override { return m_unitDialogOpen; }
    void OnViewStateRestored(CView*) override { ++m_restoredViews; }
    void OnDocumentClosed(CUndoableDocument&) override { ++m_closed; }

    std::optional<std::filesystem::path> m_savePath;
    MessageAnswer m_saveAnswer = MessageAnswer::cancel;
    std::optional<SDocumentProperties> m_propertiesAnswer;
    bool m_unitDialogOpen = false;
    int m_saveDialogs = 0;
    int m_savePrompts = 0;
    int m_restoredViews = 0;
    int m_closed = 0;
};

// Services in memory, the core and test classes registered, and a folder of
// its own for the files a test writes.
class DocumentTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path File(const std::string& name) const { return m_folder / name; }
    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
    static void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    // The messages shown since the last call, by string id.
    std::vector<int32_t> TakeMessageIds();

    SMemoryServices m_services;
    std::filesystem::path m_folder;
};
