#pragma once

#include "model/TolvaneDoc.h"
#include "tests/support/DocJoinView.h"

#include <cstdint>
#include <string>
#include <vector>

class CPart;

// Documents as the program saves them, built with real parts through the
// operations the user's commands run: the seeds of the document fuzzer and
// the start of the crafted files. The services and the families must be in
// place, the random source seeded.
constexpr int kSampleDocumentCount = 5;
std::string SampleDocumentName(int sample);
// A new document with the sample's content and one named viewpoint.
void BuildSampleDocument(CTolvaneDoc& doc, int sample);

// The model's file as the program saved it, with its colour table (a
// thousand keys, most of the file) stored empty, as a reader takes it: the
// colours it leaves out keep their defaults. Seeds that small let the fuzzer
// spend its mutations on the records that refer to each other. Throws when
// the table is not found as the model stores it.
std::vector<uint8_t> WithEmptyColourTable(const CModel& model, const std::vector<uint8_t>& file);

// The nth part of the catalogue index in the parts list (newest first).
CPart* FindPart(CModel& model, int index, int nth = 0);
