#include "app/AppDocument.h"

#include "app/ChildFrame.h"

#include <algorithm>

CAppDocument::CAppDocument(QString title, QString path) : m_title(std::move(title)), m_path(std::move(path))
{
}

void CAppDocument::SetModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    UpdateFrameTitles();
}

void CAppDocument::AddFrame(CChildFrame* frame)
{
    m_frames.push_back(frame);
    UpdateFrameTitles();
}

void CAppDocument::RemoveFrame(CChildFrame* frame)
{
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), frame), m_frames.end());
    UpdateFrameTitles();
}

QString CAppDocument::FrameTitle(const CChildFrame* frame) const
{
    if (m_frames.size() < 2)
        return m_title;
    auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    return m_title + QLatin1Char(':') + QString::number(it - m_frames.begin() + 1);
}

void CAppDocument::UpdateFrameTitles()
{
    for (CChildFrame* frame : m_frames)
    {
        frame->setWindowTitle(FrameTitle(frame) + QStringLiteral("[*]"));
        frame->setWindowModified(m_modified);
    }
    if (m_changed)
        m_changed();
}
