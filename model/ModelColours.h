#pragma once

#include "model/Model.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <vector>

// Colour schemes and part sets of the profile as a model fills, compares and
// applies them, and colouring the selection. Kept beside CModel so that the
// model's own header stays as every part family includes it.

// Colour by catalogue index (-1: the main colour of several types).
using CColourMap = std::map<int32_t, int32_t>;

// Scheme n of the profile: -2 the catalogue's colours, -1 the model's, n >= 0
// the saved scheme with the catalogue's colour for a missing value.
void FillSchemeColours(const CModel& model, int scheme, CModel::CIndexTable& colours);
bool IsColourSchemeEqual(const CModel& model, int scheme, const CModel::CIndexTable& colours);
// Set n of the profile: n < 0 all -1 when every part is available or n is -2,
// else the model's quantities; n >= 0 the saved set (0 when absent).
void FillSetQuantities(const CModel& model, int set, CModel::CIndexTable& quantities);
bool IsSetEqual(int set, const CModel::CIndexTable& quantities);
// Per catalogue index: a top-level part of that index is in the model.
std::vector<bool> CheckUsedPartTypes(const CModel& model);
// The colours the parts use, without the model's default (-1), at most 40.
void CollectCustomColours(CModel& model, std::list<int32_t>& colours);

struct SColourChoice
{
    bool selectedOnly = true; // else every part of the selected types
    bool setInScheme = false; // the model's table takes the colours too
};
// The colour dialog: edits the map of the selection's colours; false for Cancel.
using CColourEditor = std::function<bool(CColourMap& colours, SColourChoice& choice)>;
// The selection's colours through the editor, applied under "Changing
// Colour"; false when cancelled or nothing is selected.
bool ChangeColour(CModel& model, CView* view, const CColourEditor& editor, SColourChoice* choice = nullptr);
// Throws std::invalid_argument for a key outside the colour table when the
// colours go into the model's table.
void ApplyColour(CModel& model, CView* view, const CColourMap& colours, bool selectedOnly, bool setInScheme);
// Every part of the part's catalogue index takes the colours.
void ApplyColourToType(CModel& model, const CColourMap& colours, CPart* part);
// The table becomes the model's and every part takes its colours from it,
// under one "Changing Colour" step taken before either changes, so that Undo
// brings back the old table with the parts' colours.
void ApplyColourScheme(CModel& model, CView* view, const CModel::CIndexTable& table);
