#pragma once

struct GLUquadric;

// A square prism of the given half-diagonal from z = 0 to height, its
// corners on the x and y axes: the end at 0 facing -z, four flat-shaded
// sides, the end at height facing +z. Drawn with the quadric's draw style
// (faces, or silhouettes for the outline pass); the current matrix ends
// moved to height.
void DrawSquarePrism(GLUquadric* quadric, double halfDiagonal, double height);
