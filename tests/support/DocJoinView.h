#pragma once

#include "model/TolvaneDoc.h"
#include "tests/support/JoinView.h"

// A view of a document: its model is always the document's current one (Undo
// puts another in place), and it owns its temporary unit as the desktop's
// view does.
class CDocJoinView : public CJoinView
{
public:
    explicit CDocJoinView(CTolvaneDoc& doc) : CJoinView(nullptr, &doc), m_doc(doc) { doc.AddView(this); }
    ~CDocJoinView() override
    {
        DeleteTemporaryUnit();
        m_doc.RemoveView(this);
    }
    CModel* GetModel() override { return m_doc.GetModel(); }

private:
    CTolvaneDoc& m_doc;
};
