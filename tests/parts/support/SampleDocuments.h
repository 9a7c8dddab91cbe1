#pragma once

#include "model/TolvaneDoc.h"
#include "tests/support/DocJoinView.h"

#include <string>

class CPart;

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
