#pragma once

#include "framework/Catalogue.h"
#include "framework/RenderState.h"
#include "model/Model.h"

#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// Paints the catalogue pane's thumbnails: one 96 x 96 picture per catalogue
// part, drawn offscreen in the active document's colours. The image list
// starts with a placeholder for every part; the idle step replaces two of
// them per pass, and the pane asks at once for the rows it shows. A colour
// change re-renders only the parts whose colours changed.
class CBitmapManager
{
public:
    static constexpr int kThumbnailSize = 96;
    static constexpr int kPerIdlePass = 2;
    static constexpr uint32_t kBackgroundColour = 0xEFEFEF;

    // One image per catalogue part, in catalogue-index order; the pane owns it.
    using CImageList = std::vector<QPixmap>;
    // The active document's model; null without an active view.
    using ActiveModel = std::function<CModel*()>;
    // Told of every catalogue index whose image was replaced.
    using RenderedListener = std::function<void(int catalogueIndex)>;

    explicit CBitmapManager(ActiveModel activeModel);
    ~CBitmapManager();
    CBitmapManager(const CBitmapManager&) = delete;
    CBitmapManager& operator=(const CBitmapManager&) = delete;

    // Fills the list with a placeholder per catalogue part and remembers it.
    void AttachImageList(CImageList* images);
    bool IsAttached() const { return m_imageList != nullptr; }
    void SetRenderedListener(RenderedListener listener) { m_renderedListener = std::move(listener); }

    // The colours are compared again at the next idle step.
    void InvalidateColours() { m_coloursChanged = true; }
    // One idle step: compares colours when they were invalidated, else
    // renders up to two parts not rendered yet. True when it rendered any.
    bool OnIdle();
    // Whether further idle steps have something to do.
    bool HasPendingWork() const;
    // Renders the listed parts not rendered yet, in the given order; true
    // when it rendered any. Indexes that are no catalogue part are passed over.
    bool RenderThumbnails(const std::vector<int>& indexes);
    // Draws one part in the manager's colours. False, with `out` untouched,
    // when the part has no class or no offscreen context can be made.
    bool RenderThumbnail(int index, QPixmap& out);
    // Takes a model's colours; the parts whose colours differ from those
    // last rendered (a component index counts for the part before it) are
    // rendered again.
    void UpdateColours(const CModel::CIndexTable& colours);

    // The image of a catalogue part in the image list; -1 for any other index.
    int GetImageIndex(int index) const;
    bool IsRendered(int index) const;
    // Thumbnails drawn since construction (a test hook).
    int GetRenderCount() const { return m_renderCount; }
    // True once setting up the offscreen surface failed: nothing is rendered then.
    bool HasFailed() const { return m_surfaceFailed; }
    static QPixmap Placeholder();

private:
    // The offscreen context and framebuffer, made once; false, after one
    // message, when that fails.
    bool SetUpSurface();
    void SetUpLights();
    void PlaceCamera(CPart& part);
    std::unique_ptr<CModel> MakeScratchModel() const;
    // Renders a part into its slot and marks it rendered, drawn or not.
    void RenderInto(int index);

    ActiveModel m_activeModel;
    RenderedListener m_renderedListener;
    CRenderState m_renderState;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_glContext;
    std::unique_ptr<QOpenGLFramebufferObject> m_frameBuffer;
    bool m_surfaceTried = false;
    bool m_surfaceFailed = false;
    CImageList* m_imageList = nullptr;
    CModel::CIndexTable m_colours{};
    bool m_coloursChanged = true;
    std::array<bool, kCatalogueSize> m_rendered{};
    std::array<int32_t, kCatalogueSize> m_imageIndex{};
    int m_renderCount = 0;
};
