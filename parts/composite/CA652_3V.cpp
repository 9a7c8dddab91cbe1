/*
 * Expands the battery box macro for CA652_3V, which supplies its code.
 */
#include "parts/composite/BatteryBox.h"

TV_IMPLEMENT_BATTERY_BOX(CA652_3V)
