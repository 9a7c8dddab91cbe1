/*
 * Stores three bare doubles and reads them back in the same order.
 */
#include "framework/Triplet.h"

#include "platform/Archive.h"

TV_IMPLEMENT_SERIAL(CTriplet, CObject, kVersionableSchema)

void CTriplet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteValues(x, y, z);
    else
        ar >> x >> y >> z;
}
