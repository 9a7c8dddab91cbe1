#pragma once

// Raised by whoever changes what a bar shows; only the main frame's idle
// refresh clears them, after refilling. The model raises them too, so they
// are the model's (defined with it); the main frame raises all three when it
// starts so that the first idle pass fills every bar.
extern bool g_modelBarDirty;
extern bool g_partsBarDirty;
extern bool g_motionBarDirty;
