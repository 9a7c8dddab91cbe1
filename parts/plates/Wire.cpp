/*
 * Draws bent round wire. DrawWireChain records the whole wire into the part's cached display list,
 * one clipped segment for each bend line and one after the last; DrawWire draws a straight length
 * with its end discs.
 */
#include "parts/plates/Wire.h"

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/GeneralBend.h"

#include <GL/gl.h>

#include <cfloat>

int DrawWireChain(CBendPart& part, CRenderState& state, bool holesFirst, bool tilted)
{
    return DrawIntoCachedList(part, state,
                              [&]
                              {
                                  // Keeps matrix changes made while drawing the chain from
                                  // reaching the caller.
                                  glPushMatrix();
                                  // Drawn ahead of the segments, while the frame is still the
                                  // part's own.
                                  if (holesFirst)
                                      part.DrawHoles(state);
                                  if (CBends* bends = part.GetBends())
                                      for (int k = 0; k < bends->GetCount(); ++k)
                                      {
                                          CGeneralBend* line = bends->GetAt(k);
                                          part.DrawClippedSegment(line->GetFootX(), line->GetFootY(),
                                                                  line->GetDirection(), line->GetLineAngle(),
                                                                  state, tilted ? line->GetTilt() : 0);
                                      }
                                  // No bend line ends the last segment, so its foot is put at
                                  // DBL_MAX, beyond any wire. Without bends this is the only
                                  // segment.
                                  part.DrawClippedSegment(DBL_MAX, 0, 0, 0, state, 0);
                                  glPopMatrix();
                              });
}

void DrawWire(CPart& part, CRenderState& state, double radius, double length, int slices)
{
    glPushMatrix();
    // Turns the local z axis, along which the cylinder is built, onto +x.
    glRotated(90, 0, 1, 0);
    part.NameForPicking();
    part.DrawDisk(state, 0, radius, 0, 0, slices, 0, 0);
    part.DrawCylinder(state, 0, radius, radius, length, 3, 0, slices, 0);
    // Local z is the part's x here, so this reaches the far end.
    glTranslated(0, 0, length);
    part.DrawDisk(state, 0, radius, 0, 1, slices, 0, 0);
    glPopMatrix();
}
