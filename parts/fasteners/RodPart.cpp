/*
 * Turns a part about its z axis by a random whole degree, or by none without a random service.
 */
#include "parts/fasteners/RodPart.h"

#include "framework/Matrix.h"
#include "platform/Services.h"

TV_IMPLEMENT_DYNAMIC(CRodPart, CUnbendablePart)

void CRodPart::ApplyRandomTurn(CMatrixStack& stack)
{
    IRandom* random = Services().random;
    stack.Rotate(random ? float(random->Next() % 360) : 0.0f, 0, 0, 1);
}

void CRodPart::ApplyRandomSpin(CMatrixStack& stack)
{
    ApplyRandomTurn(stack);
}
