#pragma once

#include <cstdint>

class CDocumentLink;

// The undo steps of clicks on holes. A click that changes the model opens one
// "Changing Hole" step before the change; the walk over the holes under a
// click counts the steps its holes opened, so that the slide after the walk
// takes its own only when none did.
uint32_t GetHoleClickSteps();
void BeginHoleClickStep(CDocumentLink* document);
