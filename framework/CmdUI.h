#pragma once

// The state of one menu item or toolbar button while its command is being
// enabled: the selected part decides through its OnUpdate operations. The
// desktop implements it over its actions; tests record the answers.
class CCmdUI
{
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(bool enable = true) = 0;
    virtual void SetCheck(int check = 1) = 0;
};
