#pragma once

class CModel;

// The catalogue parts of the big-model benchmarks.
constexpr int kJoinedStrip = 10;  // 5 1/2 inch strip
constexpr int kJoinedPlate = 326; // 3 by 1 1/2 inch plate
constexpr int kJoinedRod = 58;    // 4 inch rod

// Adds groups of ten catalogue parts joined as a user joins them, through the
// commands (Add Part, a click into a hole, Add Nut, Add Washer): a plate,
// bolts through its end holes, a strip on each with its nut, an axle rod
// through a strip's far hole with two washers. The groups stand in a grid of
// the given columns; their undo steps go nowhere.
void BuildJoinedModel(CModel& model, int groups, int columns);
