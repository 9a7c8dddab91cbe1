#pragma once

#include "platform/PointerSet.h"

#include <cstdint>

class CBlock;
class CPart;
class CView;

// The drawing and selection state of one view: which parts are selected,
// hidden or transparent there, which blocks it hides, its camera, lights and
// view flags. Selection is per view: every view keeps its own.
class CRenderState
{
public:
    // View flags.
    static constexpr uint32_t kRenderModeMask = 0x7; // 0 flat colour, 1 white, 2 real, 4 semi-real
    static constexpr uint32_t kFastDrawing = 0x8;
    static constexpr uint32_t kEditModeMask = 0x3F0;
    static constexpr uint32_t kClipOnly = 0x400;
    static constexpr uint32_t kZoomMode = 0x4000;
    static constexpr uint32_t kCentreMode = 0x8000;
    static constexpr uint32_t kRotateSceneMode = 0x10000;
    static constexpr uint32_t kPicking = 0x20000;
    static constexpr uint32_t kCopyBendingTarget = 0x40000;
    static constexpr uint32_t kUnitDialogOpen = 0x80000;
    static constexpr uint32_t kPrinting = 0x100000;
    static constexpr uint32_t kPrintPreview = 0x200000;
    static constexpr uint32_t kThreadingScrew = 0x400000;
    static constexpr uint32_t kOutlineTransparent = 0x800000;

    static constexpr uint32_t kModeFlat = 0;
    static constexpr uint32_t kModeWhite = 1;
    static constexpr uint32_t kModeReal = 2;
    static constexpr uint32_t kModeSemiReal = 4;

    using CPartSet = CAddressSet<CPart>;
    using CBlockSet = CAddressSet<CBlock>;

    CRenderState();

    // Answers whether lighting was on, then switches it. Needs a current context.
    int SetLighting(int on);

    int IsPartSelected(const CPart* part) const { return m_selected.count(part) ? 1 : 0; }
    // 1 selects, 0 unselects, -1 toggles; other values toggle too.
    void SetPartSelected(const CPart* part, int mode);
    int IsPartHidden(const CPart* part) const { return m_hidden.count(part) ? 1 : 0; }
    void SetHiddenPart(const CPart* part, int hidden);
    // With onlyUnselected, a selected part does not count as transparent.
    int IsPartTransparent(const CPart* part, int onlyUnselected) const;
    // 1 marks, 0 unmarks, -1 toggles.
    void SetPartTransparent(const CPart* part, int mode);
    int IsBlockVisible(const CBlock* block) const { return m_hiddenBlocks.count(block) ? 0 : 1; }
    void ShowBlock(const CBlock* block, int show);
    // Handles are hidden while the view holds the mouse, when asked to.
    int AreHandlesVisible(CView* view) const;
    int GetShowEngagements() const { return m_showEngagements; }

    uint32_t GetRenderMode() const { return m_viewFlags & kRenderModeMask; }
    // Forgets a part or block that is going away.
    void Forget(const CPart* part);
    void Forget(const CBlock* block);

    CPartSet m_selected;
    CPartSet m_hidden;
    CPartSet m_transparent;
    CBlockSet m_hiddenBlocks;
    float m_modelView[16];
    double m_projection[16];
    float m_pendingRotX = 0;
    float m_pendingRotY = 0;
    float m_pendingRotZ = 0;
    float m_pendingMoveZ = 80;
    float m_pendingMoveX = 0;
    float m_pendingMoveY = 0;
    // Pairs indexed by bit 1 of the render mode: 1 in the real mode, 0 in the
    // semi-real mode.
    float m_modelAmbient[2] = {0.2f, 0.1f};
    float m_lightAmbient[2] = {0.3f, 0.0f};
    float m_lightDiffuse[2] = {0.7f, 1.0f};
    float m_lightSpecular[2] = {0.15f, 0.9f};
    float m_lightX[2] = {1000, 1000};
    float m_lightY[2] = {1000, 1000};
    float m_lightZ[2] = {1000, 1000};
    float m_spotCutoff = 180;
    int32_t m_spotExponent = 0;
    int32_t m_showBackground = 0;
    int32_t m_backgroundColour = 0xFFFFD9;
    int32_t m_fastDrawing = 0;
    int32_t m_autoHideArrows = 0;
    uint32_t m_viewFlags = kModeSemiReal;
    int32_t m_showEngagements = 1;
    // 0 none, 1 handles shown, 2 to 4 moving along x, y, z, 5 to 7 turning
    // about x, y, z; negative while a press missed every handle.
    int32_t m_handleMode = 0;
};
