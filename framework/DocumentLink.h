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
};
