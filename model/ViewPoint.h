#pragma once

#include "platform/Object.h"

#include <string>

class CView;

// A saved camera: the view's modelview and projection matrices under a name.
// Named viewpoints belong to the document; unnamed ones fill a view's camera
// history and are never stored.
class CViewPoint : public CObject
{
    TV_DECLARE_SERIAL(CViewPoint)

public:
    // Identity matrices and no name, for loading.
    CViewPoint();
    // The view's current camera under a name (empty for history entries).
    CViewPoint(std::u16string name, CView* view);

    void Serialize(CArchive& ar) override;

    void CopyFromView(CView* view);
    // Puts the camera into the view and drops the view's pending rotation and
    // translation, which would otherwise be added on top of it.
    void ApplyToView(CView* view) const;
    // modelview := modelview x matrix, so that the camera keeps looking at the
    // same parts after the model has been moved by `matrix`.
    void TransformBy(const float matrix[16]);

    const std::u16string& GetName() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }
    const float* GetModelView() const { return m_modelview; }
    const double* GetProjection() const { return m_projection; }

private:
    std::u16string m_name;
    float m_modelview[16];
    double m_projection[16];
};
