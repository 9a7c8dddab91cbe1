#pragma once

// The tables generated from the files in this folder at build time; only the
// catalogue and the part-class table read them.

#include "framework/Catalogue.h"

#include <cstdint>

struct SPartClass;

struct SCatalogueKey
{
    const char16_t* key;
    int16_t index;
};

// Entry text of each catalogue index: number field, name, colour and the
// optional category and extra field, separated by TABs.
extern const char16_t* const g_catalogueEntries[kCatalogueSize];
// Every catalogue key with its index, sorted by key.
extern const SCatalogueKey g_catalogueKeys[kCatalogueSize];

// Every part class, in catalogue order; filled in by RegisterPartClass.
extern SPartClass g_partClasses[];
extern const int32_t g_partClassCount;
// Catalogue index -> position of its factory class in g_partClasses, or -1.
extern const int16_t g_factoryClassOfIndex[kCatalogueSize];
// Positions in g_partClasses sorted by class name.
extern const int16_t g_partClassesByName[];
