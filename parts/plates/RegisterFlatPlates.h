#pragma once

// Enters every flat plate class in the shared registration table; answers
// whether the table took all of them. Harmless to call again.
bool RegisterFlatPlateClasses();
