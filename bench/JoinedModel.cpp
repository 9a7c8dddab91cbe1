/*
 * Fills a model by running its commands in a fixed order against a fake view and document that
 * last only for the call.
 */
#include "bench/JoinedModel.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "tests/support/FakeView.h"

void BuildJoinedModel(CModel& model, int groups, int columns)
{
    CFakeDocument steps;
    CFakeView adder(&model, &steps);
    for (int g = 0; g < groups; ++g)
    {
        model.Select(&adder, nullptr, 0);
        CPart* plate = model.CreatePart(kJoinedPlate, false).release();
        float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // Columns stand 8 apart and rows 11 apart, roughly centred on the origin: 200 groups in 20
        // columns give x from -78 to 74 and y from -55 to 44. The divisions are whole-number ones,
        // so columns must not be zero.
        matrix[12] = float((g % columns) * 8 - columns * 4 + 2);
        matrix[13] = float((g / columns) * 11 - (groups / columns) * 11 / 2);
        plate->SetMatrix(matrix);
        model.InsertPart(&adder, plate);
        const int lastHole = int(plate->GetHoles().size()) - 1;
        for (int hole : {0, lastHole})
        {
            model.Select(&adder, nullptr, 0);
            plate->GetHole(hole)->OnPick(&adder, &model, 0, 1);
            model.AddPart(&adder, kJoinedStrip);
            model.AddNut(&adder);
        }
        // The rod through the far end of the newest strip.
        CPart* strip = nullptr;
        // The search stops at the first strip in the list, so the list's order decides which strip
        // gets the rod.
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == kJoinedStrip)
            {
                strip = part.get();
                break;
            }
        model.Select(&adder, nullptr, 0);
        adder.m_chosenPartKind = kJoinedRod;
        if (strip)
            strip->GetHole(int(strip->GetHoles().size()) - 1)->OnPick(&adder, &model, 0, 1);
        // Put back so that the next group's plate picks do not run with the rod still chosen.
        adder.m_chosenPartKind = -1;
        model.AddWasher(&adder);
        model.AddWasher(&adder);
    }
    model.Select(&adder, nullptr, 0);
    model.ClearRedrawList();
}
