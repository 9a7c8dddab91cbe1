/*
 * Seats a ball in the first unoccupied seat of a list and supplies the menu entry that adds a
 * ball.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "model/Model.h"

bool CBallSeats::SeatOnFirstFree(CModel* model, CPart& ball, const CSeatFrames& seats)
{
    for (const auto& seat : seats)
    {
        // The ball must be moved before the test, which is given only the ball.
        ball.SetMatrix(seat.data());
        if (!model || model->IsBallPositionFree(&ball))
            return true;
    }
    float identity[16];
    SetIdentityF(identity);
    ball.SetMatrix(identity);
    return false;
}

void CBallSeats::AppendAddBall(CContextMenu& menu)
{
    static const int32_t kCommands[] = {kAddBallCommand};
    CPart::AppendCompanionItems(menu, kCommands);
}

void CBallSeats::EnableAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}
