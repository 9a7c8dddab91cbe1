#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/Outline.h"
#include "framework/Triplet.h"

// Free geometry helpers of the part framework and the view. Matrices are
// float[16] column-major as OpenGL takes them (elements 12, 13, 14 the
// translation) unless the name says double. Matrix products are computed on
// the CPU in float with GL's order of accumulation (CMatrixStack), so they
// agree with the frames that drawing builds on the GL stack. Output arrays may
// be the same array as an input.

// ---- Vectors and planes ----

// +1 when p1, p2, p3 turn counter-clockwise in the xy plane, else -1
// (clockwise or collinear).
int Orientation2D(const CTriplet& p1, const CTriplet& p2, const CTriplet& p3);
// Whether segment p1p2 crosses segment p3p4 in the xy plane; an end lying on
// the other segment counts, collinear segments do not.
bool SegmentsCross(const CTriplet& p1, const CTriplet& p2, const CTriplet& p3, const CTriplet& p4);
// The unit normal of the plane through three points: (p0 - p1) x (p1 - p2).
void PlaneNormal(const double p0[3], const double p1[3], const double p2[3], double out[3]);
// The same for three points given as nine doubles in a row.
void PlaneNormalFromPoints(const double points[9], double out[3]);
// Divides v by its length; a zero vector stays zero.
void NormaliseVector(double v[3]);
// The plane equation (a, b, c, d) of the plane through (x, y, 0) whose normal
// has the given direction in the xy plane and tilt out of it (degrees); side
// +1 or -1 chooses which half space is kept.
void MakeClipPlane(double x, double y, double direction, double tilt, double out[4], double side);

// ---- Matrices ----

void SetIdentityF(float m[16]);
void SetIdentityD(double m[16]);
void MakeTranslationMatrix(float out[16], const CTriplet& t);
void MatrixToFloat(float out[16], const double in[16]);
void MatrixToDouble(double out[16], const float in[16]);
void GetMatrixPosition(const float m[16], CTriplet& out);
// Rotation angles in radians, each rounded through float: x = atan2(m9, m10),
// y = -asin(m8), z = atan2(m4, m0). m8 is clamped to [-1, 1] first: float
// rounding can push it just past 1, and a NaN angle would pass every
// tolerance test that reads it.
void GetMatrixAngles(const float m[16], CTriplet& out);
// Sets elements 3, 7, 11, 12, 13 and 14 to 0 (element 15 stays).
void RemoveTranslation(const float m[16], float out[16]);
void RemoveTranslation(float m[16]);
// Whether every element differs by at most 1e-5.
bool MatricesEqual(const float a[16], const float b[16]);
// out := a x b.
void MultiplyMatrices(const float a[16], const float b[16], float out[16]);
// out := a x b in double precision; out may be a or b.
void MultiplyMatricesD(const double a[16], const double b[16], double out[16]);
// out := inverse(a) x b; with a singular a, out := b (identity x b) and the
// answer is false.
bool MultiplyInverse(const float a[16], const float b[16], float out[16]);
// out := inverse(m) by cofactors. A singular m gives the identity and the
// answer false, so callers never go on with an undefined matrix.
bool InvertMatrix(const float m[16], float out[16]);
bool InvertMatrix(float m[16]);
float Determinant4(const float m[16]);
// out := adjugate(m) / determinant. A zero determinant (or one too small for
// its reciprocal to be finite) answers false and leaves out untouched.
bool InverseByCofactors(float out[16], const float m[16]);
// With M = inverse(a) x b: +1 when M's z axis does not point upwards in
// world z (its origin's z is not less than that of the point 1e-5 along its
// local z axis), else -1.
int GetZAxisSign(const float a[16], const float b[16]);
// +1 when the z of b's origin in a's frame times the z of a's origin in b's
// frame is not negative, else -1.
int FacingSign(const float a[16], const float b[16]);

// ---- Outline builders ----
// Each appends to an outline and its normals unless said; t is the thickness,
// the top ring lying at z = +t/2 and the bottom ring at z = -t/2.

// Top point (x, y, +t/2), bottom point (x2, y2, -t/2), where DBL_MAX for x2
// and y2 means x and y; then the normal unless it is (0, 0, 0).
void AddOutlinePoint(double x, double y, double t, double nx, double ny, double nz, COutline& outline,
                     CPointArray& normals, double x2 = DBL_MAX, double y2 = DBL_MAX);
// Copies of the first top point, the first bottom point and the first normal.
void CloseOutline(COutline& outline, CPointArray& normals);
// An arc of point pairs round (cx, cy) from a0 to a1 (radians): radius r on
// the top ring, r + extraRadius on the bottom ring. segments steps make a full
// circle; 0 steps 5 degrees at radius 1 (a constant arc length). t >= 0 runs
// counter-clockwise with outward normals, t < 0 clockwise with inward normals
// (thickness |t|). A span shorter than one step gives the start point only.
void AddOutlineArc(double cx, double cy, double r, double t, double a0, double a1, COutline& outline,
                   CPointArray& normals, int segments, double extraRadius);
// A closed rectangle with rounded corners centred at the origin; with
// radius = width/2 a strip with round ends.
void AddRoundedRectangle(double length, double width, double radius, double t, COutline& outline,
                         CPointArray& normals, int segments);
// (x1, y1), (x2, y1), (x2, y2), (x1, y2) and the closing copy, each with the
// inward normal of the side that starts at it when x1 < x2 and y1 < y2.
void AddRectangle(double x1, double y1, double x2, double y2, double t, COutline& outline,
                  CPointArray& normals);
// Appends the outline's own points and normals in reverse order with y
// negated (axis 0) or x negated (axis 1); closes it when asked.
void MirrorOutline(COutline& outline, CPointArray& normals, int axis, bool close);
// Appends the other outline's points and normals: axis -1 in order with x and
// y negated (a half turn), axis 0 in reverse order with y negated, axis 1 in
// reverse order with x negated; any other axis appends nothing.
void AppendMirroredOutline(COutline& outline, CPointArray& normals, const COutline& other,
                           const CPointArray& otherNormals, int axis);
// Replaces every top point (x, y) by the point of the flat outline bent round
// a cylinder of radius r, (sin(x/r)(y + r), cos(x/r)(y + r) - r), and gives
// the matching bottom point the same x and y (z kept). Normals unchanged.
// r = 0 leaves the outline as it is.
void CurveOutline(COutline& outline, CPointArray& normals, double r);
// Turns every point of both rings and every normal about z (radians).
void RotateOutline(COutline& outline, CPointArray& normals, double angle);
// Moves every point of both rings by (dx, dy); answers the point count.
int TranslateOutline(COutline& outline, double dx, double dy);

// ---- Mesh edge flags ----

// flags gets 3 bytes per triangle, 1 for an edge that the outline pass draws
// and 0 for an edge shared smoothly with another triangle. corners holds per
// triangle a vertex index and a normal index for each of its three corners;
// normals holds float triples.
void BuildEdgeFlags(uint8_t* flags, const int32_t* corners, const float* normals, int32_t triangleCount);

// ---- Colours and pixels ----
// Colours are 0x00BBGGRR as the records store them. trueColour stands for a
// display of 24 bits per pixel or more; below that the display is taken to
// keep 5, 6 and 5 bits of red, green and blue.

// (red, green, blue), each channel / 255.
void ColourToFloats(float out[3], uint32_t colour);
bool IsTrueColour(int planes, int bitsPerPixel);
// Replaces each channel that is 0 by the smallest value the display keeps
// distinct from 0 (1 on true colour; else red 8, green 4, blue 8).
uint32_t FillZeroChannels(bool trueColour, uint32_t colour);
// The colour as the display shows it.
uint32_t DisplayColour(bool trueColour, uint32_t colour);
// Exact on true colour; else each channel may differ by up to 12.
bool ColoursMatch(bool trueColour, uint32_t a, uint32_t b);
// Converts 32-bit pixels (bytes blue, green, red, alpha) in place into 16-bit
// pixels with the given channel depths (0 to 8 bits each; red highest), the
// k-th pixel becoming the k-th 16-bit word. A trailing partial pixel is left
// alone.
void PackPixels16(uint8_t* buffer, size_t byteCount, int redBits, int greenBits, int blueBits);

// ---- Names ----

// The next name of a series: Name_4 gives Name_5, Name gives Name_1, and
// Name_0 (no series number) gives Name_0_1.
std::u16string MakeNextName(const std::u16string& name);
