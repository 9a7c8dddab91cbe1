#pragma once

#include <QString>

#include <functional>
#include <vector>

class CChildFrame;

// The desktop's side of one open document: its name, path, modified state
// and the windows that show it. (The document's content, the model, comes in
// with the document class of the core.)
class CAppDocument
{
public:
    CAppDocument(QString title, QString path);

    const QString& Title() const { return m_title; }
    const QString& Path() const { return m_path; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    const std::vector<CChildFrame*>& Frames() const { return m_frames; }
    void AddFrame(CChildFrame* frame);
    void RemoveFrame(CChildFrame* frame);
    // "name", or "name:1", "name:2" ... while several windows show it.
    QString FrameTitle(const CChildFrame* frame) const;
    void UpdateFrameTitles();

    // Called when the title or the modified state changes.
    void SetChangedCallback(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    QString m_title;
    QString m_path;
    bool m_modified = false;
    std::vector<CChildFrame*> m_frames;
    std::function<void()> m_changed;
};
