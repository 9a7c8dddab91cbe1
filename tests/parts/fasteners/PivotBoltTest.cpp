// Allen bolts, pivot bolts, the pallet pin and the screws with holes of
// their own: their answers, their nuts and colours, their grub screws and the
// catalogue checks.

#include "parts/fasteners/PivotBolt.h"
#include "parts/fasteners/ScrewParts.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Builds fasteners from their catalogue indices through the model and compares their answers with
// tables of expected values. The model remembers which kind of bolt and nut was created last, so
// creation order matters: a bare CreatePart call changes what a later default bolt or added nut
// will be. Most tests put the screw in a strip first and then look for the newly added nut at the
// front of the model's part list. The drawing tests use a GL fixture instead and build their own
// document, model and view.
constexpr int kAxleRod = 58;
constexpr int kNut = 238;
constexpr int kHexNut = 241;
constexpr int kBolt = 239;

struct SBoltCase
{
    int index;
    double length;
    double weight;
    // Half the length less 0.046875 in each row: length 0.75 gives 0.375 - 0.046875 = 0.328125. A
    // new length needs its offset worked out again.
    double frameOffset; // of the reference frame along the axis
};

const SBoltCase kBolts[] = {
    {240, 0.21875, 0.8790035587188612, 0.0625},
    {450, 0.75, 3.0, 0.328125},
    {452, 0.5, 2.0, 0.203125},
    {455, 0.375, 1.5, 0.140625},
    {457, 1.125, 4.5, 0.515625},
    {459, 1.0, 4.0, 0.453125},
    {545, 0.625, 2.0, 0.265625},
    {548, 0.5625, 2.0, 0.234375},
    {550, 0.75, 2.0, 0.328125},
    {552, 0.90625, 2.0, 0.40625},
    {554, 0.8125, 2.0, 0.359375},
    {796, 0.5, 1.5, 0.203125},
};

const int kScrewParts[] = {481, 510, 606, 613};

class PivotBoltTest : public CFamilyModelTest
{
protected:
    PivotBoltTest() : CFamilyModelTest(13) {}
};

TEST_F(PivotBoltTest, SizesWeightsAndFrames)
{
    for (const SBoltCase& c : kBolts)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        auto* bolt = dynamic_cast<CBolt*>(part.get());
        ASSERT_NE(bolt, nullptr);
        EXPECT_DOUBLE_EQ(bolt->GetLength(), c.length);
        EXPECT_DOUBLE_EQ(bolt->GetWeight(), c.weight);
        // A new stack for each bolt, so element 14, the z translation of a column-major matrix,
        // holds this bolt's shift alone and no sum over earlier rows.
        CMatrixStack stack;
        bolt->ApplyExtraTransform(stack);
        EXPECT_FLOAT_EQ(stack.Top()[14], float(c.frameOffset));
    }
    // The Allen bolt made last is the model's bolt from then on.
    m_model->CreatePart(240, false);
    EXPECT_EQ(m_model->CreateDefaultBolt()->GetCatalogueIndex(), 240);
    // The part returned is destroyed at once, so what the model keeps is the kind, not the object.
    // Making a second, different bolt shows that the default follows the latest creation and does
    // not stick at the first.
    m_model->CreatePart(kBolt, false);
    EXPECT_EQ(m_model->CreateDefaultBolt()->GetCatalogueIndex(), kBolt);
}

TEST_F(PivotBoltTest, AddNutPutsItsOwnNutOnOrTheModelsForThePalletPin)
{
    // Rows 552, 545 and 548 expect the nut numbered one above the bolt, whichever nut was made
    // before: 552 gets 553 although a hex nut came last. Bolt 796 appears twice because its nut
    // does follow the last one made, first 238 and then 241.
    struct Case
    {
        int bolt;
        int nutKindMade;
        int added;
    } cases[] = {{552, kHexNut, 553},
                 {545, kNut, 546},
                 {548, kHexNut, 549},
                 {796, kNut, kNut},
                 {796, kHexNut, kHexNut}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.bolt) + " after " + std::to_string(c.nutKindMade));
        // Must come before AddNut, since creating the nut is what sets the model's current nut
        // kind. The nut itself is dropped straight away.
        ASSERT_NE(m_model->CreatePart(c.nutKindMade, false), nullptr);
        CScrew* bolt = ScrewInStrip(c.bolt);
        ASSERT_NE(bolt, nullptr);
        ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
        // New parts enter at the front of the list, so the nut is found there even though the
        // strips and bolts of earlier rows are still in the model.
        CPart* nut = m_model->GetParts().front().get();
        EXPECT_EQ(nut->GetCatalogueIndex(), c.added);
        EXPECT_EQ(nut->GetHole(0)->GetOccupant(), bolt);
    }
}

TEST_F(PivotBoltTest, NutsOfDifferentColoursOnAPivotBoltShowAsDiffering)
{
    constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000;
    CScrew* bolt = ScrewInStrip(545);
    ASSERT_NE(bolt, nullptr);
    ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
    CPart* first = m_model->GetParts().front().get();
    bolt->Select(m_view.get(), 1);
    ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
    // Taken after the second AddNut, when the front of the list has changed; first still points to
    // the nut added before.
    CPart* second = m_model->GetParts().front().get();
    first->SetColour(kRed);

    second->SetColour(kRed);
    CColourMap same;
    ASSERT_EQ(bolt->StoreColours(m_model.get(), same, 1), 1);
    // Both nuts share the catalogue index 546 and so a single map entry. It can carry a colour
    // only while they agree; otherwise it holds kNoColour, as the blue and red pair below shows.
    EXPECT_EQ(same.at(546), kRed);

    second->SetColour(kBlue);
    CColourMap differing;
    ASSERT_EQ(bolt->StoreColours(m_model.get(), differing, 1), 1);
    EXPECT_EQ(differing.at(546), CPart::kNoColour);

    // The pallet pin keeps out of colour collection.
    CScrew* pin = ScrewInStrip(796);
    CColourMap none;
    EXPECT_EQ(pin->StoreColours(m_model.get(), none, 1), 0);
    EXPECT_TRUE(none.empty());
    const int32_t before = pin->GetColour();
    // The map names the pin's own index and also -1, so an unchanged colour means that neither
    // entry reaches it.
    pin->ApplyColours({{796, kBlue}, {-1, kBlue}}, m_model.get());
    EXPECT_EQ(pin->GetColour(), before);
}

TEST_F(PivotBoltTest, ScrewPartsHolesAndGrubScrews)
{
    struct Case
    {
        int index;
        int bore;
        // Each character is a hole kind the screw passes: "01" means kinds 0 and 1 but not 2. The
        // loop below tries all three kinds, so a kind wrongly accepted fails as well as one
        // wrongly refused.
        const char* passes;
        size_t holes;
        int grubHole; // -1: none
    } cases[] = {{481, 0, "0", 1, -1}, {510, 0, "01", 3, 2}, {606, 1, "0", 1, -1}, {613, 0, "01", 3, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CPart* part = Add(c.index);
        auto* screw = dynamic_cast<CScrewPart*>(part);
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(screw->IsScrewPart(), 1);
        EXPECT_EQ(screw->GetBoreKind(), c.bore);
        for (int kind : {0, 1, 2})
            EXPECT_EQ(screw->AcceptsHoleKind(kind),
                      std::string(c.passes).find(char('0' + kind)) != std::string::npos)
                << kind;
        ASSERT_EQ(screw->GetHoles().size(), c.holes);
        for (size_t i = 0; i < c.holes; ++i)
        {
            CPart* occupant = screw->GetHole(int(i))->GetOccupant();
            // In rows with grubHole -1 no index matches, so every hole must be empty. For 510 and
            // 613 only hole 2 is filled, and the other two must be free.
            if (int(i) == c.grubHole)
            {
                ASSERT_NE(occupant, nullptr);
                EXPECT_EQ(occupant->GetCatalogueIndex(), 310);
                EXPECT_EQ(screw->GetHole(int(i))->GetKind(), 1);
            }
            else
                EXPECT_EQ(occupant, nullptr) << i;
        }
        // Only the pin keeps a random head angle.
        if (c.index != 481)
        {
            EXPECT_FLOAT_EQ(screw->GetHeadAngle(), 0.0f);
        }
    }
    // The adaptor goes onto a screwed rod or a bolt, not onto an axle rod.
    std::unique_ptr<CPart> adaptor = m_model->CreatePart(606, true);
    // The host is asked whether it takes the adaptor, not the other way round. Each host lives
    // only until the end of its EXPECT_EQ statement.
    for (const auto& [host, accepted] : {std::pair{368, 1}, std::pair{kBolt, 1}, std::pair{kAxleRod, 0}})
        EXPECT_EQ(m_model->CreatePart(host, false)->Accepts(adaptor.get()), accepted) << host;
}

using PivotBoltDrawTest = CFamiliesGLTest;

TEST_F(PivotBoltDrawTest, SocketHeadLeavesTheGLStateAsItFoundIt)
{
    // Declaration order matters: locals are destroyed in reverse, so the view goes before the
    // model, and the model before the document it was given.
    CFakeDocument document;
    CModel model(&document);
    CFakeView view(&model, &document);
    for (int index : {240, 548})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        std::unique_ptr<CPart> bolt = model.CreatePart(index, false);
        for (uint32_t mode : {CRenderState::kModeFlat, CRenderState::kModeReal})
        {
            // Set again for each mode, so state leaked by one draw cannot hide or cause a failure
            // in the next. Culling is switched on because GL starts with it off, which makes a
            // draw that leaves it disabled show up.
            glEnable(GL_CULL_FACE);
            glDisable(GL_NORMALIZE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
            glDisableClientState(GL_VERTEX_ARRAY);
            view.m_state.m_viewFlags = mode;
            glPushMatrix();
            static_cast<CBolt*>(bolt.get())->DrawHead(view.m_state, 0, 0, 0);
            glPopMatrix();
            // Starts at -1, so a query that writes nothing fails the comparison with 0 below.
            GLint twoSided = -1;
            glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
            EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
            EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
            EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
            EXPECT_EQ(twoSided, 0);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

TEST_F(PivotBoltDrawTest, EveryClassPassesTheCatalogueChecks)
{
    std::vector<int> indices;
    // Taken from the same table as the size test, so a bolt added to kBolts gets the catalogue
    // checks too.
    for (const SBoltCase& c : kBolts)
        indices.push_back(c.index);
    indices.insert(indices.end(), std::begin(kScrewParts), std::end(kScrewParts));
    CheckCatalogueClasses(indices);
}

} // namespace
