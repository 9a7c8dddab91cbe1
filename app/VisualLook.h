#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// The visual looks 205 to 219 as Qt styles and palettes.
class CVisualLook
{
public:
    struct SLook
    {
        int32_t id;
        const char* style; // a Qt style name
        QColor window;     // invalid: the style's own palette
        QColor button;
        QColor base;
        QColor text;
        QColor highlight;
        QColor highlightedText;
    };

    // The look an id stands for: 211 to 214 and ids the program does not
    // know give the 2007 look in its current style.
    static const SLook& Resolve(int32_t id);
    // Applies a look to the whole application.
    static void Apply(int32_t id);
};
