#include "parts/plates/RegisterSheetPlates.h"

#include "model/PartClassTable.h"
#include "parts/plates/BearingCatalogue.h"
#include "parts/plates/CircularPlateCatalogue.h"
#include "parts/plates/CornerBracketCatalogue.h"
#include "parts/plates/CornerGussetCatalogue.h"
#include "parts/plates/CurvedStripCatalogue.h"
#include "parts/plates/FlangedPlateCatalogue.h"
#include "parts/plates/FlexiblePlateCatalogue.h"
#include "parts/plates/HookCatalogue.h"
#include "parts/plates/LargePlateCatalogue.h"
#include "parts/plates/PlasticPlateCatalogue.h"
#include "parts/plates/RackSpringSeatCatalogue.h"
#include "parts/plates/RodConnectorCatalogue.h"
#include "parts/plates/RolledPlateCatalogue.h"
#include "parts/plates/ShapedFlexiblePlateCatalogue.h"
#include "parts/plates/TriangularPlateCatalogue.h"

bool RegisterSheetPlateClasses()
{
    bool all = true;
    all &= RegisterPartClass("C051", TV_RUNTIME_CLASS(C051), &CreatePartOf<C051>);
    all &= RegisterPartClass("C051a", TV_RUNTIME_CLASS(C051a), &CreatePartOf<C051a>);
    all &= RegisterPartClass("C051b", TV_RUNTIME_CLASS(C051b), &CreatePartOf<C051b>);
    all &= RegisterPartClass("C051c", TV_RUNTIME_CLASS(C051c), &CreatePartOf<C051c>);
    all &= RegisterPartClass("C051d", TV_RUNTIME_CLASS(C051d), &CreatePartOf<C051d>);
    all &= RegisterPartClass("C051e", TV_RUNTIME_CLASS(C051e), &CreatePartOf<C051e>);
    all &= RegisterPartClass("C051f", TV_RUNTIME_CLASS(C051f), &CreatePartOf<C051f>);
    all &= RegisterPartClass("C051g", TV_RUNTIME_CLASS(C051g), &CreatePartOf<C051g>);
    all &= RegisterPartClass("C053", TV_RUNTIME_CLASS(C053), &CreatePartOf<C053>);
    all &= RegisterPartClass("C160", TV_RUNTIME_CLASS(C160), &CreatePartOf<C160>);
    all &= RegisterPartClass("C160d", TV_RUNTIME_CLASS(C160d), &CreatePartOf<C160d>);
    all &= RegisterPartClass("C160g", TV_RUNTIME_CLASS(C160g), &CreatePartOf<C160g>);
    all &= RegisterPartClass("CA173", TV_RUNTIME_CLASS(CA173), &CreatePartOf<CA173>);
    all &= RegisterPartClass("C089", TV_RUNTIME_CLASS(C089), &CreatePartOf<C089>);
    all &= RegisterPartClass("C089a", TV_RUNTIME_CLASS(C089a), &CreatePartOf<C089a>);
    all &= RegisterPartClass("C089b", TV_RUNTIME_CLASS(C089b), &CreatePartOf<C089b>);
    all &= RegisterPartClass("C090", TV_RUNTIME_CLASS(C090), &CreatePartOf<C090>);
    all &= RegisterPartClass("C090a", TV_RUNTIME_CLASS(C090a), &CreatePartOf<C090a>);
    all &= RegisterPartClass("C162b", TV_RUNTIME_CLASS(C162b), &CreatePartOf<C162b>);
    all &= RegisterPartClass("C163", TV_RUNTIME_CLASS(C163), &CreatePartOf<C163>);
    all &= RegisterPartClass("C216", TV_RUNTIME_CLASS(C216), &CreatePartOf<C216>);
    all &= RegisterPartClass("C188", TV_RUNTIME_CLASS(C188), &CreatePartOf<C188>);
    all &= RegisterPartClass("C188a", TV_RUNTIME_CLASS(C188a), &CreatePartOf<C188a>);
    all &= RegisterPartClass("C188b", TV_RUNTIME_CLASS(C188b), &CreatePartOf<C188b>);
    all &= RegisterPartClass("C189", TV_RUNTIME_CLASS(C189), &CreatePartOf<C189>);
    all &= RegisterPartClass("C190", TV_RUNTIME_CLASS(C190), &CreatePartOf<C190>);
    all &= RegisterPartClass("C190a", TV_RUNTIME_CLASS(C190a), &CreatePartOf<C190a>);
    all &= RegisterPartClass("C191", TV_RUNTIME_CLASS(C191), &CreatePartOf<C191>);
    all &= RegisterPartClass("C192", TV_RUNTIME_CLASS(C192), &CreatePartOf<C192>);
    all &= RegisterPartClass("CB583", TV_RUNTIME_CLASS(CB583), &CreatePartOf<CB583>);
    all &= RegisterPartClass("CB665", TV_RUNTIME_CLASS(CB665), &CreatePartOf<CB665>);
    all &= RegisterPartClass("CB864", TV_RUNTIME_CLASS(CB864), &CreatePartOf<CB864>);
    all &= RegisterPartClass("C199", TV_RUNTIME_CLASS(C199), &CreatePartOf<C199>);
    all &= RegisterPartClass("C200", TV_RUNTIME_CLASS(C200), &CreatePartOf<C200>);
    all &= RegisterPartClass("C194", TV_RUNTIME_CLASS(C194), &CreatePartOf<C194>);
    all &= RegisterPartClass("C194a", TV_RUNTIME_CLASS(C194a), &CreatePartOf<C194a>);
    all &= RegisterPartClass("C194b", TV_RUNTIME_CLASS(C194b), &CreatePartOf<C194b>);
    all &= RegisterPartClass("C194c", TV_RUNTIME_CLASS(C194c), &CreatePartOf<C194c>);
    all &= RegisterPartClass("C194d", TV_RUNTIME_CLASS(C194d), &CreatePartOf<C194d>);
    all &= RegisterPartClass("C194e", TV_RUNTIME_CLASS(C194e), &CreatePartOf<C194e>);
    all &= RegisterPartClass("C193", TV_RUNTIME_CLASS(C193), &CreatePartOf<C193>);
    all &= RegisterPartClass("C193a", TV_RUNTIME_CLASS(C193a), &CreatePartOf<C193a>);
    all &= RegisterPartClass("C193b", TV_RUNTIME_CLASS(C193b), &CreatePartOf<C193b>);
    all &= RegisterPartClass("C193c", TV_RUNTIME_CLASS(C193c), &CreatePartOf<C193c>);
    all &= RegisterPartClass("C193d", TV_RUNTIME_CLASS(C193d), &CreatePartOf<C193d>);
    all &= RegisterPartClass("C193e", TV_RUNTIME_CLASS(C193e), &CreatePartOf<C193e>);
    all &= RegisterPartClass("C193f", TV_RUNTIME_CLASS(C193f), &CreatePartOf<C193f>);
    all &= RegisterPartClass("C193g", TV_RUNTIME_CLASS(C193g), &CreatePartOf<C193g>);
    all &= RegisterPartClass("C195", TV_RUNTIME_CLASS(C195), &CreatePartOf<C195>);
    all &= RegisterPartClass("C195a", TV_RUNTIME_CLASS(C195a), &CreatePartOf<C195a>);
    all &= RegisterPartClass("C195b", TV_RUNTIME_CLASS(C195b), &CreatePartOf<C195b>);
    all &= RegisterPartClass("C195c", TV_RUNTIME_CLASS(C195c), &CreatePartOf<C195c>);
    all &= RegisterPartClass("C195d", TV_RUNTIME_CLASS(C195d), &CreatePartOf<C195d>);
    all &= RegisterPartClass("C195e", TV_RUNTIME_CLASS(C195e), &CreatePartOf<C195e>);
    all &= RegisterPartClass("C196", TV_RUNTIME_CLASS(C196), &CreatePartOf<C196>);
    all &= RegisterPartClass("C196a", TV_RUNTIME_CLASS(C196a), &CreatePartOf<C196a>);
    all &= RegisterPartClass("C196f", TV_RUNTIME_CLASS(C196f), &CreatePartOf<C196f>);
    all &= RegisterPartClass("C196g", TV_RUNTIME_CLASS(C196g), &CreatePartOf<C196g>);
    all &= RegisterPartClass("C197", TV_RUNTIME_CLASS(C197), &CreatePartOf<C197>);
    all &= RegisterPartClass("C197d", TV_RUNTIME_CLASS(C197d), &CreatePartOf<C197d>);
    all &= RegisterPartClass("C201", TV_RUNTIME_CLASS(C201), &CreatePartOf<C201>);
    all &= RegisterPartClass("CB865", TV_RUNTIME_CLASS(CB865), &CreatePartOf<CB865>);
    all &= RegisterPartClass("C221", TV_RUNTIME_CLASS(C221), &CreatePartOf<C221>);
    all &= RegisterPartClass("C222", TV_RUNTIME_CLASS(C222), &CreatePartOf<C222>);
    all &= RegisterPartClass("C223", TV_RUNTIME_CLASS(C223), &CreatePartOf<C223>);
    all &= RegisterPartClass("C224", TV_RUNTIME_CLASS(C224), &CreatePartOf<C224>);
    all &= RegisterPartClass("C225", TV_RUNTIME_CLASS(C225), &CreatePartOf<C225>);
    all &= RegisterPartClass("C226", TV_RUNTIME_CLASS(C226), &CreatePartOf<C226>);
    all &= RegisterPartClass("C076", TV_RUNTIME_CLASS(C076), &CreatePartOf<C076>);
    all &= RegisterPartClass("C077", TV_RUNTIME_CLASS(C077), &CreatePartOf<C077>);
    all &= RegisterPartClass("CB480", TV_RUNTIME_CLASS(CB480), &CreatePartOf<CB480>);
    all &= RegisterPartClass("CB581", TV_RUNTIME_CLASS(CB581), &CreatePartOf<CB581>);
    all &= RegisterPartClass("CB582", TV_RUNTIME_CLASS(CB582), &CreatePartOf<CB582>);
    all &= RegisterPartClass("CB608", TV_RUNTIME_CLASS(CB608), &CreatePartOf<CB608>);
    all &= RegisterPartClass("CB709", TV_RUNTIME_CLASS(CB709), &CreatePartOf<CB709>);
    all &= RegisterPartClass("CC369", TV_RUNTIME_CLASS(CC369), &CreatePartOf<CC369>);
    all &= RegisterPartClass("C054", TV_RUNTIME_CLASS(C054), &CreatePartOf<C054>);
    all &= RegisterPartClass("C145", TV_RUNTIME_CLASS(C145), &CreatePartOf<C145>);
    all &= RegisterPartClass("C146", TV_RUNTIME_CLASS(C146), &CreatePartOf<C146>);
    all &= RegisterPartClass("C146a", TV_RUNTIME_CLASS(C146a), &CreatePartOf<C146a>);
    all &= RegisterPartClass("C108", TV_RUNTIME_CLASS(C108), &CreatePartOf<C108>);
    all &= RegisterPartClass("C139", TV_RUNTIME_CLASS(C139), &CreatePartOf<C139>);
    all &= RegisterPartClass("C139a", TV_RUNTIME_CLASS(C139a), &CreatePartOf<C139a>);
    all &= RegisterPartClass("C133", TV_RUNTIME_CLASS(C133), &CreatePartOf<C133>);
    all &= RegisterPartClass("C133a", TV_RUNTIME_CLASS(C133a), &CreatePartOf<C133a>);
    all &= RegisterPartClass("C133b", TV_RUNTIME_CLASS(C133b), &CreatePartOf<C133b>);
    all &= RegisterPartClass("C133c", TV_RUNTIME_CLASS(C133c), &CreatePartOf<C133c>);
    all &= RegisterPartClass("C116a", TV_RUNTIME_CLASS(C116a), &CreatePartOf<C116a>);
    all &= RegisterPartClass("C166", TV_RUNTIME_CLASS(C166), &CreatePartOf<C166>);
    all &= RegisterPartClass("C126", TV_RUNTIME_CLASS(C126), &CreatePartOf<C126>);
    all &= RegisterPartClass("C126a", TV_RUNTIME_CLASS(C126a), &CreatePartOf<C126a>);
    all &= RegisterPartClass("C057", TV_RUNTIME_CLASS(C057), &CreatePartOf<C057>);
    all &= RegisterPartClass("C057b", TV_RUNTIME_CLASS(C057b), &CreatePartOf<C057b>);
    all &= RegisterPartClass("C057c", TV_RUNTIME_CLASS(C057c), &CreatePartOf<C057c>);
    all &= RegisterPartClass("C212a", TV_RUNTIME_CLASS(C212a), &CreatePartOf<C212a>);
    all &= RegisterPartClass("C213", TV_RUNTIME_CLASS(C213), &CreatePartOf<C213>);
    all &= RegisterPartClass("C236", TV_RUNTIME_CLASS(C236), &CreatePartOf<C236>);
    all &= RegisterPartClass("C113", TV_RUNTIME_CLASS(C113), &CreatePartOf<C113>);
    all &= RegisterPartClass("C176", TV_RUNTIME_CLASS(C176), &CreatePartOf<C176>);
    all &= RegisterPartClass("C052", TV_RUNTIME_CLASS(C052), &CreatePartOf<C052>);
    all &= RegisterPartClass("C057a", TV_RUNTIME_CLASS(C057a), &CreatePartOf<C057a>);
    all &= RegisterPartClass("C057b_2", TV_RUNTIME_CLASS(C057b_2), &CreatePartOf<C057b_2>);
    all &= RegisterPartClass("C057c_2", TV_RUNTIME_CLASS(C057c_2), &CreatePartOf<C057c_2>);
    all &= RegisterPartClass("C212", TV_RUNTIME_CLASS(C212), &CreatePartOf<C212>);
    all &= RegisterPartClass("C213a", TV_RUNTIME_CLASS(C213a), &CreatePartOf<C213a>);
    all &= RegisterPartClass("C213b", TV_RUNTIME_CLASS(C213b), &CreatePartOf<C213b>);
    all &= RegisterPartClass("C110c", TV_RUNTIME_CLASS(C110c), &CreatePartOf<C110c>);
    all &= RegisterPartClass("C177a", TV_RUNTIME_CLASS(C177a), &CreatePartOf<C177a>);
    return all;
}
