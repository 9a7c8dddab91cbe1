#pragma once

#include "app/PartThumbnails.h"
#include "framework/Catalogue.h"

#include <QWidget>

class QAbstractItemView;
class QModelIndex;
class QTimer;

#include <array>
#include <functional>
#include <vector>

class QAbstractItemView;
class QItemSelection;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class QTreeView;
class CGLView;
class CModel;
class CView;

// The Parts pane: every catalogue part the active model's part set offers,
// filtered by a search text, as a list, a two-column table or thumbnails;
// the saved part sets; and the name of the part last chosen. The chosen row
// is the kind that Add Part adds and that the next hole click inserts.
class CResizableDlgBar : public QWidget
{
    Q_OBJECT
public:
    // The list's view types as the profile keeps them.
    enum EViewType
    {
        viewThumbnails = 0,
        viewDetails = 1,
        viewList = 3,
    };
    using ActiveView = std::function<CGLView*()>;

    CResizableDlgBar(ActiveView activeView, QWidget* parent = nullptr);
    // Writes the view type to the profile.
    ~CResizableDlgBar() override;

    // The catalogue index of the chosen row; -1 without an active view or
    // without a chosen row.
    int GetChosenPartKind() const;
    // Adds a part of the chosen kind to the active view's selection; 0 when
    // there is no view or no chosen row, else the model's answer.
    int AddChosenPart();
    // Chooses the catalogue index and shows its row; a filter that hides it
    // is cleared first. Nothing is chosen when the part set does not offer it.
    void ShowInList(int index);
    // The idle refresh: enabling, and the refill while g_partsBarDirty is raised.
    void UpdatePane();
    // In the thumbnail view, renders the rows on screen that still show a placeholder.
    void RenderVisibleThumbnails(CBitmapManager& thumbnails);
    // Focuses the list; chooses row 0 when nothing is chosen.
    void FocusList();
    // The manager is attached to the image list at the first refill with an
    // active view; not owned.
    void SetThumbnailManager(CBitmapManager* thumbnails);

    // ---- what tests and the frame look at ----
    int RowCount() const;
    // The catalogue index of a row; -1 outside the list.
    int IndexOfRow(int row) const;
    int RowOfIndex(int index) const;
    int ViewType() const { return m_viewType; }
    QLineEdit* FilterBox() const { return m_filterBox; }
    QComboBox* SetCombo() const { return m_setCombo; }
    QLabel* CountLabel() const { return m_countLabel; }
    QLineEdit* NameBox() const { return m_nameBox; }
    QAbstractItemView* CurrentListView() const;
    QToolButton* ModeButton(EViewType type) const;
    const CBitmapManager::CImageList& ImageList() const { return m_imageList; }

    void OnList();
    void OnDetails();
    void OnThumbnails();
    void OnClearFilter();

    // A row under a mouse that rests on it this long becomes the chosen one.
    static constexpr int kHoverMilliseconds = 5000;
    void SetHoverTime(int milliseconds);

signals:
    // Something the idle refresh has to show changed.
    void RefreshNeeded();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CListModel;

    void InitList();
    CView* FindView() const;
    CModel* FindModel() const;
    void FillList(CModel& model);
    void FillSetCombo(CModel& model);
    void ApplyColumnSizing();
    void OnFilterChanged(const QString& text);
    void OnSetChanged(int entry);
    void OnChosenChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SelectRow(int row);
    void OnThumbnailRendered(int index);
    void OnRowEntered(QAbstractItemView* view, const QModelIndex& item);
    void OnHoverRested();

    ActiveView m_activeView;
    CBitmapManager* m_thumbnails = nullptr;
    bool m_thumbnailListPending = true;
    CBitmapManager::CImageList m_imageList;
    std::array<int32_t, kCatalogueSize> m_rowOfIndex{};
    QString m_filter;
    int m_viewType = viewThumbnails;

    CListModel* m_listModel = nullptr;
    QListView* m_listView = nullptr;
    QTreeView* m_detailsView = nullptr;
    QButtonGroup* m_modeButtons = nullptr;
    QToolButton* m_listButton = nullptr;
    QToolButton* m_detailsButton = nullptr;
    QToolButton* m_thumbnailsButton = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_filterLabel = nullptr;
    QLineEdit* m_filterBox = nullptr;
    QToolButton* m_clearButton = nullptr;
    QComboBox* m_setCombo = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QTimer* m_hoverTimer = nullptr;
    QAbstractItemView* m_hoverView = nullptr;
    int m_hoverRow = -1;
};
