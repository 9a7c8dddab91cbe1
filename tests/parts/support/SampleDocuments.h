#pragma once

#include "model/TolvaneDoc.h"
#include "tests/support/DocJoinView.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CPart;

// Documents as the program saves them, built with real parts through the
// operations the user's commands run: the seeds of the document fuzzer and
// the start of the crafted files. The services and the families must be in
// place, the random source seeded.
constexpr int kSampleDocumentCount = 6;
std::string SampleDocumentName(int sample);
// A new document with the sample's content and one named viewpoint.
void BuildSampleDocument(CTolvaneDoc& doc, int sample);

// The model's file as the program saved it, with its colour table (a
// thousand keys, most of the file) stored empty, as a reader takes it: the
// colours it leaves out keep their defaults. Seeds that small let the fuzzer
// spend its mutations on the records that refer to each other. Throws when
// the table is not found as the model stores it.
std::vector<uint8_t> WithEmptyColourTable(const CModel& model, const std::vector<uint8_t>& file);

// Documents of one part of every catalogue class the factory builds, in
// catalogue order, a few classes to a document: named for the range of
// indices they hold ("catalogue-<first>-<last>.mdl"), each file about 3.5 KB
// at most once its colour table is stored empty (a bigger part alone).
std::string CatalogueSampleName(int first, int last);
// The range a name gives; false for any other name.
bool ParseCatalogueSampleName(const std::string& name, int& first, int& last);
// The indices of [first, last] that the factory builds.
std::vector<int> FactoryIndices(int first, int last);
// A new document with one part of each of the indices and one viewpoint.
void BuildCatalogueSample(CTolvaneDoc& doc, const std::vector<int>& indices);
// The ranges the catalogue's classes fall into, as the seeds are written.
std::vector<std::pair<int, int>> CatalogueSampleRanges();

// The nth part of the catalogue index in the parts list (newest first).
CPart* FindPart(CModel& model, int index, int nth = 0);
