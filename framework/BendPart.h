#pragma once

#include "framework/Bends.h"
#include "framework/Part.h"

#include <memory>

// A part drawn in segments between its bend lines, whose holes and frames
// are carried through its bends. The lines here are the part's fixed factory
// bends: the part makes them itself and does not store them.
class CBendPart : public CPart
{
    TV_DECLARE_DYNAMIC(CBendPart)

public:
    CBendPart();
    explicit CBendPart(CModel* model);
    ~CBendPart() override;

    // The part record only.
    void Serialize(CArchive& ar) override;
    void OnUpdateCopyBending(CCmdUI* ui) override;
    // The position carried through every line on whose bent side it lies.
    void BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                     const CTriplet* rotation) override;
    int DrawCached(CRenderState& state) override;
    double GetBoundingRadius() override;
    void Init(CModel* model, int holeCount) override;

    // Empties the lines; families then insert their factory bends.
    virtual void CreateDefaultBends();
    virtual double GetLength() { return 0.0; }
    virtual double GetWidth() { return 0.0; }
    virtual int HasBends();
    // Parts the user may bend answer these; a fixed-bend part does nothing.
    virtual void Flatten() {}
    virtual void CreateBendSelectors() {}

    void SerializeBends(CArchive& ar);
    CBends* GetBends() const { return m_bends.get(); }
    // The line whose segment is being drawn; the count after drawing.
    int GetSegmentIndex() const { return m_segmentIndex; }

protected:
    struct SNoBends
    {
    };
    // For parts whose record brings the collection.
    explicit CBendPart(SNoBends);

    std::unique_ptr<CBends> m_bends;
    int32_t m_segmentIndex = -1;
};
