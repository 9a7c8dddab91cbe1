#pragma once

// What the desktop tests answer in place of a modal dialog that asks the
// user (a file to write, say): one per asking class and kind of answer,
// empty in the program, which then shows the dialog. Kept outside the
// asking widget, whose instances come and go while a test's answer stands.
template <class TAsker, class TAnswer> TAnswer& DialogStandIn()
{
    static TAnswer standIn;
    return standIn;
}
