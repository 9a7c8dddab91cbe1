#pragma once

// What the gear and drive tests share: placing a part, and a model whose
// parts each stand in a unit of their own, asked for the motion they pass.

#include "framework/Matrix.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "tests/parts/support/FamilyFixtures.h"

#include <memory>
#include <string>

// Where a part stands: T(x, y, z) x R(angle about the axis).
struct SPlace
{
    double x, y, z;
    double angle = 0;
    float ax = 1, ay = 0, az = 0;
};

inline void Put(CPart& part, const SPlace& place)
{
    CMatrixStack stack;
    stack.LoadIdentity();
    stack.Translate(float(place.x), float(place.y), float(place.z));
    if (place.angle != 0)
        stack.Rotate(float(place.angle), place.ax, place.ay, place.az);
    float m[16];
    stack.Get(m);
    part.SetMatrix(m);
}

class CMeshingTest : public CFamilyModelTest
{
protected:
    explicit CMeshingTest(uint32_t seed) : CFamilyModelTest(seed) {}

    CPart* Keep(std::unique_ptr<CPart> part)
    {
        CPart* kept = part.release();
        kept->AddToModel(m_model.get());
        return kept;
    }
    // A named unit of the part, its master and pivot.
    CUnit* UnitOf(CPart* part)
    {
        const std::u16string name = u"Unit " + std::u16string(1, char16_t(u'A' + m_units++));
        CUnit* unit = m_model->NewUnit(name);
        unit->AddMaster(part);
        unit->SetPivot(part);
        unit->SetArrowMask(36); // along and about z
        return unit;
    }
    struct SPair
    {
        CPart* a;
        CPart* b;
        CUnit* ua;
        CUnit* ub;
    };
    // a at the origin, b where given, each its own unit.
    SPair Pair(CPart* a, CPart* b, const SPlace& place)
    {
        Put(*a, {0, 0, 0});
        Put(*b, place);
        return {a, b, UnitOf(a), UnitOf(b)};
    }
    SPair Pair(int a, int b, const SPlace& place) { return Pair(Add(a), Add(b), place); }
    double Ratio(const SPair& p, int kind = 1)
    {
        int outKind = kind;
        return p.a->GetMotionRatio(m_view.get(), p.ua, p.b, p.ub, kind, &outKind);
    }
    double Back(const SPair& p, int kind = 1)
    {
        int outKind = kind;
        return p.b->GetMotionRatio(m_view.get(), p.ub, p.a, p.ua, kind, &outKind);
    }
    int Sign(const SPair& p, int tangent)
    {
        return p.a->GetAxisOrientationSign(m_view.get(), p.ua, p.b, p.ub,
                                           tangent ? CPart::kSignOfTangent : CPart::kSignOfFacing);
    }

    int m_units = 0;
};
