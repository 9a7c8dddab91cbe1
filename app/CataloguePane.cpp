/*
 * Lists the catalogue parts that the active view's model offers, and adds the chosen one to that
 * model. Two views, a list and a tree, share one table model and one selection, so changing the
 * mode keeps the choice. A new filter or set does not refill the list itself: it raises
 * g_partsBarDirty and emits RefreshNeeded, and UpdatePane does the refill once the pane is visible
 * and has a model. Rows and catalogue indexes differ whenever parts are left out; m_rowOfIndex
 * leads from index to row and the table model leads back.
 */
#include "app/CataloguePane.h"

#include "app/AppResources.h"
#include "app/GLView.h"
#include "framework/View.h"
#include "model/Model.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr int kGridSpacing = 116;
constexpr int kCompleteSetString = 161;
constexpr int kMinimumSize = 150;

// Kinds used in this pane: 1 for the first column, 2 for the second column and the name box, 0 for
// the filter to search, and 5 as the key of a part's quantity in a set.
QString CatalogueText(int index, int kind)
{
    return QString::fromStdU16String(GetCatalogueText(index, kind));
}

// The mode buttons' small pictures: rows, rows with a second column, tiles.
QIcon ModeIcon(CResizableDlgBar::EViewType type)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor ink(0x40, 0x40, 0x40);
    switch (type)
    {
    case CResizableDlgBar::viewList:
        // Bars start at y = 3, 7 and 11, each 2 pixels high.
        for (int y = 3; y < 14; y += 4)
            painter.fillRect(2, y, 12, 2, ink);
        break;
    case CResizableDlgBar::viewDetails:
        for (int y = 3; y < 14; y += 4)
        {
            painter.fillRect(1, y, 4, 2, ink);
            painter.fillRect(7, y, 8, 2, ink);
        }
        break;
    case CResizableDlgBar::viewThumbnails:
        // Four 5-pixel tiles starting at 2 and 9, which leaves a 2-pixel gap between them.
        for (int x : {2, 9})
            for (int y : {2, 9})
                painter.fillRect(x, y, 5, 5, ink);
        break;
    }
    return QIcon(pixmap);
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The listed rows: displayed number and name of each catalogue part listed,
// its thumbnail in the icon view, and its catalogue index.
class CResizableDlgBar::CListModel : public QAbstractTableModel
{
public:
    struct SRow
    {
        int index;
        // Position in the image list, counted over the whole catalogue and not over the rows
        // listed.
        int image;
    };

    explicit CListModel(const CBitmapManager::CImageList& images, QObject* parent)
        : QAbstractTableModel(parent), m_images(images)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Rows have no children; without this test the tree would find the whole table again below
        // each row.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& item, int role) const override
    {
        if (!item.isValid() || item.row() >= int(m_rows.size()))
            return {};
        const SRow& row = m_rows[size_t(item.row())];
        switch (role)
        {
        case Qt::DisplayRole:
            return CatalogueText(row.index, item.column() == 0 ? 1 : 2);
        case Qt::DecorationRole:
            if (!m_showImages || item.column() != 0)
                return {};
            // Until the image list is attached, or where it is too short, the placeholder stands
            // in.
            if (row.image >= 0 && size_t(row.image) < m_images.size())
                return m_images[size_t(row.image)];
            return CBitmapManager::Placeholder();
        case Qt::ToolTipRole:
            // Escaped because the tip is rich text and a "<" in a name would be read as markup.
            // Both texts are filled in by one call, so a "%2" inside the first is not replaced.
            return QStringLiteral("<b>%1</b><br>%2")
                .arg(CatalogueText(row.index, 1).toHtmlEscaped(),
                     CatalogueText(row.index, 2).toHtmlEscaped());
        case Qt::UserRole:
            return row.index;
        default:
            return {};
        }
    }

    // The reset drops the selection without a selectionChanged signal, so the caller has to
    // restore the choice and the name box.
    void SetRows(std::vector<SRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void SetShowImages(bool show)
    {
        if (show == m_showImages)
            return;
        m_showImages = show;
        // An empty table has no valid first and last cell to report as changed.
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), {Qt::DecorationRole});
    }
    void ImageChanged(int row)
    {
        // A row of -1, for a part that is not listed, is ignored.
        if (row >= 0 && row < int(m_rows.size()))
            emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
    }
    int IndexOfRow(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].index : -1;
    }

private:
    // Refers to the pane's own list, so images attached later are found without handing the list
    // over again.
    const CBitmapManager::CImageList& m_images;
    std::vector<SRow> m_rows;
    bool m_showImages = false;
};

// The active view is asked for through the callback each time and never stored, so the pane
// follows the user from one view to another.
CResizableDlgBar::CResizableDlgBar(ActiveView activeView, QWidget* parent)
    : QWidget(parent), m_activeView(std::move(activeView))
{
    setObjectName(QStringLiteral("partsPane"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinimumSize, kMinimumSize);
    // -1 means that the part has no row.
    m_rowOfIndex.fill(-1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* modes = new QHBoxLayout;
    m_modeButtons = new QButtonGroup(this);
    const auto modeButton = [&](QToolButton*& button, const char* text, EViewType type, const char* name)
    {
        button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(text));
        button->setToolTip(button->text());
        button->setIcon(ModeIcon(type));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The button group is exclusive, so checking one mode unchecks the other.
        m_modeButtons->addButton(button, type);
        modes->addWidget(button);
    };
    modeButton(m_listButton, "List", viewList, "listButton");
    modeButton(m_detailsButton, "Details", viewDetails, "detailsButton");
    modeButton(m_thumbnailsButton, "Thumbnails", viewThumbnails, "thumbnailsButton");
    connect(m_listButton, &QToolButton::clicked, this, &CResizableDlgBar::OnList);
    connect(m_detailsButton, &QToolButton::clicked, this, &CResizableDlgBar::OnDetails);
    connect(m_thumbnailsButton, &QToolButton::clicked, this, &CResizableDlgBar::OnThumbnails);
    modes->addStretch(1);
    m_countLabel = new QLabel(QStringLiteral("0"), this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modes->addWidget(m_countLabel);
    layout->addLayout(modes);

    auto* filter = new QHBoxLayout;
    m_filterLabel = new QLabel(QStringLiteral("Filter"), this);
    m_filterBox = new QLineEdit(this);
    m_filterBox->setObjectName(QStringLiteral("filterBox"));
    m_filterLabel->setBuddy(m_filterBox);
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(QStringLiteral("clearFilterButton"));
    m_clearButton->setText(QStringLiteral("x"));
    filter->addWidget(m_filterLabel);
    filter->addWidget(m_filterBox, 1);
    filter->addWidget(m_clearButton);
    layout->addLayout(filter);
    m_filterBox->installEventFilter(this);
    connect(m_filterBox, &QLineEdit::textChanged, this, &CResizableDlgBar::OnFilterChanged);
    connect(m_clearButton, &QToolButton::clicked, this, &CResizableDlgBar::OnClearFilter);

    m_listModel = new CListModel(m_imageList, this);
    auto* stack = new QStackedWidget(this);
    m_listView = new QListView(stack);
    m_listView->setObjectName(QStringLiteral("catalogueList"));
    m_detailsView = new QTreeView(stack);
    m_detailsView->setObjectName(QStringLiteral("catalogueDetails"));
    // Both views get the model before they share a selection, since setModel gives a view a new
    // selection model and would end the sharing.
    m_listView->setModel(m_listModel);
    m_listView->setModelColumn(0);
    m_detailsView->setModel(m_listModel);
    // One choice whichever way the rows are shown.
    m_detailsView->setSelectionModel(m_listView->selectionModel());
    m_detailsView->setRootIsDecorated(false);
    m_detailsView->setItemsExpandable(false);
    m_detailsView->setUniformRowHeights(true);
    m_detailsView->header()->hide();
    m_detailsView->header()->setStretchLastSection(true);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_listView), static_cast<QAbstractItemView*>(m_detailsView)})
    {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { AddChosenPart(); });
        // Without tracking, the entered signal comes only while a mouse button is held down, and
        // choosing by hovering would not work.
        view->setMouseTracking(true);
        connect(view, &QAbstractItemView::entered, this,
                [this, view](const QModelIndex& item) { OnRowEntered(view, item); });
        stack->addWidget(view);
    }
    m_hoverTimer = new QTimer(this);
    m_hoverTimer->setSingleShot(true);
    m_hoverTimer->setInterval(kHoverMilliseconds);
    connect(m_hoverTimer, &QTimer::timeout, this, &CResizableDlgBar::OnHoverRested);
    // One connection serves both views. It must follow setModel, which replaces the selection
    // model.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CResizableDlgBar::OnChosenChanged);
    layout->addWidget(stack, 1);

    m_setCombo = new QComboBox(this);
    m_setCombo->setObjectName(QStringLiteral("setCombo"));
    // The activated signal comes only from the user's choice, so FillSetCombo can change the
    // current entry without loading a set.
    connect(m_setCombo, &QComboBox::activated, this, &CResizableDlgBar::OnSetChanged);
    layout->addWidget(m_setCombo);

    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_nameBox->setReadOnly(true);
    // Tab skips this read-only box, but a click still allows its text to be selected and copied.
    m_nameBox->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(m_nameBox);

    // Comes last because it works on the buttons, views and table model made above.
    InitList();
}

CResizableDlgBar::~CResizableDlgBar()
{
    // The mode is saved only while the profile service still exists.
    if (Services().profile)
        CProfileTable::SetInt(EProfileValue::catalogueView, m_viewType);
}

void CResizableDlgBar::InitList()
{
    m_listView->setUniformItemSizes(true);
    m_listView->setMouseTracking(true);
    // Checking a button in code emits no clicked signal, so each case also calls the mode's
    // handler.
    switch (CProfileTable::GetInt(EProfileValue::catalogueView))
    {
    case viewThumbnails:
        m_thumbnailsButton->setChecked(true);
        OnThumbnails();
        break;
    case viewDetails:
        m_detailsButton->setChecked(true);
        OnDetails();
        break;
    case viewList:
        m_listButton->setChecked(true);
        OnList();
        break;
    default:
        // An unknown type: a plain icon view, no mode chosen.
        m_listView->setViewMode(QListView::IconMode);
        m_listView->setIconSize(QSize(CBitmapManager::kThumbnailSize, CBitmapManager::kThumbnailSize));
        m_listView->setMovement(QListView::Static);
        m_listView->setResizeMode(QListView::Adjust);
        m_listModel->SetShowImages(true);
        // The pane now counts as being in thumbnail mode, and that is what the destructor saves
        // unless the user picks another.
        m_viewType = viewThumbnails;
        break;
    }
}

// The listener captures this pane, so the manager must not call it once the pane is gone.
void CResizableDlgBar::SetThumbnailManager(CBitmapManager* thumbnails)
{
    m_thumbnails = thumbnails;
    if (m_thumbnails)
        m_thumbnails->SetRenderedListener([this](int index) { OnThumbnailRendered(index); });
}

// ---- modes ----

void CResizableDlgBar::OnThumbnails()
{
    m_viewType = viewThumbnails;
    // The cast holds because both views are pages placed directly in the stacked widget.
    auto* stack = static_cast<QStackedWidget*>(m_listView->parentWidget());
    stack->setCurrentWidget(m_listView);
    m_listView->setViewMode(QListView::IconMode);
    m_listView->setIconSize(QSize(CBitmapManager::kThumbnailSize, CBitmapManager::kThumbnailSize));
    m_listView->setGridSize(QSize(kGridSpacing, kGridSpacing));
    // Static movement stops the user from dragging tiles about; adjusting lays them out again when
    // the pane changes width.
    m_listView->setMovement(QListView::Static);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setWrapping(true);
    m_listModel->SetShowImages(true);
    // The refresh gives the thumbnails now in sight a chance to be rendered.
    emit RefreshNeeded();
}

void CResizableDlgBar::OnDetails()
{
    // Set before ApplyColumnSizing, which does nothing in the other modes.
    m_viewType = viewDetails;
    auto* stack = static_cast<QStackedWidget*>(m_detailsView->parentWidget());
    stack->setCurrentWidget(m_detailsView);
    m_listModel->SetShowImages(false);
    ApplyColumnSizing();
}

void CResizableDlgBar::OnList()
{
    m_viewType = viewList;
    auto* stack = static_cast<QStackedWidget*>(m_listView->parentWidget());
    stack->setCurrentWidget(m_listView);
    m_listView->setViewMode(QListView::ListMode);
    // An empty size turns the grid off; otherwise the rows would keep the 116-pixel cells of the
    // thumbnail mode.
    m_listView->setGridSize(QSize());
    m_listView->setIconSize(QSize(16, 16));
    m_listView->setWrapping(false);
    m_listView->setFlow(QListView::TopToBottom);
    m_listModel->SetShowImages(false);
}

void CResizableDlgBar::ApplyColumnSizing()
{
    // The first column fits its contents and the last one stretches over the rest.
    if (m_viewType == viewDetails)
        m_detailsView->resizeColumnToContents(0);
}

// The list view serves both the list and the thumbnail mode; the tree is used for details alone.
QAbstractItemView* CResizableDlgBar::CurrentListView() const
{
    return m_viewType == viewDetails ? static_cast<QAbstractItemView*>(m_detailsView)
                                     : static_cast<QAbstractItemView*>(m_listView);
}

QToolButton* CResizableDlgBar::ModeButton(EViewType type) const
{
    switch (type)
    {
    case viewList:
        return m_listButton;
    case viewDetails:
        return m_detailsButton;
    case viewThumbnails:
        return m_thumbnailsButton;
    }
    return nullptr;
}

// ---- the active view ----

CView* CResizableDlgBar::FindView() const
{
    CGLView* view = m_activeView ? m_activeView() : nullptr;
    // The result is null when there is no active view, and also when the active one is not a
    // CView.
    return dynamic_cast<CView*>(view);
}

CModel* CResizableDlgBar::FindModel() const
{
    CView* view = FindView();
    return view ? view->GetModel() : nullptr;
}

// ---- rows ----

int CResizableDlgBar::RowCount() const
{
    return m_listModel->rowCount();
}

int CResizableDlgBar::IndexOfRow(int row) const
{
    return m_listModel->IndexOfRow(row);
}

int CResizableDlgBar::RowOfIndex(int index) const
{
    return index >= 0 && index < kCatalogueSize ? m_rowOfIndex[size_t(index)] : -1;
}

// Returns the catalogue index, not the row, or -1 when there is no view or nothing is chosen.
int CResizableDlgBar::GetChosenPartKind() const
{
    if (!FindView())
        return -1;
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? -1 : IndexOfRow(rows.front().row());
}

// Returns how many parts were added, 1 or 0. A refresh is asked for even when the model refuses
// the part.
int CResizableDlgBar::AddChosenPart()
{
    CView* view = FindView();
    CModel* model = view ? view->GetModel() : nullptr;
    const int kind = GetChosenPartKind();
    if (!model || kind < 0)
        return 0;
    const bool added = model->AddPart(view, kind);
    emit RefreshNeeded();
    return added ? 1 : 0;
}

void CResizableDlgBar::SelectRow(int row)
{
    // A row out of range gives an invalid index, so such a call changes nothing.
    const QModelIndex item = m_listModel->index(row, 0);
    if (!item.isValid())
        return;
    // Makes the row current as well as selected, so the arrow keys go on from it.
    m_listView->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    CurrentListView()->scrollTo(item);
}

void CResizableDlgBar::SetHoverTime(int milliseconds)
{
    m_hoverTimer->setInterval(milliseconds);
}

void CResizableDlgBar::OnRowEntered(QAbstractItemView* view, const QModelIndex& item)
{
    m_hoverView = view;
    m_hoverRow = item.row();
    // Entering another row starts the time anew, so moving quickly across the list chooses
    // nothing.
    m_hoverTimer->start();
}

void CResizableDlgBar::OnHoverRested()
{
    // Only while the mouse is still on that row of the list shown.
    QAbstractItemView* view = m_hoverView;
    // The list may have been switched, disabled or destroyed while the timer ran.
    if (!view || view != CurrentListView() || !view->isEnabled())
        return;
    // A timer event has no mouse position, so the cursor is asked. Rows are compared, not cells,
    // since in the details either column counts.
    const QModelIndex under = view->indexAt(view->viewport()->mapFromGlobal(QCursor::pos()));
    if (under.isValid() && under.row() == m_hoverRow)
        SelectRow(m_hoverRow);
}

void CResizableDlgBar::ShowInList(int index)
{
    if (index < 0 || index >= kCatalogueSize)
        return;
    // The part has no row, so the filter may be hiding it: the filter is cleared and the list
    // refilled at once, because the row is needed now and not at the next refresh. UpdatePane does
    // nothing while the pane is hidden or has no model; the part then still has no row and the
    // choice is cleared.
    if (m_rowOfIndex[size_t(index)] < 0)
    {
        OnClearFilter();
        m_filter = m_filterBox->text();
        g_partsBarDirty = true;
        UpdatePane();
        // Not offered by the model's part set: nothing is chosen, rather
        // than the part chosen before.
        if (m_rowOfIndex[size_t(index)] < 0)
        {
            m_listView->selectionModel()->clearSelection();
            // Must follow clearSelection, whose signal makes OnChosenChanged write the name of the
            // deselected part into the box.
            m_nameBox->clear();
            return;
        }
    }
    SelectRow(m_rowOfIndex[size_t(index)]);
}

void CResizableDlgBar::FocusList()
{
    QAbstractItemView* view = CurrentListView();
    view->setFocus(Qt::OtherFocusReason);
    // With nothing chosen the first row is taken, so Enter and the arrow keys have a part to work
    // on.
    if (m_listView->selectionModel()->selectedRows().isEmpty() && RowCount() > 0)
        SelectRow(0);
}

void CResizableDlgBar::OnChosenChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!FindView())
        return;
    // When nothing new is selected the deselected part is used, so the box goes on naming the last
    // choice.
    const QModelIndexList rows = selected.isEmpty() ? deselected.indexes() : selected.indexes();
    if (!rows.isEmpty())
        m_nameBox->setText(CatalogueText(IndexOfRow(rows.front().row()), 2));
}

// ---- refresh ----

void CResizableDlgBar::UpdatePane()
{
    // The flag stays raised while the pane is hidden, so the refresh asked for by showEvent
    // catches up.
    if (!isVisible())
        return;
    CView* view = FindView();
    CModel* model = view ? view->GetModel() : nullptr;
    // Done before the flag is tested, because the active view can change without the list being
    // out of date.
    m_listView->setEnabled(model != nullptr);
    m_detailsView->setEnabled(model != nullptr);
    // Without a model the old rows stay, disabled, and the raised flag brings the refill once
    // there is a model.
    if (!g_partsBarDirty || !model)
        return;
    // The images must exist before a row refers to one.
    if (m_thumbnailListPending && m_thumbnails)
    {
        m_thumbnails->AttachImageList(&m_imageList);
        m_thumbnailListPending = false;
    }
    FillList(*model);
    g_partsBarDirty = false;
    FillSetCombo(*model);
    m_countLabel->setText(QString::number(RowCount()));
    ApplyColumnSizing();
}

void CResizableDlgBar::FillList(CModel& model)
{
    // A refill (after an undo, another document's tab) keeps the part the
    // user chose while the new list still offers it.
    const QModelIndexList chosenRows = m_listView->selectionModel()->selectedRows(0);
    // Remembered as a catalogue index before SetRows, which drops the selection and may give the
    // part another row.
    const int chosen = chosenRows.isEmpty() ? -1 : IndexOfRow(chosenRows.front().row());
    std::vector<CListModel::SRow> rows;
    m_rowOfIndex.fill(-1);
    const QString filter = m_filter.toLower();
    int image = 0;
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        if (!CModel::IsCataloguePart(i))
            continue;
        // Counted before the tests below, so a part keeps its picture whatever is left out. If
        // indexes 0 and 2 are catalogue parts and 1 is not, they have pictures 0 and 1; with part
        // 0 filtered out, part 2 moves to row 0 but still uses picture 1.
        const int picture = image++;
        if (!model.IsPartAvailable(i))
            continue;
        // Number and name together, so a filter that is part of a number
        // also finds the names that hold it.
        if (!filter.isEmpty() && !CatalogueText(i, 0).toLower().contains(filter))
            continue;
        // The size before the push is the row this part is about to get.
        m_rowOfIndex[size_t(i)] = int32_t(rows.size());
        rows.push_back({i, picture});
    }
    m_listModel->SetRows(std::move(rows));
    if (chosen < 0)
        return;
    // Selecting again after the reset also writes the name box anew.
    if (m_rowOfIndex[size_t(chosen)] >= 0)
        SelectRow(m_rowOfIndex[size_t(chosen)]);
    else
        m_nameBox->clear(); // no longer on offer: the box must not name it
}

void CResizableDlgBar::FillSetCombo(CModel& model)
{
    struct SEntry
    {
        QString name;
        int32_t set;
    };
    std::vector<SEntry> entries;
    // The number -1 stands for the complete set, next to the numbers of the stored sets.
    entries.push_back({LoadQString(kCompleteSetString), -1});
    const std::vector<int32_t> sets = CProfileTable::ListSets();
    for (int32_t n : sets)
        entries.push_back({QString::fromStdU16String(CProfileTable::GetSetName(n)), n});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SEntry& a, const SEntry& b)
                     { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });

    m_setCombo->clear();
    for (const SEntry& entry : entries)
        m_setCombo->addItem(entry.name, entry.set);
    // Stays blank when the model's quantities match none of the sets.
    m_setCombo->setCurrentIndex(-1);
    if (model.GetAllParts())
    {
        m_setCombo->setCurrentIndex(0);
        return;
    }
    const CModel::CIndexTable& quantities = model.GetSetQuantities();
    // A set matches when each catalogue part has the same quantity in it as in the model. If the
    // model has 2 of a part, a set with 1 of it is dropped at that part and the next set is tried.
    // Of several equal sets, the first in the profile's order is shown.
    for (int32_t n : sets)
    {
        bool equal = true;
        for (int i = 0; i < kCatalogueSize && equal; ++i)
            if (CModel::IsCataloguePart(i))
                equal = quantities[size_t(i)] == CProfileTable::GetSetInt(n, GetCatalogueText(i, 5));
        if (equal)
        {
            // Looked up by set number, because sorting by name has changed the order of the
            // entries.
            m_setCombo->setCurrentIndex(m_setCombo->findData(n));
            return;
        }
    }
}

void CResizableDlgBar::RenderVisibleThumbnails(CBitmapManager& thumbnails)
{
    // Thumbnails are drawn in icon mode only, and not while another page covers the list or no
    // model is there.
    if (!m_listView->isEnabled() || !m_listView->isVisible() || m_listView->viewMode() != QListView::IconMode)
        return;
    const QRect area = m_listView->viewport()->rect();
    std::vector<int> indexes;
    // The rows in sight follow one another, so the search ends at the first hidden row after them:
    // with rows 40 to 55 in sight it stops at 56.
    for (int row = 0, rows = RowCount(); row < rows; ++row)
    {
        if (m_listView->visualRect(m_listModel->index(row, 0)).intersects(area))
            indexes.push_back(IndexOfRow(row));
        else if (!indexes.empty())
            break;
    }
    // Repaints only when the manager reports that it rendered something.
    if (!indexes.empty() && thumbnails.RenderThumbnails(indexes))
        m_listView->viewport()->update();
}

void CResizableDlgBar::OnThumbnailRendered(int index)
{
    // A part that is filtered out has row -1, which ImageChanged ignores.
    m_listModel->ImageChanged(RowOfIndex(index));
}

// ---- input ----

void CResizableDlgBar::OnFilterChanged(const QString& text)
{
    m_filter = text;
    // Raised before the signal, since a directly connected receiver may call UpdatePane at once.
    g_partsBarDirty = true;
    emit RefreshNeeded();
}

void CResizableDlgBar::OnClearFilter()
{
    // Clearing the box runs OnFilterChanged, which updates m_filter and asks for the refill.
    if (!m_filterBox->text().isEmpty())
        m_filterBox->clear();
    m_filterBox->setFocus(Qt::OtherFocusReason);
}

void CResizableDlgBar::OnSetChanged(int entry)
{
    CModel* model = FindModel();
    if (!model || entry < 0)
        return;
    // The entry's data is the set number, with -1 for the complete set.
    model->LoadSet(m_setCombo->itemData(entry).toInt());
    g_partsBarDirty = true;
    FocusList();
    emit RefreshNeeded();
}

void CResizableDlgBar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The pane has no keys of its own, so focus given to it moves on to the list.
    FocusList();
}

void CResizableDlgBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit RefreshNeeded();
}

bool CResizableDlgBar::eventFilter(QObject* watched, QEvent* event)
{
    const bool isList = watched == m_listView || watched == m_detailsView;
    if (watched == m_filterBox && event->type() == QEvent::ShortcutOverride)
    {
        // While a filter is typed, letters, Space and Enter are text, not
        // the main window's shortcuts; Ctrl and Alt keys still reach the menus.
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the mask, so capital letters count as text too. Accepting the override
        // makes Qt deliver the key to the box as an ordinary key press.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        {
            event->accept();
            return true;
        }
    }
    else if (isList && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress))
    {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter arrives twice, first as a shortcut override and then as a key press. The first is
        // only claimed, to keep it from a shortcut; the second adds the part, so one press adds
        // one part.
        if (IsEnterKey(key->key()) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                AddChosenPart();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
