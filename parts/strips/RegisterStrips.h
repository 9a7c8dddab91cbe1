#pragma once

// Enters every perforated strip class in the shared registration table;
// answers whether the table took all of them. Harmless to call again.
bool RegisterStripClasses();

// Enters the rack strips, wiper arms and the S strip, narrow strips,
// brackets, curved strips, flat rings and the channel segment; answers
// whether the table took all of them.
bool RegisterStripPartClasses();
