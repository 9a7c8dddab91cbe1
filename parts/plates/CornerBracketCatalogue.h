/*
 * Declares four bendable brackets with one common set of overrides for holes, outline, constants
 * and placing. They declare no default bends, in keeping with being delivered flat. Two of them
 * also override Serialize, because the bends they store depend on the file version; the other two
 * use what they inherit.
 */
#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

// Forward declarations are enough, since both types appear below only as reference parameters.
class CMatrixStack;
class CArchive;

#include <cstdint>

// The corner brackets, delivered flat.

// The file version from which documents store the bends of 133 and 133a.
inline constexpr int32_t kCornerBracketBendsVersion = 23;

class C133 : public CBendablePart
{
    TV_DECLARE_SERIAL(C133)

public:
    C133() = default;
    explicit C133(CModel* model);
    ~C133() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Documents older than kCornerBracketBendsVersion hold no bends for this part. Reading must
    // keep to that limit, since taking bends from such a file would consume data belonging to
    // whatever follows.
    void Serialize(CArchive& ar) override;
};

class C133a : public CBendablePart
{
    TV_DECLARE_SERIAL(C133a)

public:
    C133a() = default;
    explicit C133a(CModel* model);
    ~C133a() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Bound by the same version limit as C133; the two classes are siblings, so neither inherits
    // the other's handling.
    void Serialize(CArchive& ar) override;
};

// Has no Serialize of its own, so kCornerBracketBendsVersion is not meant for it or for C133c.
class C133b : public CBendablePart
{
    TV_DECLARE_SERIAL(C133b)

public:
    C133b() = default;
    explicit C133b(CModel* model);
    ~C133b() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C133c : public CBendablePart
{
    TV_DECLARE_SERIAL(C133c)

public:
    C133c() = default;
    explicit C133c(CModel* model);
    ~C133c() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
