#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

class CPart;

// The checks every catalogue class must pass, for a table of catalogue
// indices. For each index: the factory builds the class with a model and as a
// stand-alone part; both answer the index and carry the stored class name of
// the registration table; the part draws offscreen in the four render modes
// with no GL error and puts something on the screen; and a model holding it
// goes through the file, undo (memory) and clipboard forms with its record
// written again byte for byte. Failures name the index. Needs the offscreen
// GL context current (a GLTest) and the families registered.
void CheckCatalogueClasses(std::span<const int> indices);

class CTolvaneDoc;
// Saves `doc` in `folder`, opens the save, builds its holes and saves it
// again: the reopened model holds as many parts and both files hold the same bytes.
void ExpectSavedAgainWithTheSameBytes(CTolvaneDoc& doc, const std::filesystem::path& folder);

// A part's file record as versions before 21 wrote it: the third colour (the
// int32 `third` right after the second colour `second`) taken out of the
// part record, and the class's own int32 `tail` after the record. Empty when
// the record holds no such pair.
std::vector<uint8_t> AsVersion20Record(const std::vector<uint8_t>& current, int32_t second, int32_t third,
                                       int32_t tail);

// Reads one part record as a file of `version` holds it and expects the
// whole record used and the third colour `third`; null when none was read.
std::unique_ptr<CPart> ExpectPartRecordRead(const std::vector<uint8_t>& bytes, int32_t version,
                                            int32_t third);

// A version-20 record cut short before its tail is refused.
void ExpectShortVersion20RecordRefused(std::vector<uint8_t> old);
