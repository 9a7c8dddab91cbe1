/*
 * Models a family of ring girders in which the composite holds one number, its nominal diameter,
 * and both pieces ask their master for it whenever they need a size. A catalogue class calls
 * BuildGirder from its own constructor, which creates the disc and the flange, hands them over and
 * links them. While being created, each piece mounts itself, adds its holes and places them, in
 * that order. TV_IMPLEMENT_CIRCULAR_GIRDER supplies the member bodies for one girder name and its
 * two pieces.
 */
#pragma once

#include "framework/CompositePart.h"
#include "parts/composite/Disk.h"
#include "parts/composite/Flange.h"

// A ring-shaped angle girder: an annular disc with a ring of holes and an
// upright flange with round holes and long slots. The catalogue parts differ
// only in their nominal diameter D, their weight and whether the ring holes
// are slotted.
class CCircularGirder : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CCircularGirder)

public:
    CCircularGirder() = default;
    explicit CCircularGirder(CModel* model) : CCompositePart(model) {}
    ~CCircularGirder() override = default;

    // D in inches.
    virtual double GetNominalDiameter() = 0;
    // Works from the disc's full diameter, not its radius: D = 5 gives hypot(4.875, 0.5), about
    // 4.9.
    double GetBoundingRadius() override;

protected:
    // Colours, the disc, then the flange, and their links.
    template <class TDisk, class TFlange> void BuildGirder(CModel* model);
};

// The D of the girder that is the piece's master; 0 without one.
double NominalDiameterOf(const CPart* piece);

// Stores no size of its own. For D = 5 the rim has radius 2.4375 and the opening radius 2, which
// leaves a band 0.4375 wide for the ring holes.
class CCircularGirderDisk : public CDisk
{
    TV_DECLARE_DYNAMIC(CCircularGirderDisk)

public:
    CCircularGirderDisk() = default;
    // Mounts the disc and adds its nine holes but does not place them. PlaceHoles calls
    // GetRingHoleLength(), and a virtual call made from this constructor would get 0.25 whatever
    // the derived class returns.
    CCircularGirderDisk(CModel* model, CPart* girder);
    ~CCircularGirderDisk() override = default;

    // The overall length of each ring hole; 0.172 makes them round.
    virtual double GetRingHoleLength() { return 0.25; }
    // Same formula as GetFlangeRadius(), so that the flange stands on the rim; change both
    // together.
    double GetDiscRadius() override { return (NominalDiameterOf(this) - 0.5 + 0.375) / 2; }
    // Equal to the flange's count, so that both circles are divided alike.
    int GetSegmentCount() override { return 32; }
    double GetThickness() override { return 0.024; }
    // Places nothing if there are fewer than nine holes.
    void PlaceHoles() override;
};

class CCircularGirderFlange : public CFlange
{
    TV_DECLARE_DYNAMIC(CCircularGirderFlange)

public:
    CCircularGirderFlange() = default;
    // Sets the attachment mode and ignores the girder argument. The derived constructor has to
    // call MountOn before GetHoleCount(), which without a master takes D as 0 and returns 16.
    CCircularGirderFlange(CModel* model, CPart* girder);
    ~CCircularGirderFlange() override = default;

    double GetFlangeRadius() override { return (NominalDiameterOf(this) - 0.5 + 0.375) / 2; }
    int GetSegmentCount() override { return 32; }
    double GetHoleRowOffset() override { return 0.25; }
    double GetWidth() override { return 0.5; }
    double GetThickness() override { return 0.024; }
    // Gives the hole row the same int(D) that GetHoleCount() uses. D = 5.5 counts as 5 in both
    // places, so 56 holes are added for a row laid out for 5.
    void PlaceHoles() override;
    // int(D) x 8 + 16.
    int GetHoleCount() override;
};

// Has to run from the concrete girder's constructor, not from CCircularGirder's: the pieces ask
// for GetNominalDiameter() while they are being built, and that is pure virtual in this class.
template <class TDisk, class TFlange> void CCircularGirder::BuildGirder(CModel* model)
{
    // A null model leaves the girder without pieces, so the piece constructors below receive a
    // model that is not null.
    if (!model)
        return;
    TakeModelDefaults(model);
    // The girder is passed in here, ahead of AddSubPart, because the disc's constructor already
    // reads D to place its holes.
    auto disc = std::make_unique<TDisk>(model, this);
    // The move empties disc, so the links below use the plain pointer that comes back.
    CPart* d = AddSubPart(std::move(disc));
    auto flange = std::make_unique<TFlange>(model, this);
    CPart* f = AddSubPart(std::move(flange));
    // The links form a chain from girder to disc to flange; the girder has no direct link to the
    // flange here.
    d->Link(f, 1);
    Link(d, 1);
}

// One catalogue girder: the composite and its disc and flange, which differ
// from the family only in their class names (and the disc's ring holes).
#define TV_IMPLEMENT_CIRCULAR_GIRDER(name, index, diameter, weight, ringHoleLength)                          \
    TV_IMPLEMENT_SERIAL(name, CCircularGirder, kVersionableSchema)                                           \
    TV_IMPLEMENT_SERIAL(name##_A, CCircularGirderDisk, kVersionableSchema)                                   \
    TV_IMPLEMENT_SERIAL(name##_B, CCircularGirderFlange, kVersionableSchema)                                 \
    name::name(CModel* model) : CCircularGirder(model)                                                       \
    {                                                                                                        \
        BuildGirder<name##_A, name##_B>(model);                                                              \
    }                                                                                                        \
    int name::GetCatalogueIndex()                                                                            \
    {                                                                                                        \
        return index;                                                                                        \
    }                                                                                                        \
    double name::GetNominalDiameter()                                                                        \
    {                                                                                                        \
        return diameter;                                                                                     \
    }                                                                                                        \
    double name::GetWeight()                                                                                 \
    {                                                                                                        \
        return weight;                                                                                       \
    }                                                                                                        \
    name##_A::name##_A(CModel* model, CPart* girder) : CCircularGirderDisk(model, girder)                    \
    {                                                                                                        \
        TakeModelDefaults(model);                                                                            \
        PlaceHoles();                                                                                        \
    }                                                                                                        \
    double name##_A::GetRingHoleLength()                                                                     \
    {                                                                                                        \
        return ringHoleLength;                                                                               \
    }                                                                                                        \
    name##_B::name##_B(CModel* model, CPart* girder) : CCircularGirderFlange(model, girder)                  \
    {                                                                                                        \
        MountOn(girder);                                                                                     \
        TakeModelDefaults(model);                                                                            \
        AddHoles(GetHoleCount());                                                                            \
        PlaceHoles();                                                                                        \
    }

// The macro defines the constructor and the three overrides declared here, so removing a
// declaration stops its expansion from compiling.
class C143 : public CCircularGirder
{
    TV_DECLARE_SERIAL(C143)

public:
    // Does not call BuildGirder, so it creates no disc or flange.
    C143() = default;
    explicit C143(CModel* model);
    ~C143() override = default;
    int GetCatalogueIndex() override;
    double GetNominalDiameter() override;
    double GetWeight() override;
};

// The macro pastes _A and _B onto the girder's name, so the three classes have to be renamed
// together.
class C143_A : public CCircularGirderDisk
{
    TV_DECLARE_SERIAL(C143_A)

public:
    C143_A() = default;
    // In the macro's definition the holes are placed from this constructor's body, where the
    // GetRingHoleLength() override below is already in force.
    C143_A(CModel* model, CPart* girder);
    ~C143_A() override = default;
    double GetRingHoleLength() override;
};

class C143_B : public CCircularGirderFlange
{
    TV_DECLARE_SERIAL(C143_B)

public:
    C143_B() = default;
    // The macro's order matters: mounting gives access to D, D gives the hole count, and the holes
    // must exist before they are placed.
    C143_B(CModel* model, CPart* girder);
    ~C143_B() override = default;
};

// A sibling of C143 and not derived from it, so a change made in C143 alone does not reach it.
class C143a : public CCircularGirder
{
    TV_DECLARE_SERIAL(C143a)

public:
    C143a() = default;
    explicit C143a(CModel* model);
    ~C143a() override = default;
    int GetCatalogueIndex() override;
    double GetNominalDiameter() override;
    double GetWeight() override;
};

class C143a_A : public CCircularGirderDisk
{
    TV_DECLARE_SERIAL(C143a_A)

public:
    C143a_A() = default;
    C143a_A(CModel* model, CPart* girder);
    ~C143a_A() override = default;
    // Sets the slot as the excess over 0.172: a value of 0.25 gives 0.078, and 0.172 gives 0.
    double GetRingHoleLength() override;
};

class C143a_B : public CCircularGirderFlange
{
    TV_DECLARE_SERIAL(C143a_B)

public:
    C143a_B() = default;
    C143a_B(CModel* model, CPart* girder);
    ~C143a_B() override = default;
};

class C143b : public CCircularGirder
{
    TV_DECLARE_SERIAL(C143b)

public:
    C143b() = default;
    explicit C143b(CModel* model);
    ~C143b() override = default;
    int GetCatalogueIndex() override;
    double GetNominalDiameter() override;
    double GetWeight() override;
};

class C143b_A : public CCircularGirderDisk
{
    TV_DECLARE_SERIAL(C143b_A)

public:
    C143b_A() = default;
    C143b_A(CModel* model, CPart* girder);
    ~C143b_A() override = default;
    // Needed even where the value equals the family's 0.25, because the macro defines this
    // override for each disc.
    double GetRingHoleLength() override;
};

class C143b_B : public CCircularGirderFlange
{
    TV_DECLARE_SERIAL(C143b_B)

public:
    C143b_B() = default;
    C143b_B(CModel* model, CPart* girder);
    ~C143b_B() override = default;
};

class C143m : public CCircularGirder
{
    TV_DECLARE_SERIAL(C143m)

public:
    C143m() = default;
    explicit C143m(CModel* model);
    ~C143m() override = default;
    int GetCatalogueIndex() override;
    // Should stay constant for the object's life: radii are read on each call, but hole positions
    // are worked out when PlaceHoles runs, so a later change would leave the holes out of step
    // with the rim.
    double GetNominalDiameter() override;
    double GetWeight() override;
};

class C143m_A : public CCircularGirderDisk
{
    TV_DECLARE_SERIAL(C143m_A)

public:
    C143m_A() = default;
    C143m_A(CModel* model, CPart* girder);
    ~C143m_A() override = default;
    double GetRingHoleLength() override;
};

// Nothing in the type ties it to C143m. The size comes from the master, so on another girder it
// would take that girder's D.
class C143m_B : public CCircularGirderFlange
{
    TV_DECLARE_SERIAL(C143m_B)

public:
    C143m_B() = default;
    C143m_B(CModel* model, CPart* girder);
    ~C143m_B() override = default;
};

class C143n : public CCircularGirder
{
    TV_DECLARE_SERIAL(C143n)

public:
    C143n() = default;
    explicit C143n(CModel* model);
    ~C143n() override = default;
    int GetCatalogueIndex() override;
    double GetNominalDiameter() override;
    double GetWeight() override;
};

// Nine holes whatever D is; it is the flange whose count grows, by eight for each whole inch.
class C143n_A : public CCircularGirderDisk
{
    TV_DECLARE_SERIAL(C143n_A)

public:
    C143n_A() = default;
    C143n_A(CModel* model, CPart* girder);
    ~C143n_A() override = default;
    double GetRingHoleLength() override;
};

class C143n_B : public CCircularGirderFlange
{
    TV_DECLARE_SERIAL(C143n_B)

public:
    C143n_B() = default;
    C143n_B(CModel* model, CPart* girder);
    ~C143n_B() override = default;
};
