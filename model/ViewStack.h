#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CCmdUI;
class CView;
class CViewPoint;

// A view's camera history: the last few cameras, oldest first, and the one
// shown last. Stepping back and then pushing discards the cameras stepped over.
class CViewStack
{
public:
    // A capacity below 1 is taken as 1.
    CViewStack(CView* view, int capacity);
    ~CViewStack();
    CViewStack(const CViewStack&) = delete;
    CViewStack& operator=(const CViewStack&) = delete;

    // Drops every entry newer than the current one, then the oldest when the
    // history is full, and appends the viewpoint as the current entry.
    void Push(std::unique_ptr<CViewPoint> viewPoint);
    // Pushes the view's camera as it is now.
    void PushCurrent();
    // Steps to the older or newer entry and puts it into the view; false when
    // there is none.
    bool Previous();
    bool Next();
    bool CanGoPrevious() const;
    bool CanGoNext() const;
    void UpdatePreviousUI(CCmdUI* ui) const;
    void UpdateNextUI(CCmdUI* ui) const;
    // After the model has been repositioned by `matrix`.
    void TransformAll(const float matrix[16]);

    size_t GetCount() const { return m_entries.size(); }
    int GetCapacity() const { return m_capacity; }
    // The entry shown last; null before the first push.
    const CViewPoint* GetCurrent() const;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<std::unique_ptr<CViewPoint>> m_entries;
    size_t m_current = kNone;
    int m_capacity;
    CView* m_view;
};
