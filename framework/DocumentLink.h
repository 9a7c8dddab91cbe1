#pragma once

#include <cstdint>

class CObject;
class CView;

// What the model and its parts need of the document that holds them; the
// document class implements it, tests fake it.
class CDocumentLink
{
public:
    // Hints of UpdateAllViews.
    static constexpr int32_t kHintNone = 0;
    static constexpr int32_t kHintBlockDeleted = 2; // the object is the CBlock going away
    static constexpr int32_t kHintPartDeleted = 3;  // the object is the CPart going away

    virtual ~CDocumentLink() = default;

    // Tells every view of the document except the sender (null: every view).
    virtual void UpdateAllViews(CView* sender, int32_t hint, CObject* object) = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;
    // The version of the file being read into the document.
    virtual int32_t GetFileVersion() const = 0;
    // Records an undo step named by a string-table id before a change is made
    // (257 "Adding", 259 "Changing Hole", ...).
    virtual void BeginUndoStep(int32_t nameId) = 0;
    // An action that began a step and then changed nothing removes it; false
    // when the newest step is not the current one.
    virtual bool DropLastStep() = 0;
    // Takes the current step back after a change failed halfway: the model is
    // as before and the step stays for Redo. False when that failed too.
    virtual bool UndoLastStep() = 0;
    // Steps begun so far. It only grows (a dropped step, or the oldest one
    // leaving a full stack, still counts), so that an action can tell whether
    // anything it called began one.
    virtual uint32_t GetStepsBegun() const = 0;
};
