#pragma once

#include "model/TolvaneDoc.h"
#include "tests/support/JoinView.h"

#include <string>

class CPart;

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

// Documents as the program saves them, built with real parts through the
// operations the user's commands run: the seeds of the document fuzzer and
// the start of the crafted files. The services and the families must be in
// place, the random source seeded.
constexpr int kSampleDocumentCount = 4;
std::string SampleDocumentName(int sample);
// A new document with the sample's content and one named viewpoint.
void BuildSampleDocument(CTolvaneDoc& doc, int sample);

// The nth part of the catalogue index in the parts list (newest first).
CPart* FindPart(CModel& model, int index, int nth = 0);
