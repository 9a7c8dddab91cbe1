#pragma once

// Raised (set to 1) by whoever changes what a bar shows; only the main
// frame's idle refresh clears them, after refilling. All start raised so that
// the first idle pass fills every bar.
extern int g_modelBarDirty;
extern int g_partsBarDirty;
extern int g_motionBarDirty;
