// Registration of the bent strips, double angle strips and the girders.

#include "model/PartClassTable.h"
#include "parts/strips/AngleGirderCatalogue.h"
#include "parts/strips/BentStripCatalogue.h"
#include "parts/strips/BracedGirderCatalogue.h"
#include "parts/strips/DoubleAngleStripCatalogue.h"
#include "parts/strips/FlatGirderCatalogue.h"

bool RegisterBentStripClasses()
{
    bool all = true;
    all &= RegisterPartClass("C011", TV_RUNTIME_CLASS(C011), &CreatePartOf<C011>);
    all &= RegisterPartClass("C011a", TV_RUNTIME_CLASS(C011a), &CreatePartOf<C011a>);
    all &= RegisterPartClass("C011b", TV_RUNTIME_CLASS(C011b), &CreatePartOf<C011b>);
    all &= RegisterPartClass("C012a", TV_RUNTIME_CLASS(C012a), &CreatePartOf<C012a>);
    all &= RegisterPartClass("C012b", TV_RUNTIME_CLASS(C012b), &CreatePartOf<C012b>);
    all &= RegisterPartClass("C012d", TV_RUNTIME_CLASS(C012d), &CreatePartOf<C012d>);
    all &= RegisterPartClass("C044", TV_RUNTIME_CLASS(C044), &CreatePartOf<C044>);
    all &= RegisterPartClass("C045", TV_RUNTIME_CLASS(C045), &CreatePartOf<C045>);
    all &= RegisterPartClass("C102", TV_RUNTIME_CLASS(C102), &CreatePartOf<C102>);
    all &= RegisterPartClass("C124", TV_RUNTIME_CLASS(C124), &CreatePartOf<C124>);
    all &= RegisterPartClass("C125", TV_RUNTIME_CLASS(C125), &CreatePartOf<C125>);
    all &= RegisterPartClass("C050", TV_RUNTIME_CLASS(C050), &CreatePartOf<C050>);
    all &= RegisterPartClass("C062", TV_RUNTIME_CLASS(C062), &CreatePartOf<C062>);
    all &= RegisterPartClass("C062a", TV_RUNTIME_CLASS(C062a), &CreatePartOf<C062a>);
    all &= RegisterPartClass("C062b", TV_RUNTIME_CLASS(C062b), &CreatePartOf<C062b>);
    all &= RegisterPartClass("C116", TV_RUNTIME_CLASS(C116), &CreatePartOf<C116>);
    all &= RegisterPartClass("C127", TV_RUNTIME_CLASS(C127), &CreatePartOf<C127>);
    all &= RegisterPartClass("C128", TV_RUNTIME_CLASS(C128), &CreatePartOf<C128>);
    return all;
}

bool RegisterDoubleAngleStripClasses()
{
    bool all = true;
    all &= RegisterPartClass("C046", TV_RUNTIME_CLASS(C046), &CreatePartOf<C046>);
    all &= RegisterPartClass("C046a", TV_RUNTIME_CLASS(C046a), &CreatePartOf<C046a>);
    all &= RegisterPartClass("C047", TV_RUNTIME_CLASS(C047), &CreatePartOf<C047>);
    all &= RegisterPartClass("C047a", TV_RUNTIME_CLASS(C047a), &CreatePartOf<C047a>);
    all &= RegisterPartClass("C048", TV_RUNTIME_CLASS(C048), &CreatePartOf<C048>);
    all &= RegisterPartClass("C048a", TV_RUNTIME_CLASS(C048a), &CreatePartOf<C048a>);
    all &= RegisterPartClass("C048b", TV_RUNTIME_CLASS(C048b), &CreatePartOf<C048b>);
    all &= RegisterPartClass("C048c", TV_RUNTIME_CLASS(C048c), &CreatePartOf<C048c>);
    all &= RegisterPartClass("C048d", TV_RUNTIME_CLASS(C048d), &CreatePartOf<C048d>);
    all &= RegisterPartClass("C048e", TV_RUNTIME_CLASS(C048e), &CreatePartOf<C048e>);
    all &= RegisterPartClass("C045a", TV_RUNTIME_CLASS(C045a), &CreatePartOf<C045a>);
    return all;
}

bool RegisterBracedGirderClasses()
{
    bool all = true;
    all &= RegisterPartClass("C097", TV_RUNTIME_CLASS(C097), &CreatePartOf<C097>);
    all &= RegisterPartClass("C097_2", TV_RUNTIME_CLASS(C097_2), &CreatePartOf<C097_2>);
    all &= RegisterPartClass("C097_3", TV_RUNTIME_CLASS(C097_3), &CreatePartOf<C097_3>);
    all &= RegisterPartClass("C097a", TV_RUNTIME_CLASS(C097a), &CreatePartOf<C097a>);
    all &= RegisterPartClass("C098", TV_RUNTIME_CLASS(C098), &CreatePartOf<C098>);
    all &= RegisterPartClass("C098_2", TV_RUNTIME_CLASS(C098_2), &CreatePartOf<C098_2>);
    all &= RegisterPartClass("C098_3", TV_RUNTIME_CLASS(C098_3), &CreatePartOf<C098_3>);
    all &= RegisterPartClass("C099", TV_RUNTIME_CLASS(C099), &CreatePartOf<C099>);
    all &= RegisterPartClass("C099_2", TV_RUNTIME_CLASS(C099_2), &CreatePartOf<C099_2>);
    all &= RegisterPartClass("C099_3", TV_RUNTIME_CLASS(C099_3), &CreatePartOf<C099_3>);
    all &= RegisterPartClass("C099a", TV_RUNTIME_CLASS(C099a), &CreatePartOf<C099a>);
    all &= RegisterPartClass("C099a_2", TV_RUNTIME_CLASS(C099a_2), &CreatePartOf<C099a_2>);
    all &= RegisterPartClass("C099a_3", TV_RUNTIME_CLASS(C099a_3), &CreatePartOf<C099a_3>);
    all &= RegisterPartClass("C099b", TV_RUNTIME_CLASS(C099b), &CreatePartOf<C099b>);
    all &= RegisterPartClass("C099b_2", TV_RUNTIME_CLASS(C099b_2), &CreatePartOf<C099b_2>);
    all &= RegisterPartClass("C099b_3", TV_RUNTIME_CLASS(C099b_3), &CreatePartOf<C099b_3>);
    all &= RegisterPartClass("C099c", TV_RUNTIME_CLASS(C099c), &CreatePartOf<C099c>);
    all &= RegisterPartClass("C099d", TV_RUNTIME_CLASS(C099d), &CreatePartOf<C099d>);
    all &= RegisterPartClass("C099e", TV_RUNTIME_CLASS(C099e), &CreatePartOf<C099e>);
    all &= RegisterPartClass("C100", TV_RUNTIME_CLASS(C100), &CreatePartOf<C100>);
    all &= RegisterPartClass("C100_2", TV_RUNTIME_CLASS(C100_2), &CreatePartOf<C100_2>);
    all &= RegisterPartClass("C100_3", TV_RUNTIME_CLASS(C100_3), &CreatePartOf<C100_3>);
    all &= RegisterPartClass("C100a", TV_RUNTIME_CLASS(C100a), &CreatePartOf<C100a>);
    all &= RegisterPartClass("C100a_2", TV_RUNTIME_CLASS(C100a_2), &CreatePartOf<C100a_2>);
    all &= RegisterPartClass("C100a_3", TV_RUNTIME_CLASS(C100a_3), &CreatePartOf<C100a_3>);
    all &= RegisterPartClass("C100b", TV_RUNTIME_CLASS(C100b), &CreatePartOf<C100b>);
    all &= RegisterPartClass("CC371", TV_RUNTIME_CLASS(CC371), &CreatePartOf<CC371>);
    return all;
}

bool RegisterAngleGirderClasses()
{
    bool all = true;
    all &= RegisterPartClass("C007", TV_RUNTIME_CLASS(C007), &CreatePartOf<C007>);
    all &= RegisterPartClass("C007a", TV_RUNTIME_CLASS(C007a), &CreatePartOf<C007a>);
    all &= RegisterPartClass("C007b", TV_RUNTIME_CLASS(C007b), &CreatePartOf<C007b>);
    all &= RegisterPartClass("C007c", TV_RUNTIME_CLASS(C007c), &CreatePartOf<C007c>);
    all &= RegisterPartClass("C007d", TV_RUNTIME_CLASS(C007d), &CreatePartOf<C007d>);
    all &= RegisterPartClass("C008", TV_RUNTIME_CLASS(C008), &CreatePartOf<C008>);
    all &= RegisterPartClass("C008a", TV_RUNTIME_CLASS(C008a), &CreatePartOf<C008a>);
    all &= RegisterPartClass("C008b", TV_RUNTIME_CLASS(C008b), &CreatePartOf<C008b>);
    all &= RegisterPartClass("C008c", TV_RUNTIME_CLASS(C008c), &CreatePartOf<C008c>);
    all &= RegisterPartClass("C008d", TV_RUNTIME_CLASS(C008d), &CreatePartOf<C008d>);
    all &= RegisterPartClass("C008e", TV_RUNTIME_CLASS(C008e), &CreatePartOf<C008e>);
    all &= RegisterPartClass("C008f", TV_RUNTIME_CLASS(C008f), &CreatePartOf<C008f>);
    all &= RegisterPartClass("C008g", TV_RUNTIME_CLASS(C008g), &CreatePartOf<C008g>);
    all &= RegisterPartClass("C009", TV_RUNTIME_CLASS(C009), &CreatePartOf<C009>);
    all &= RegisterPartClass("C009a", TV_RUNTIME_CLASS(C009a), &CreatePartOf<C009a>);
    all &= RegisterPartClass("C009b", TV_RUNTIME_CLASS(C009b), &CreatePartOf<C009b>);
    all &= RegisterPartClass("C009c", TV_RUNTIME_CLASS(C009c), &CreatePartOf<C009c>);
    all &= RegisterPartClass("C009d", TV_RUNTIME_CLASS(C009d), &CreatePartOf<C009d>);
    all &= RegisterPartClass("C009e", TV_RUNTIME_CLASS(C009e), &CreatePartOf<C009e>);
    all &= RegisterPartClass("C009f", TV_RUNTIME_CLASS(C009f), &CreatePartOf<C009f>);
    all &= RegisterPartClass("C009l", TV_RUNTIME_CLASS(C009l), &CreatePartOf<C009l>);
    all &= RegisterPartClass("C275", TV_RUNTIME_CLASS(C275), &CreatePartOf<C275>);
    all &= RegisterPartClass("C275a", TV_RUNTIME_CLASS(C275a), &CreatePartOf<C275a>);
    all &= RegisterPartClass("C275b", TV_RUNTIME_CLASS(C275b), &CreatePartOf<C275b>);
    all &= RegisterPartClass("C275c", TV_RUNTIME_CLASS(C275c), &CreatePartOf<C275c>);
    all &= RegisterPartClass("C275d", TV_RUNTIME_CLASS(C275d), &CreatePartOf<C275d>);
    all &= RegisterPartClass("C275e", TV_RUNTIME_CLASS(C275e), &CreatePartOf<C275e>);
    all &= RegisterPartClass("C275f", TV_RUNTIME_CLASS(C275f), &CreatePartOf<C275f>);
    all &= RegisterPartClass("C275g", TV_RUNTIME_CLASS(C275g), &CreatePartOf<C275g>);
    all &= RegisterPartClass("C275h", TV_RUNTIME_CLASS(C275h), &CreatePartOf<C275h>);
    all &= RegisterPartClass("C275j", TV_RUNTIME_CLASS(C275j), &CreatePartOf<C275j>);
    all &= RegisterPartClass("C275k", TV_RUNTIME_CLASS(C275k), &CreatePartOf<C275k>);
    all &= RegisterPartClass("C275l", TV_RUNTIME_CLASS(C275l), &CreatePartOf<C275l>);
    all &= RegisterPartClass("C275m", TV_RUNTIME_CLASS(C275m), &CreatePartOf<C275m>);
    all &= RegisterPartClass("C275n", TV_RUNTIME_CLASS(C275n), &CreatePartOf<C275n>);
    all &= RegisterPartClass("C275p", TV_RUNTIME_CLASS(C275p), &CreatePartOf<C275p>);
    all &= RegisterPartClass("C275q", TV_RUNTIME_CLASS(C275q), &CreatePartOf<C275q>);
    all &= RegisterPartClass("C275r", TV_RUNTIME_CLASS(C275r), &CreatePartOf<C275r>);
    all &= RegisterPartClass("C275s", TV_RUNTIME_CLASS(C275s), &CreatePartOf<C275s>);
    all &= RegisterPartClass("C275t", TV_RUNTIME_CLASS(C275t), &CreatePartOf<C275t>);
    all &= RegisterPartClass("C275u", TV_RUNTIME_CLASS(C275u), &CreatePartOf<C275u>);
    all &= RegisterPartClass("C242", TV_RUNTIME_CLASS(C242), &CreatePartOf<C242>);
    all &= RegisterPartClass("C242a", TV_RUNTIME_CLASS(C242a), &CreatePartOf<C242a>);
    all &= RegisterPartClass("C242b", TV_RUNTIME_CLASS(C242b), &CreatePartOf<C242b>);
    all &= RegisterPartClass("C242c", TV_RUNTIME_CLASS(C242c), &CreatePartOf<C242c>);
    all &= RegisterPartClass("C242d", TV_RUNTIME_CLASS(C242d), &CreatePartOf<C242d>);
    all &= RegisterPartClass("C242e", TV_RUNTIME_CLASS(C242e), &CreatePartOf<C242e>);
    all &= RegisterPartClass("C242f", TV_RUNTIME_CLASS(C242f), &CreatePartOf<C242f>);
    all &= RegisterPartClass("C242g", TV_RUNTIME_CLASS(C242g), &CreatePartOf<C242g>);
    all &= RegisterPartClass("C242h", TV_RUNTIME_CLASS(C242h), &CreatePartOf<C242h>);
    all &= RegisterPartClass("C242k", TV_RUNTIME_CLASS(C242k), &CreatePartOf<C242k>);
    all &= RegisterPartClass("C242l", TV_RUNTIME_CLASS(C242l), &CreatePartOf<C242l>);
    all &= RegisterPartClass("C242m", TV_RUNTIME_CLASS(C242m), &CreatePartOf<C242m>);
    all &= RegisterPartClass("C242n", TV_RUNTIME_CLASS(C242n), &CreatePartOf<C242n>);
    all &= RegisterPartClass("C242p", TV_RUNTIME_CLASS(C242p), &CreatePartOf<C242p>);
    all &= RegisterPartClass("C242q", TV_RUNTIME_CLASS(C242q), &CreatePartOf<C242q>);
    all &= RegisterPartClass("C242r", TV_RUNTIME_CLASS(C242r), &CreatePartOf<C242r>);
    all &= RegisterPartClass("C242s", TV_RUNTIME_CLASS(C242s), &CreatePartOf<C242s>);
    all &= RegisterPartClass("C242t", TV_RUNTIME_CLASS(C242t), &CreatePartOf<C242t>);
    all &= RegisterPartClass("C242u", TV_RUNTIME_CLASS(C242u), &CreatePartOf<C242u>);
    all &= RegisterPartClass("C161", TV_RUNTIME_CLASS(C161), &CreatePartOf<C161>);
    all &= RegisterPartClass("C161a", TV_RUNTIME_CLASS(C161a), &CreatePartOf<C161a>);
    all &= RegisterPartClass("C161b", TV_RUNTIME_CLASS(C161b), &CreatePartOf<C161b>);
    all &= RegisterPartClass("C161c", TV_RUNTIME_CLASS(C161c), &CreatePartOf<C161c>);
    all &= RegisterPartClass("C161d", TV_RUNTIME_CLASS(C161d), &CreatePartOf<C161d>);
    all &= RegisterPartClass("C161e", TV_RUNTIME_CLASS(C161e), &CreatePartOf<C161e>);
    all &= RegisterPartClass("C161f", TV_RUNTIME_CLASS(C161f), &CreatePartOf<C161f>);
    all &= RegisterPartClass("C161g", TV_RUNTIME_CLASS(C161g), &CreatePartOf<C161g>);
    all &= RegisterPartClass("C161h", TV_RUNTIME_CLASS(C161h), &CreatePartOf<C161h>);
    all &= RegisterPartClass("C161k", TV_RUNTIME_CLASS(C161k), &CreatePartOf<C161k>);
    all &= RegisterPartClass("C161l", TV_RUNTIME_CLASS(C161l), &CreatePartOf<C161l>);
    all &= RegisterPartClass("C161m", TV_RUNTIME_CLASS(C161m), &CreatePartOf<C161m>);
    all &= RegisterPartClass("C161n", TV_RUNTIME_CLASS(C161n), &CreatePartOf<C161n>);
    all &= RegisterPartClass("C161p", TV_RUNTIME_CLASS(C161p), &CreatePartOf<C161p>);
    all &= RegisterPartClass("C161q", TV_RUNTIME_CLASS(C161q), &CreatePartOf<C161q>);
    all &= RegisterPartClass("C161r", TV_RUNTIME_CLASS(C161r), &CreatePartOf<C161r>);
    all &= RegisterPartClass("C161s", TV_RUNTIME_CLASS(C161s), &CreatePartOf<C161s>);
    all &= RegisterPartClass("C161t", TV_RUNTIME_CLASS(C161t), &CreatePartOf<C161t>);
    all &= RegisterPartClass("C161u", TV_RUNTIME_CLASS(C161u), &CreatePartOf<C161u>);
    return all;
}

bool RegisterFlatGirderClasses()
{
    bool all = true;
    all &= RegisterPartClass("C103", TV_RUNTIME_CLASS(C103), &CreatePartOf<C103>);
    all &= RegisterPartClass("C103a", TV_RUNTIME_CLASS(C103a), &CreatePartOf<C103a>);
    all &= RegisterPartClass("C103b", TV_RUNTIME_CLASS(C103b), &CreatePartOf<C103b>);
    all &= RegisterPartClass("C103c", TV_RUNTIME_CLASS(C103c), &CreatePartOf<C103c>);
    all &= RegisterPartClass("C103d", TV_RUNTIME_CLASS(C103d), &CreatePartOf<C103d>);
    all &= RegisterPartClass("C103e", TV_RUNTIME_CLASS(C103e), &CreatePartOf<C103e>);
    all &= RegisterPartClass("C103f", TV_RUNTIME_CLASS(C103f), &CreatePartOf<C103f>);
    all &= RegisterPartClass("C103g", TV_RUNTIME_CLASS(C103g), &CreatePartOf<C103g>);
    all &= RegisterPartClass("C103h", TV_RUNTIME_CLASS(C103h), &CreatePartOf<C103h>);
    all &= RegisterPartClass("C103k", TV_RUNTIME_CLASS(C103k), &CreatePartOf<C103k>);
    all &= RegisterPartClass("C103l", TV_RUNTIME_CLASS(C103l), &CreatePartOf<C103l>);
    all &= RegisterPartClass("C103m", TV_RUNTIME_CLASS(C103m), &CreatePartOf<C103m>);
    all &= RegisterPartClass("C103n", TV_RUNTIME_CLASS(C103n), &CreatePartOf<C103n>);
    all &= RegisterPartClass("C103p", TV_RUNTIME_CLASS(C103p), &CreatePartOf<C103p>);
    all &= RegisterPartClass("C103q", TV_RUNTIME_CLASS(C103q), &CreatePartOf<C103q>);
    all &= RegisterPartClass("C103r", TV_RUNTIME_CLASS(C103r), &CreatePartOf<C103r>);
    all &= RegisterPartClass("C103s", TV_RUNTIME_CLASS(C103s), &CreatePartOf<C103s>);
    all &= RegisterPartClass("C103t", TV_RUNTIME_CLASS(C103t), &CreatePartOf<C103t>);
    all &= RegisterPartClass("C103u", TV_RUNTIME_CLASS(C103u), &CreatePartOf<C103u>);
    all &= RegisterPartClass("C507", TV_RUNTIME_CLASS(C507), &CreatePartOf<C507>);
    all &= RegisterPartClass("C508", TV_RUNTIME_CLASS(C508), &CreatePartOf<C508>);
    all &= RegisterPartClass("C280", TV_RUNTIME_CLASS(C280), &CreatePartOf<C280>);
    all &= RegisterPartClass("C280a", TV_RUNTIME_CLASS(C280a), &CreatePartOf<C280a>);
    all &= RegisterPartClass("C280b", TV_RUNTIME_CLASS(C280b), &CreatePartOf<C280b>);
    all &= RegisterPartClass("C280c", TV_RUNTIME_CLASS(C280c), &CreatePartOf<C280c>);
    all &= RegisterPartClass("C280d", TV_RUNTIME_CLASS(C280d), &CreatePartOf<C280d>);
    all &= RegisterPartClass("C280e", TV_RUNTIME_CLASS(C280e), &CreatePartOf<C280e>);
    all &= RegisterPartClass("C280f", TV_RUNTIME_CLASS(C280f), &CreatePartOf<C280f>);
    all &= RegisterPartClass("C280g", TV_RUNTIME_CLASS(C280g), &CreatePartOf<C280g>);
    all &= RegisterPartClass("C280h", TV_RUNTIME_CLASS(C280h), &CreatePartOf<C280h>);
    all &= RegisterPartClass("C280j", TV_RUNTIME_CLASS(C280j), &CreatePartOf<C280j>);
    all &= RegisterPartClass("C280k", TV_RUNTIME_CLASS(C280k), &CreatePartOf<C280k>);
    all &= RegisterPartClass("C280l", TV_RUNTIME_CLASS(C280l), &CreatePartOf<C280l>);
    all &= RegisterPartClass("C280m", TV_RUNTIME_CLASS(C280m), &CreatePartOf<C280m>);
    all &= RegisterPartClass("C280n", TV_RUNTIME_CLASS(C280n), &CreatePartOf<C280n>);
    all &= RegisterPartClass("C280p", TV_RUNTIME_CLASS(C280p), &CreatePartOf<C280p>);
    all &= RegisterPartClass("C280q", TV_RUNTIME_CLASS(C280q), &CreatePartOf<C280q>);
    all &= RegisterPartClass("C280r", TV_RUNTIME_CLASS(C280r), &CreatePartOf<C280r>);
    all &= RegisterPartClass("C280s", TV_RUNTIME_CLASS(C280s), &CreatePartOf<C280s>);
    all &= RegisterPartClass("C280t", TV_RUNTIME_CLASS(C280t), &CreatePartOf<C280t>);
    all &= RegisterPartClass("C280u", TV_RUNTIME_CLASS(C280u), &CreatePartOf<C280u>);
    return all;
}
