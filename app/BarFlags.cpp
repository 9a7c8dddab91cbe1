/*
 * All three bars start out marked as needing a fill.
 */
#include "app/BarFlags.h"

int g_modelBarDirty = 1;
int g_partsBarDirty = 1;
int g_motionBarDirty = 1;
