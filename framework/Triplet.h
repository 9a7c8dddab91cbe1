#pragma once

#include "platform/Object.h"

// A position (inches), an axis, or three rotation angles about x, y and z
// (degrees). Owners store it inline in their records, never as an object.
class CTriplet : public CObject
{
    TV_DECLARE_SERIAL(CTriplet)

public:
    // Leaves the values as they are: every user sets them.
    CTriplet() {}
    CTriplet(double x, double y, double z) : x(x), y(y), z(z) {}
    CTriplet(const CTriplet& other) : CObject(), x(other.x), y(other.y), z(other.z) {}
    CTriplet& operator=(const CTriplet& other)
    {
        x = other.x;
        y = other.y;
        z = other.z;
        return *this;
    }

    // Exact comparison, no tolerance.
    bool operator==(const CTriplet& other) const { return x == other.x && y == other.y && z == other.z; }
    CTriplet operator+(const CTriplet& other) const { return CTriplet(x + other.x, y + other.y, z + other.z); }

    void Serialize(CArchive& ar) override;

    double x;
    double y;
    double z;
};
