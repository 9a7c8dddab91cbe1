#pragma once

#include "framework/ObjectWithProps.h"

#include <cstdint>

class CModel;
class CView;

// Everything that a click in a view can hit: parts, holes, handles.
class CSelectableObject : public CObjectWithProps
{
    TV_DECLARE_SERIAL(CSelectableObject)

public:
    CSelectableObject() = default;

    // Answers 1 to let the view go on with the further hits of the click.
    virtual int OnPick(CView* view, CModel* model, uint32_t flags, int mode);
    // Acts in a view's editing modes; nothing here.
    virtual void OnModePick(CView* view, CModel* model, uint32_t flags);
    virtual int IsPart() const { return 0; }
    // Parts and holes keep their model-wide id.
    virtual void SetId(int32_t id);
};
