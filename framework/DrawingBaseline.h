#pragma once

// The GL state every part's drawing is written for and puts back when it
// changes it: back faces culled, fronts counter-clockwise, no normalising,
// one-sided lighting, filled polygons, smooth shading, no blending, no alpha
// test. CPart::DrawCached sets it before each part, so that a part's picture
// never depends on how the view came into the frame or on the part drawn
// before it (a culled frame skips some of them). The lighting switch, the
// colour and the material are not part of it: each drawing step sets those
// before it draws.
void SetDrawingBaseline();
