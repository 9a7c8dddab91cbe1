/*
 * Builds small sets of parts, units, engagements and motions, sends them through an archive and
 * checks that references, settings and bytes survive. Fill makes the sample content, Store turns
 * an object into bytes and Load reads it back in the same archive form. Hand-written bytes and
 * shortened streams then check how bad records fail, and a further test drops rows that refer
 * outside the holder. The remaining tests need no archive: they cover which parts a unit accepts,
 * how its arrow mask picks an axis, and how a collection keeps names apart when units are added,
 * renamed or merged.
 */
#include "model/Unit.h"
#include "model/Units.h"

#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/EngagementManager.h"
#include "model/Motion.h"
#include "model/MotionManager.h"
#include "platform/ArchiveCollections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The part of a model's record that these classes fill, in the model's order:
// the parts that own nothing here, the units, then the engagements and the
// motions inline.
class CRecordHolder : public CObject
{
    TV_DECLARE_SERIAL(CRecordHolder)

public:
    // Both branches must visit the members in the same order, since the stream is read strictly in
    // sequence. The two managers are members rather than heap objects, so their own Serialize
    // handles both directions; the unit collection goes through the archive as an object.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            // Parts go first because the later records refer to them: by then they are in the
            // archive and owned by m_parts, and a unit or engagement needs just a reference.
            WriteObjects(ar, m_parts);
            ar.WriteObject(m_units.get());
            m_engagements.Serialize(ar);
            m_motions.Serialize(ar);
            return;
        }
        ReadOwnedObjects(ar, m_parts);
        // Replaces the empty collection made by the member initialiser; the holder owns the one
        // that was read.
        m_units.reset(ar.ReadOwnedAs<CUnits>());
        m_engagements.Serialize(ar);
        m_motions.Serialize(ar);
    }

    // Borrowed pointer with no range check: i must be below the number of parts already added.
    CPart* Part(size_t i) const { return m_parts[i].get(); }

    // Members are destroyed in reverse order, so motions, engagements and units, which point at
    // parts, go before the parts do. Keep m_parts first.
    std::vector<std::unique_ptr<CPart>> m_parts;
    std::unique_ptr<CUnits> m_units = std::make_unique<CUnits>();
    CEngagementManager m_engagements;
    CMotionManager m_motions;
};

TV_IMPLEMENT_SERIAL(CRecordHolder, CObject, kVersionableSchema)

std::vector<uint8_t> Store(const CObject& root, CArchive::Form form)
{
    CArchive ar(CArchive::Mode::store, form);
    ar.WriteObject(&root);
    return ar.TakeBytes();
}

// T must be the class of the root object in the bytes, and form the one they were stored with.
// Leftover bytes are reported as a test failure, which catches a reader that consumes less than
// the writer produced, but the object is still returned.
template <class T> std::unique_ptr<T> Load(const std::vector<uint8_t>& bytes, CArchive::Form form)
{
    CArchive ar(form, bytes.data(), bytes.size());
    std::unique_ptr<T> root(ar.ReadOwnedAs<T>());
    ar.EndLoading();
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return root;
}

class UnitRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once before the first test of the suite. A stream names its classes, as the "CUnit"
        // tag in CBytes shows, so they have to be registered before anything is loaded. The holder
        // exists in this test alone and is registered separately.
        RegisterCoreClasses();
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CRecordHolder));
    }

    // Four parts; unit Crank: masters 0 and 1, stop 2, pivot 3, mask 9; unit
    // Idle: nothing but its name and a stored mask of 0; an engagement of
    // parts 0 and 3 with every field off its default; motions in rows 0 and 2.
    void Fill(CRecordHolder& holder)
    {
        // The parts must exist before the calls to Part below.
        for (int i = 0; i < 4; ++i)
            holder.m_parts.push_back(std::make_unique<CPart>());
        CUnit* crank = holder.m_units->NewUnit(u"Crank");
        crank->AddMaster(holder.Part(0));
        crank->AddMaster(holder.Part(1));
        crank->AddStop(holder.Part(2), true);
        crank->SetPivot(holder.Part(3));
        crank->SetArrowMask(9);
        holder.m_units->NewUnit(u"Idle")->SetArrowMask(0);

        CEngagement* engagement =
            holder.m_engagements.Add(std::make_unique<CEngagement>(holder.Part(0), holder.Part(3)));
        engagement->SetSizes(20, 40);
        engagement->SetDirection(CEngagement::kSecondDrives);
        engagement->SetSign(-1);
        engagement->SetEnabled(0);
        engagement->SetKinds(CEngagement::kRotation, CEngagement::kTranslation);

        holder.m_motions.SetMotion(0, crank);
        // Skipping row 1 leaves an empty row in the middle: the row count becomes 3 and
        // GetMotion(1) is null, so the round trip also covers a gap.
        holder.m_motions.SetMotion(2, crank);
        // 2.25 and 0.5 are exact in binary floating point, which lets the test compare the loaded
        // speeds with plain equality.
        holder.m_motions.SetMotionSpeed(2, 2.25f);
        holder.m_motions.SetMotionDirection(2, -1);
        holder.m_motions.SetMotionPaused(2, 0);
        holder.m_motions.SetSpeed(0.5f);
        holder.m_motions.SetDirection(-1);
        // Set to 0 here so that the 1 seen after loading cannot have come from the stored model.
        holder.m_motions.SetPaused(0);
    }
};

TEST_F(UnitRecordTest, UnitsEngagementsAndMotionsLoadAndSaveUnchanged)
{
    CRecordHolder original;
    Fill(original);
    // A fresh store and load per form; the original is not changed between rounds.
    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory, CArchive::Form::clipboard})
    {
        SCOPED_TRACE(int(form));
        const std::vector<uint8_t> bytes = Store(original, form);
        const auto loaded = Load<CRecordHolder>(bytes, form);

        // Everything refers to the loaded parts and units, not to copies.
        ASSERT_EQ(loaded->m_units->GetCount(), 2u);
        const CUnit* crank = loaded->m_units->Find(u"Crank");
        ASSERT_NE(crank, nullptr);
        // Comparing addresses with the loaded holder's own parts shows that references were
        // resolved to those objects; comparing contents would accept duplicates.
        EXPECT_EQ(crank->GetMasters(), (std::vector<CPart*>{loaded->Part(0), loaded->Part(1)}));
        EXPECT_EQ(crank->GetStops(), std::vector<CPart*>{loaded->Part(2)});
        EXPECT_EQ(crank->GetPivot(), loaded->Part(3));
        EXPECT_EQ(crank->GetArrowMask(), 9);
        EXPECT_EQ(loaded->m_units->GetAt(1)->GetName(), u"Idle");
        EXPECT_EQ(loaded->m_units->GetAt(1)->GetPivot(), nullptr);

        ASSERT_EQ(loaded->m_engagements.GetCount(), 1u);
        const CEngagement* engagement = loaded->m_engagements.GetAt(0);
        EXPECT_EQ(engagement->GetPart1(), loaded->Part(0));
        EXPECT_EQ(engagement->GetPart2(), loaded->Part(3));
        EXPECT_EQ(engagement->GetSize1(), 20.0);
        EXPECT_EQ(engagement->GetSize2(), 40.0);
        EXPECT_EQ(engagement->GetDirection(), CEngagement::kSecondDrives);
        EXPECT_EQ(engagement->GetSign(), -1);
        EXPECT_EQ(engagement->IsEnabled(), 0);
        EXPECT_EQ(engagement->GetKind1(), CEngagement::kRotation);
        EXPECT_EQ(engagement->GetKind2(), CEngagement::kTranslation);

        const CMotionManager& motions = loaded->m_motions;
        ASSERT_EQ(motions.GetRowCount(), 3u);
        EXPECT_EQ(motions.GetMotion(1), nullptr);
        EXPECT_EQ(motions.GetMotionUnit(0), crank);
        EXPECT_EQ(motions.GetMotionUnit(2), crank);
        // Fill never touches the pause of row 0, so this is the value a new motion starts with,
        // carried through the archive.
        EXPECT_EQ(motions.IsMotionPaused(0), 1);
        EXPECT_EQ(motions.GetMotionSpeed(2), 2.25f);
        EXPECT_EQ(motions.GetMotionDirection(2), -1);
        EXPECT_EQ(motions.IsMotionPaused(2), 0);
        EXPECT_EQ(motions.GetSpeed(), 0.5f);
        EXPECT_EQ(motions.GetDirection(), -1);
        // The global pause is not stored: a loaded model starts paused.
        EXPECT_EQ(motions.IsPaused(), 1);

        // The stored mask 0 offers every arrow, and is written so from now on;
        // everything else writes back byte for byte.
        EXPECT_EQ(loaded->m_units->GetAt(1)->GetArrowMask(), CUnit::kAllArrows);
        // Puts back the 0 that the original holds; otherwise the mask field alone would make the
        // comparison below fail.
        loaded->m_units->GetAt(1)->SetArrowMask(0);
        EXPECT_EQ(Store(*loaded, form), bytes);
    }
}

// A unit record written by hand after its class tag (class index 1, the unit
// itself index 2), so that every reference can be pointed where it must not go.
class CBytes
{
public:
    // The opening of a first object of its class: the marker 0xFFFF, a zero word, the name's
    // length 5 and its letters without a terminator. UnitRecordLayout compares these same bytes
    // with what Store writes.
    CBytes() { Word(0xFFFF).Word(0).Word(5).Raw("CUnit", 5); }
    // Low byte first: 0x1234 becomes 34 12. Returning the object lets a record be written as one
    // chain.
    CBytes& Word(uint16_t v)
    {
        m_bytes.push_back(uint8_t(v));
        m_bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    // Low word first, so 36 becomes 24 00 00 00. The casts to unsigned keep the shift well defined
    // for negative values.
    CBytes& Int(int32_t v) { return Word(uint16_t(uint32_t(v))).Word(uint16_t(uint32_t(v) >> 16)); }
    CBytes& Raw(const char* p, size_t n)
    {
        m_bytes.insert(m_bytes.end(), p, p + n);
        return *this;
    }
    // The length is passed explicitly because the last byte is zero and would end the literal
    // early if it were treated as a C string.
    CBytes& EmptyString() { return Raw("\xFF\xFE\xFF\x00", 4); }
    std::vector<uint8_t> m_bytes;
};

TEST_F(UnitRecordTest, UnitRecordLayout)
{
    // No masters, no stops, name "U", no pivot, mask 36.
    CUnit unit(u"U");
    CBytes expected;
    // The fourth byte of the name is its length, 1, followed by U as the two bytes 55 00. The
    // escape \x01 ends at U because U is no hex digit; a name starting with A to F would be
    // swallowed into it. The zero words before the name are the two list counts, and the one after
    // it is the null pivot.
    expected.Word(0).Word(0).Raw("\xFF\xFE\xFF\x01U\x00", 6).Word(0).Int(36);
    EXPECT_EQ(Store(unit, CArchive::Form::memory), expected.m_bytes);
}

TEST_F(UnitRecordTest, ReferencesOfTheWrongClassEndTheRead)
{
    // In the list cases the word before the reference is the count: one master, or no masters and
    // one stop. Those two streams stop right after the bad reference, so the class check has to
    // come before anything further is read.
    struct SCase
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The unit refers to itself where a part belongs.
    const SCase cases[] = {
        {"master", CBytes().Word(1).Word(2).m_bytes},
        {"stop", CBytes().Word(0).Word(1).Word(2).m_bytes},
        {"pivot", CBytes().Word(0).Word(0).EmptyString().Word(2).Int(36).m_bytes},
    };
    for (const SCase& c : cases)
    {
        CArchive ar(CArchive::Form::file, c.bytes.data(), c.bytes.size());
        try
        {
            // Owns the unit should the read succeed against expectation, so the failure path leaks
            // nothing.
            std::unique_ptr<CUnit> unit(ar.ReadOwnedAs<CUnit>());
            ADD_FAILURE() << c.what << " read without an error";
        }
        catch (const CArchiveException& e)
        {
            // The cause matters: a read past the end raises the same exception type, and these
            // streams are short enough for that to hide a missing class check.
            EXPECT_EQ(e.m_cause, CArchiveException::badClass) << c.what;
        }
    }
}

TEST_F(UnitRecordTest, EveryTruncationFailsWithAnArchiveError)
{
    CRecordHolder original;
    Fill(original);
    const std::vector<uint8_t> bytes = Store(original, CArchive::Form::file);
    // Stops one short of the full size, because the complete stream loads without an error.
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        // Built outside EXPECT_THROW, so the exception has to come from reading and not from
        // opening the archive.
        CArchive ar(CArchive::Form::file, bytes.data(), size);
        EXPECT_THROW(std::unique_ptr<CRecordHolder>(ar.ReadOwnedAs<CRecordHolder>()), CArchiveException)
            << size;
    }
}

TEST_F(UnitRecordTest, RowsNamingObjectsOutsideTheModelCanBeDropped)
{
    CRecordHolder holder;
    Fill(holder);
    CPart outsider;
    CUnit* stray = holder.m_units->NewUnit(u"Stray");
    // The master is a part of the holder and just the pivot is foreign, which shows that one
    // outside reference is enough for the unit to be taken.
    stray->AddMaster(holder.Part(0));
    stray->SetPivot(&outsider);
    holder.m_engagements.Add(std::make_unique<CEngagement>(holder.Part(1), &outsider));
    // The null first part matches nothing in m_parts, so this engagement counts as referring
    // outside too.
    holder.m_engagements.Add(std::make_unique<CEngagement>(nullptr, holder.Part(1)));
    // Row 4 lies past the last used row, 2, and leaves row 3 empty.
    holder.m_motions.SetMotion(4, stray);

    // What the model holds: its parts and its units.
    auto partInModel = [&holder](const CPart* part)
    {
        for (const auto& own : holder.m_parts)
            if (own.get() == part)
                return true;
        return false;
    };
    // Looks at the collection at the time of the call, so its answer for stray changes once the
    // unit has been taken out.
    auto unitInModel = [&holder](const CUnit* unit) { return holder.m_units->Contains(unit); };

    // Units go before motions, since a row is judged by whether its unit is still in the
    // collection. The taken units are handed over alive: row 4 still points at stray until the
    // motions are dropped, so the vector must outlive that step.
    std::vector<std::unique_ptr<CUnit>> taken = holder.m_units->TakeUnitsReferringOutside(partInModel);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].get(), stray);
    EXPECT_EQ(holder.m_units->GetCount(), 2u);
    // The row of the taken unit fails the test now; the rows of Crank stay.
    EXPECT_EQ(holder.m_motions.DropMotionsReferringOutside(unitInModel), 1u);
    // Rows 3 and 4 are both gone although one drop was counted: the empty row 3 is trimmed without
    // counting. The empty row 1 stays, because removing it would renumber row 2.
    EXPECT_EQ(holder.m_motions.GetRowCount(), 3u);
    EXPECT_NE(holder.m_motions.GetMotion(2), nullptr);
    EXPECT_EQ(holder.m_engagements.DropEngagementsReferringOutside(partInModel), 2u);
    ASSERT_EQ(holder.m_engagements.GetCount(), 1u);
    EXPECT_EQ(holder.m_engagements.GetAt(0)->GetPart2(), holder.Part(3));
}

// ---- definition ----

TEST(UnitTest, MastersStopsAndMovedPartsExcludeEachOther)
{
    // The unit borrows its parts and does not delete them, so locals will do.
    CPart a, b, c;
    CUnit unit;
    EXPECT_EQ(unit.GetArrowMask(), CUnit::kDefaultArrowMask);
    EXPECT_TRUE(unit.AddMaster(&a));
    EXPECT_FALSE(unit.AddMaster(&a));
    EXPECT_FALSE(unit.AddMaster(nullptr));
    EXPECT_FALSE(unit.AddStop(&a, true)); // a master cannot be a stop
    EXPECT_TRUE(unit.AddStop(&b, true));
    EXPECT_FALSE(unit.AddStop(&b, true));
    EXPECT_FALSE(unit.AddMovedPart(&b)); // nor can a stop move
    EXPECT_TRUE(unit.AddMovedPart(&c));
    EXPECT_FALSE(unit.AddMovedPart(&c));
    EXPECT_TRUE(unit.IsMoved(&c));
    // A master, a stop and a moved part are not enough while the pivot is missing. A part already
    // listed as moved may then become the pivot.
    EXPECT_FALSE(unit.IsComplete());
    unit.SetPivot(&c);
    EXPECT_TRUE(unit.IsComplete());
}

TEST(UnitTest, RemovingAPartTellsWhetherTheUnitIsBroken)
{
    CPart master1, master2, stop, pivot;
    auto build = [&](CUnit& unit)
    {
        unit.AddMaster(&master1);
        unit.AddMaster(&master2);
        unit.AddStop(&stop, true);
        unit.SetPivot(&pivot);
    };
    struct SCase
    {
        std::vector<CPart*> removed;
        bool broken;
    };
    const SCase cases[] = {
        {.removed = {&stop}, .broken = false},
        {.removed = {&master1}, .broken = false},
        {.removed = {&master1, &master2}, .broken = true},
        {.removed = {&pivot}, .broken = true},
    };
    for (const SCase& c : cases)
    {
        CUnit unit;
        build(unit);
        bool broken = false;
        // The result of the last removal is what counts. With both masters removed, the first call
        // leaves one master and the unit intact; the second empties the list and breaks it.
        for (CPart* part : c.removed)
            broken = unit.RemovePart(part);
        EXPECT_EQ(broken, c.broken) << c.removed.size();
        for (CPart* part : c.removed)
            EXPECT_FALSE(unit.IsMaster(part) || unit.IsStop(part));
    }

    CUnit unit;
    build(unit);
    EXPECT_TRUE(unit.RemoveListEntry(CUnit::kMasterList, 1));
    // The one stop is at index 0, so index 1 is out of range: the call returns false and leaves
    // the list for the next line.
    EXPECT_FALSE(unit.RemoveListEntry(CUnit::kStopList, 1));
    EXPECT_TRUE(unit.RemoveListEntry(CUnit::kStopList, 0));
    EXPECT_EQ(unit.GetMasters(), std::vector<CPart*>{&master1});
    EXPECT_TRUE(unit.GetStops().empty());
}

TEST(UnitTest, MotionAxisIsTheFirstOfferedOfAxesTwoZeroOne)
{
    struct SCase
    {
        int32_t mask;
        int rotation;
        int translation;
    };
    // Bits 0 to 2 offer translation along axes 0 to 2, bits 3 to 5 rotation about them; -1 means
    // none is offered. 0x28 sets bits 3 and 5, rotation about 0 and 2, and 2 wins by the search
    // order. 0x18 sets bits 3 and 4, so 0 wins over 1.
    const SCase cases[] = {
        {0x24, 2, 2},  {0x28, 2, -1}, {0x12, 1, 1},   {0x09, 0, 0},
        {0x07, -1, 2}, {0x18, 0, -1}, {0x00, -1, -1}, {CUnit::kAllArrows, 2, 2},
    };
    for (const SCase& c : cases)
    {
        CUnit unit;
        unit.SetArrowMask(c.mask);
        EXPECT_EQ(unit.GetMotionAxis(CUnit::kRotation), c.rotation) << c.mask;
        EXPECT_EQ(unit.GetMotionAxis(CUnit::kTranslation), c.translation) << c.mask;
    }
}

// ---- the collection ----

TEST(UnitsTest, NamesStayUnique)
{
    CUnits units;
    CUnit* crank = units.NewUnit(u"Crank");
    ASSERT_NE(crank, nullptr);
    EXPECT_EQ(units.NewUnit(u"Crank"), nullptr);
    CUnit* arm = units.NewUnit(u"Arm");
    EXPECT_FALSE(units.Rename(arm, u"Crank"));
    EXPECT_TRUE(units.Rename(arm, u"Boom"));
    EXPECT_EQ(units.Find(u"Boom"), arm);
    // Lookup is case sensitive.
    EXPECT_EQ(units.Find(u"crank"), nullptr);

    std::unique_ptr<CUnit> removed = units.RemoveUnit(crank);
    EXPECT_EQ(removed.get(), crank);
    // The unit is still alive in removed, so the pointer is valid, but the collection no longer
    // holds it and returns null.
    EXPECT_EQ(units.RemoveUnit(crank), nullptr);
    EXPECT_EQ(units.GetCount(), 1u);
}

TEST(UnitsTest, MergingRenamesIncomingUnitsWhoseNamesAreTaken)
{
    CUnits units;
    units.NewUnit(u"Crank");
    units.NewUnit(u"Arm_4");
    CUnits incoming;
    CUnit* crank = incoming.NewUnit(u"Crank");
    incoming.NewUnit(u"Crank_1");
    incoming.NewUnit(u"Arm_4");
    incoming.NewUnit(u"Boom");

    // A taken name has its number counted up, not a second suffix added: Arm_4 becomes Arm_5. A
    // name without a number starts at _1. Units are handled in order, so each new name is already
    // taken for those that follow.
    units.MergeFrom(incoming);

    std::vector<std::u16string> names;
    for (size_t i = 0; i < units.GetCount(); ++i)
        names.push_back(units.GetAt(i)->GetName());
    // The incoming Crank_1 meets the Crank renamed before it.
    EXPECT_EQ(names,
              (std::vector<std::u16string>{u"Crank", u"Arm_4", u"Crank_1", u"Crank_2", u"Arm_5", u"Boom"}));
    // The unit object itself changes collections, so pointers to it stay valid, and the source
    // ends up empty.
    EXPECT_EQ(units.GetAt(2), crank);
    EXPECT_EQ(incoming.GetCount(), 0u);
}

// Incoming names that a file may repeat any number of times: each unit is
// named as if the names were tried one by one from its own, and 2,000 units
// of one name merge in one pass over the names rather than one per unit.
TEST(UnitsTest, MergingRepeatedNamesGivesEachTheNextFreeNameOfItsSeries)
{
    struct SCase
    {
        const char* name;
        std::vector<std::u16string> own, incoming, merged;
    };
    std::vector<std::u16string> many(2000, u"Unit"), manyMerged{u"Unit"};
    for (int i = 1; i <= 2000; ++i)
    {
        // The text is plain ASCII, so copying it char by char into a u16string gives the right
        // name.
        const std::string n = "Unit_" + std::to_string(i);
        manyMerged.emplace_back(n.begin(), n.end());
    }
    // In the first case A skips A_1 and takes A_2, the next A skips A_3 and takes A_4, and the
    // third takes A_5. The incoming A_1 then finds 2 to 5 used and becomes A_6, A_2 becomes A_7
    // and the last A becomes A_8. In the second, the first unit takes B_2147483648; for the others
    // that name is used and cannot be counted further, so it gets suffixes _1 and _2.
    const SCase cases[] = {
        {"series that meet",
         {u"A", u"A_1", u"A_3"},
         {u"A", u"A", u"A", u"A_1", u"B", u"A_2", u"A"},
         {u"A", u"A_1", u"A_3", u"A_2", u"A_4", u"A_5", u"A_6", u"B", u"A_7", u"A_8"}},
        // The next of the top suffix saturates: a name of its own follows.
        {"a suffix at the top of the int range",
         {u"B_2147483647"},
         {u"B_2147483647", u"B_2147483647", u"B_2147483647"},
         {u"B_2147483647", u"B_2147483648", u"B_2147483648_1", u"B_2147483648_2"}},
        {"2,000 of one name", {u"Unit"}, many, manyMerged},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CUnits units;
        for (const auto& name : c.own)
            ASSERT_NE(units.NewUnit(name), nullptr);
        // As a file brings them: the names need not differ.
        CUnits incoming;
        // NewUnit refuses a name in use, so each unit is created under a one-character name of its
        // own, from 0x100 up and clear of the ASCII names in the table. SetName then sets the real
        // name without asking the collection, which is how duplicates get in.
        for (size_t i = 0; i < c.incoming.size(); ++i)
            incoming.NewUnit(std::u16string(1, char16_t(0x100 + i)))->SetName(c.incoming[i]);
        units.MergeFrom(incoming);
        std::vector<std::u16string> names;
        for (size_t i = 0; i < units.GetCount(); ++i)
            names.push_back(units.GetAt(i)->GetName());
        // Compared inside EXPECT_TRUE, so a failure does not print two lists of up to 2,001 names.
        EXPECT_TRUE(names == c.merged);
    }
}

} // namespace
