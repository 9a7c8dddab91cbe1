#pragma once

#include "framework/Screw.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/JoinView.h"

#include <gtest/gtest.h>

#include <memory>

class CContextMenu;
class CUnit;

// Small part classes that join as the catalogue families will, until those
// exist. The ones the factory builds carry the stored names of the catalogue
// classes they stand for, so that the model creates them by index; each
// answers that index.

// A perforated strip: round holes of the half-inch pitch along x, cut through
// a sheet 1/16 inch thick, centred on the origin ("C001", index 0). A slot
// length turns every hole into a slot along x.
class CTestStrip : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestStrip)

public:
    static constexpr double kThickness = 0.0625;
    static constexpr double kPitch = 0.5;

    CTestStrip() = default;
    explicit CTestStrip(CModel* model, int holes = 5, double slotLength = 0.0);

    // The hole count and slot length follow the part record.
    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 0; }
    int GetHoleCount() override { return m_holeCount; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return 1.0 * m_holeCount; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The x of hole i.
    double HoleX(int i) const;

    int32_t m_holeCount = 5;
    double m_slotLength = 0.0;
};

// A bolt: a screw with a shank of the given length from its start ("C037b",
// index 239). It counts the holes it is offered, so a test can see how many
// positions a search tried; a double-ended one stands for a rod.
class CTestBolt : public CScrew
{
    TV_DECLARE_SERIAL(CTestBolt)

public:
    CTestBolt() = default;
    explicit CTestBolt(CModel* model, double length = 0.5, int doubleEnded = 0);

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 239; }
    double GetLength() override { return m_length; }
    int IsDoubleEnded() override { return m_doubleEnded; }
    int ThreadThroughHole(CHole* hole) override;

    double m_length = 0.5;
    int32_t m_doubleEnded = 0;
    int m_threadCalls = 0;
};

// A nut: one threaded hole 1/8 inch deep; it deletes itself when its screw
// leaves ("C037a", index 238).
class CTestNut : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestNut)

public:
    static constexpr double kThickness = 0.125;

    CTestNut() = default;
    explicit CTestNut(CModel* model);

    int GetCatalogueIndex() override { return 238; }
    int GetBoreKind() override { return 1; }
    double GetThickness() override { return kThickness; }
    void PlaceHoles() override;
    void OnOccupantReleased(CView* view, CModel* model, int keep) override;

    int m_released = 0;
};

// A washer: one round hole through it ("C038", index 243).
class CTestWasher : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestWasher)

public:
    CTestWasher() = default;
    explicit CTestWasher(CModel* model);

    int GetCatalogueIndex() override { return 243; }
    double GetThickness() override { return 0.03125; }
    void PlaceHoles() override;
};

// The grub screw of bossed parts ("C069a", index 310): 5/32 inch long.
class CTestGrubScrew : public CScrew
{
    TV_DECLARE_SERIAL(CTestGrubScrew)

public:
    CTestGrubScrew() = default;
    explicit CTestGrubScrew(CModel* model);

    int GetCatalogueIndex() override { return 310; }
    double GetLength() override { return 0.15625; }
};

// A wheel with a boss (index 69, whose boss colour is index 70): the bore
// along z, then a threaded cross hole in the boss, its last hole.
class CTestBossWheel : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestBossWheel)

public:
    CTestBossWheel() = default;
    explicit CTestBossWheel(CModel* model);

    int GetCatalogueIndex() override { return 69; }
    int HasBoss() override { return 1; }
    void PlaceHoles() override;
};

// A pulley that takes the tyre 142c (index 524) as its companion and puts it
// on its rim, 0.25 inch along its z.
class CTestPulley : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestPulley)

public:
    CTestPulley() = default;
    explicit CTestPulley(CModel* model);

    int GetCatalogueIndex() override { return 101; }
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    void PlaceCompanion(CPart* part) override;
    void PlaceHoles() override;
};

// The tyre 142c ("C142c", index 524): it mounts itself on its host through
// the host's PlaceCompanion.
class CTestTyre : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestTyre)

public:
    CTestTyre() = default;
    explicit CTestTyre(CModel* model);

    int GetCatalogueIndex() override { return 524; }
    int GetBoreKind() override { return 4; }
    int MountOn(CPart* host) override;
};

// A gear: a disc with one bore along z at its centre and a teeth count, so
// that engagements take their sizes from the teeth (index 27).
class CTestGear : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CTestGear)

public:
    CTestGear() = default;
    CTestGear(CModel* model, int teeth);

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 27; }
    int GetTeethCount() override { return m_teeth; }
    double GetDiameter() override { return m_teeth / 16.0; }
    double GetThickness() override { return 0.125; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;

    int32_t m_teeth = 20;
};

// Enters the classes above in the class registry, and those the factory
// builds in the part class table; harmless to call again.
void RegisterTestParts();

// A model with a joining view and in-memory services, seeded so that part
// shades repeat; the joining tests build on it.
class CJoinTest : public ::testing::Test
{
protected:
    explicit CJoinTest(uint32_t seed = 1) : m_seed(seed) {}

    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(m_seed);
        RegisterCoreClasses();
        RegisterTestParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CJoinView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    // A part of class T made in the model and entered in its parts list.
    template <class T, class... Args> T* Add(Args... args)
    {
        auto* part = new T(m_model.get(), args...);
        part->AddToModel(m_model.get());
        return part;
    }

    uint32_t m_seed;
    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CJoinView> m_view;
};
