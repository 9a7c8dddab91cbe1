#pragma once

#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/CataloguePane.h"
#include "app/MainFrame.h"
#include "app/TolvaneView.h"
#include "framework/Triplet.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

// The main window with a new document, as a user starts the program, and the
// ways the desktop tests drive it as a user would: the Parts pane, model
// points on screen, pixels of a colour the view's hit test reads back alike.
class CMainWindowSession
{
public:
    // False when the window or its first view did not come up. With activate
    // the window also takes the keyboard focus that shortcuts need.
    bool Open(bool activate = true)
    {
        m_services.Install();
        m_frame = std::make_unique<CMainFrame>();
        if (!m_frame->Create([] { return 24; }))
            return false;
        m_frame->resize(1000, 760);
        m_frame->show();
        if (!QTest::qWaitForWindowExposed(m_frame.get()))
            return false;
        if (activate)
        {
            m_frame->activateWindow();
            if (!QTest::qWaitForWindowActive(m_frame.get()))
                return false;
        }
        if (!m_frame->NewDocument() || !QTest::qWaitFor([this] { return View() != nullptr; }) ||
            !QTest::qWaitForWindowExposed(View()))
            return false;
        Idle();
        return true;
    }
    void Close()
    {
        m_frame.reset();
        m_services.Remove();
    }

    SMemoryServices& Services() { return *m_services; }
    CMainFrame* Frame() const { return m_frame.get(); }
    CTolvaneView* View() const { return dynamic_cast<CTolvaneView*>(m_frame->FindActiveView()); }
    CModel* Model() const { return m_frame->ActiveDocument()->Model(); }

    // What the program does between events: the idle update of every bar.
    void Idle()
    {
        QCoreApplication::processEvents();
        m_frame->OnIdleUpdate();
        QCoreApplication::processEvents();
    }

    // Clicks the part's row in the pane's list; null unless that chose it
    // (and, with needFocus, gave the list the focus).
    QAbstractItemView* ChooseInPane(int index, bool needFocus = true)
    {
        CResizableDlgBar* pane = m_frame->PartsPane();
        if (m_frame->PartsBar()->isHidden())
            m_frame->PartsBar()->show();
        Idle();
        QAbstractItemView* list = pane->CurrentListView();
        const int row = pane->RowOfIndex(index);
        if (!list || row < 0)
            return nullptr;
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        QCoreApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
        Idle();
        if (m_frame->GetChosenPartKind() != index || (needFocus && QApplication::focusWidget() != list))
            return nullptr;
        return list;
    }

    // Where a model point shows, in the view's logical pixels.
    std::optional<QPoint> At(const CTriplet& point) const
    {
        double x = 0, y = 0;
        if (!View()->ProjectToWindow(point, x, y))
            return std::nullopt;
        const double ratio = View()->devicePixelRatioF();
        return QPoint(int(std::floor((x + 0.5) / ratio)), int(std::floor((y + 0.5) / ratio)));
    }

    // A pixel of the colour (0x00BBGGRR) in the view's current frame, with
    // its neighbours of the same colour, away from the edges the rasteriser
    // may blend, and one that the view reads back the same when it
    // hit-tests; in the view's logical pixels.
    std::optional<QPoint> FindColour(uint32_t colour)
    {
        CTolvaneView* view = View();
        const QImage image = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const double ratio = view->devicePixelRatioF();
        const QRgb wanted = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        auto is = [&](int x, int y)
        {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   (image.pixel(x, y) & 0xFFFFFFu) == (wanted & 0xFFFFFFu);
        };
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (is(x, y) && is(x - 1, y) && is(x + 1, y) && is(x, y - 1) && is(x, y + 1))
                {
                    if (view->ReadPixelColour(x, y) != colour)
                        continue;
                    const QPoint logical(int(std::floor((x + 0.5) / ratio)),
                                         int(std::floor((y + 0.5) / ratio)));
                    if (QPoint(int(logical.x() * ratio), int(logical.y() * ratio)) != QPoint(x, y))
                        continue;
                    return logical;
                }
        return std::nullopt;
    }

private:
    CTestServices m_services;
    std::unique_ptr<CMainFrame> m_frame;
};
