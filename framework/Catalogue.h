#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The part catalogue: one entry per catalogue index naming a part type, a
// coloured component of one or a sub-part of a composite part.

constexpr int kCatalogueSize = 1017;
constexpr int kOldCatalogueSize = 345;

// Texts of an entry by kind: 0 displayed number, TAB, name; 1 displayed number;
// 2 name; 3 "number, name"; 4 "number - name"; 5 catalogue key. Any other kind,
// and an index outside the catalogue, give an empty string.
std::u16string GetCatalogueText(int index, int kind);

// The category of a part that can be added on its own, or -1 for a coloured
// component or sub-part and for an index outside the catalogue.
int GetCatalogueCategory(int index);

// True for the parts that are listed for adding, counted in sets and part lists.
bool IsCataloguePartIndex(int index);

// The default colour as 0xBBGGRR (a Windows colour value), all digits kept;
// 0xFFFFFF when the entry has no colour or the index is outside the catalogue.
uint32_t GetCatalogueColour(int index);

// The index whose catalogue key (kind 5) is the given text, or -1.
int FindCatalogueIndexByKey(std::u16string_view key);

// The catalogue numbering of model files of versions 2 to 8: old index -> index.
extern const int32_t g_oldCatalogueIndex[kOldCatalogueSize];
