/*
 * Defaults for clickable objects: a pick lets further hits act, the other calls do nothing.
 */
#include "framework/SelectableObject.h"

TV_IMPLEMENT_SERIAL(CSelectableObject, CObject, kVersionableSchema)

int CSelectableObject::OnPick(CView*, CModel*, uint32_t, int)
{
    return kPickGoOn;
}

void CSelectableObject::OnModePick(CView*, CModel*, uint32_t) {}

void CSelectableObject::SetId(int32_t) {}
