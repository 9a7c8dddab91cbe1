#pragma once

#include "framework/ObjectWithProps.h"

#include <cstdint>

class CModel;
class CView;

// What OnPick answers the walk over the hits of a click.
enum EPickAnswer : int
{
    kPickStop = 0,   // the click is used up
    kPickGoOn = 1,   // the further hits may act too; after a hole, they thread the screw on
    kPickPassOn = 2, // the further hits may act too, threading as before (a hole taken or passed already)
    kPickUndone = 4, // the change failed and was taken back: nothing further acts
};

// The mode of OnPick. A part hands it to CModel::Select; the holes under a
// click get a set of bits.
enum EPickMode : int
{
    kPickSelectOnly = 1,     // the part alone is selected
    kPickAddToSelection = 2, // Shift: the part joins the selection
    kPickHole = 1,           // every hole under a click
    kPickThreading = 2,      // an earlier hole under the click took the screw: this one threads it on
};

// Everything that a click in a view can hit: parts, holes, handles.
class CSelectableObject : public CObjectWithProps
{
    TV_DECLARE_SERIAL(CSelectableObject)

public:
    CSelectableObject() = default;

    // Answers an EPickAnswer; mode is an EPickMode.
    virtual int OnPick(CView* view, CModel* model, uint32_t flags, int mode);
    // Acts in a view's editing modes; nothing here.
    virtual void OnModePick(CView* view, CModel* model, uint32_t flags);
    virtual int IsPart() const { return 0; }
    // Parts and holes keep their model-wide id.
    virtual void SetId(int32_t id);
};
