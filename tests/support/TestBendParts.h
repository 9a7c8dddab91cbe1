#pragma once

#include "framework/BendablePart.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <memory>

// A bendable strip: round holes of the half-inch pitch along x through a
// sheet 1/16 inch thick, centred on the origin; as long as its holes' pitch
// times their count.
class CTestBendStrip : public CBendablePart
{
    TV_DECLARE_SERIAL(CTestBendStrip)

public:
    static constexpr double kThickness = 0.0625;
    static constexpr double kPitch = 0.5;

    CTestBendStrip() = default;
    explicit CTestBendStrip(CModel* model, int holes = 5);

    // The hole count follows the part record and the bend lines.
    void Serialize(CArchive& ar) override;
    // Coloured as the plain strip.
    int GetCatalogueIndex() override { return 0; }
    int GetHoleCount() override { return m_holeCount; }
    double GetThickness() override { return kThickness; }
    double GetLength() override { return m_holeCount * kPitch; }
    double GetWidth() override { return kPitch; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double HoleX(int i) const;

    int32_t m_holeCount = 5;
};

// Enters the classes above in the class registry; harmless to call again.
void RegisterTestBendParts();

// A model with a document and a view in which bend tests build strips.
struct SBendScene
{
    SBendScene();
    ~SBendScene();

    // A strip entered in the model.
    CTestBendStrip* AddStrip(int holes = 5);
    // A bend of the strip, inserted in order.
    CBend* AddBend(CTestBendStrip* strip, double offset, double angle, double direction = 0);
    // The edit bits of the view's flags.
    void SetEditBits(uint32_t bits);

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CJoinView> m_view;
};
