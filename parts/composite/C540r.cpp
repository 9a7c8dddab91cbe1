/*
 * Expands the lamp macro for C540r, which supplies its code.
 */
#include "parts/composite/Lamps.h"

TV_IMPLEMENT_LAMP(C540r)
