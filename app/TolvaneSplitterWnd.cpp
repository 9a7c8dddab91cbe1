/*
 * Lays the views out as a grid: a vertical splitter holds the rows, and each row is a horizontal
 * splitter of views. Split fills the grid up to two by two; a drag that closes a pane removes its
 * row or column later, from the event loop. Row 0 stands for the whole grid when columns are
 * counted or measured, so the rows must keep equal column counts and widths.
 */
#include "app/TolvaneSplitterWnd.h"

#include "app/GLView.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace
{

// The odd pixel goes to the second half, so the parts add up to the total: 801 gives 400 and 401.
QList<int> Halves(int total)
{
    return {total / 2, total - total / 2};
}

} // namespace

CTolvaneSplitterWnd::CTolvaneSplitterWnd(ViewFactory createView, QWidget* parent)
    : QWidget(parent), m_createView(std::move(createView)), m_rows(new QSplitter(Qt::Vertical, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rows);
    m_rows->setChildrenCollapsible(true);
    m_rows->setOpaqueResize(true); // the views repaint while a split bar moves
    connect(m_rows, &QSplitter::splitterMoved, this, &CTolvaneSplitterWnd::OnRowsMoved);
    m_rows->addWidget(NewRow(1));
}

// A view from the factory is reparented to the row whatever parent it was built with. The
// constructor makes the first view before anyone can connect to ViewCreated, so that one is
// reached through View or Views.
CGLView* CTolvaneSplitterWnd::NewView(QWidget* parent)
{
    CGLView* view = m_createView ? m_createView(parent) : new CGLView(parent);
    view->setParent(parent);
    emit ViewCreated(view);
    return view;
}

QSplitter* CTolvaneSplitterWnd::NewRow(int columns)
{
    auto* row = new QSplitter(Qt::Horizontal);
    row->setChildrenCollapsible(true);
    row->setOpaqueResize(true);
    for (int c = 0; c < columns; ++c)
        row->addWidget(NewView(row));
    connect(row, &QSplitter::splitterMoved, this, [this, row] { OnColumnsMoved(row); });
    return row;
}

int CTolvaneSplitterWnd::RowCount() const
{
    return m_rows->count();
}

int CTolvaneSplitterWnd::ColumnCount() const
{
    return m_rows->count() ? ColumnSplitter(0)->count() : 0;
}

QSplitter* CTolvaneSplitterWnd::ColumnSplitter(int row) const
{
    return row >= 0 && row < m_rows->count() ? qobject_cast<QSplitter*>(m_rows->widget(row)) : nullptr;
}

CGLView* CTolvaneSplitterWnd::View(int row, int column) const
{
    QSplitter* columns = ColumnSplitter(row);
    return columns && column >= 0 && column < columns->count()
               ? qobject_cast<CGLView*>(columns->widget(column))
               : nullptr;
}

std::vector<CGLView*> CTolvaneSplitterWnd::Views() const
{
    std::vector<CGLView*> views;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColumnCount(); ++c)
            if (CGLView* view = View(r, c))
                views.push_back(view);
    return views;
}

void CTolvaneSplitterWnd::Split()
{
    if (!CanSplit())
        return;
    const int width = ColumnSplitter(0)->width();
    const int height = m_rows->height();
    if (ColumnCount() < 2)
        for (int r = 0; r < RowCount(); ++r)
        {
            QSplitter* columns = ColumnSplitter(r);
            columns->addWidget(NewView(columns));
            columns->setSizes(Halves(width));
        }
    // Columns were completed above, so a single view becomes two by two: the new row is made with
    // two columns and then takes row 0's widths, which need not be halves.
    if (RowCount() < 2)
    {
        m_rows->addWidget(NewRow(ColumnCount()));
        m_rows->setSizes(Halves(height));
        ColumnSplitter(1)->setSizes(ColumnSplitter(0)->sizes());
    }
    emit LayoutChanged();
}

void CTolvaneSplitterWnd::RemoveRow(int row)
{
    if (RowCount() < 2 || row < 0 || row >= RowCount())
        return;
    // Deleting the child also takes it out of the splitter, so the counts are already right when
    // LayoutChanged goes out.
    delete m_rows->widget(row);
    emit LayoutChanged();
}

void CTolvaneSplitterWnd::RemoveColumn(int column)
{
    if (ColumnCount() < 2 || column < 0 || column >= ColumnCount())
        return;
    for (int r = 0; r < RowCount(); ++r)
        delete ColumnSplitter(r)->widget(column);
    emit LayoutChanged();
}

void CTolvaneSplitterWnd::OnRowsMoved()
{
    // Removed once the drag's own event is over: the bar being dragged may
    // belong to the pane that goes.
    QMetaObject::invokeMethod(this, &CTolvaneSplitterWnd::RemoveCollapsed, Qt::QueuedConnection);
}

void CTolvaneSplitterWnd::OnColumnsMoved(QSplitter* source)
{
    if (m_syncing)
        return;
    // Guards against re-entry while the other row is given the dragged row's widths.
    m_syncing = true;
    const QList<int> sizes = source->sizes();
    for (int r = 0; r < RowCount(); ++r)
        if (ColumnSplitter(r) != source)
            ColumnSplitter(r)->setSizes(sizes);
    m_syncing = false;
    QMetaObject::invokeMethod(this, &CTolvaneSplitterWnd::RemoveCollapsed, Qt::QueuedConnection);
}

void CTolvaneSplitterWnd::RemoveCollapsed()
{
    // One row goes per call, as the sizes were read before the removal and their indices no longer
    // match after it.
    const QList<int> rows = m_rows->sizes();
    for (int r = 0; r < rows.size() && RowCount() > 1; ++r)
        if (rows[r] == 0)
        {
            RemoveRow(r);
            break;
        }
    if (ColumnCount() < 2)
        return;
    const QList<int> columns = ColumnSplitter(0)->sizes();
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c] == 0)
        {
            RemoveColumn(c);
            break;
        }
}
