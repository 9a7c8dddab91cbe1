#pragma once

// Enters every class of the composite family (the catalogue parts and their
// pieces) in the part-class table; answers whether all were known to it.
bool RegisterCompositeClasses();
