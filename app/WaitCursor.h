#pragma once

#include <QApplication>

// The wait cursor while work that may walk the whole model runs; `on` false
// leaves the cursor as it is.
class CWaitCursor
{
public:
    explicit CWaitCursor(bool on = true) : m_on(on)
    {
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_on;
};
