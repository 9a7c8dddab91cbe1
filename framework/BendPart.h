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
    // The segments between the bend lines in the current frame, each the flat
    // shape clipped to its side of the lines and turned about those before it.
    void DrawSegments(CRenderState& state);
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

    // ---- the two caches: the flat shape in the part's own lists, the bent
    // shape, cut into segments that call the flat list, in a second set. The
    // flat shape is tessellated once however many segments draw it. ----
    // Compiles the flat list of the draw state when it is missing, then calls
    // or opens the bent list.
    int BeginCachedDraw(CRenderState& state) override;
    // The flat list of the draw state when it exists; else the outline body.
    int DrawGeometry(CRenderState& state) override;
    // Frees the flat and the bent lists together.
    void Invalidate() override;
    int GetBentDisplayList(int drawState) const;
    const int32_t* GetBentDisplayLists() const { return m_bentDisplayLists; }

protected:
    struct SNoBends
    {
    };
    // For parts whose record brings the collection.
    explicit CBendPart(SNoBends);

    std::unique_ptr<CBends> m_bends;
    int32_t m_segmentIndex = -1;

private:
    int32_t m_bentDisplayLists[kDisplayListCount] = {};
};
