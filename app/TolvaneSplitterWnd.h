#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QSplitter;
class CGLView;

// The client area of a document window: up to two rows and two columns of
// views on one document. Split makes the missing row or column; dragging a
// split bar to the edge removes the row or column it closes. Column widths
// are shared by the rows, as in one grid.
class CTolvaneSplitterWnd : public QWidget
{
    Q_OBJECT
public:
    using ViewFactory = std::function<CGLView*(QWidget* parent)>;

    CTolvaneSplitterWnd(ViewFactory createView, QWidget* parent = nullptr);

    int RowCount() const;
    int ColumnCount() const;
    CGLView* View(int row, int column) const;
    std::vector<CGLView*> Views() const;

    bool CanSplit() const { return RowCount() < 2 || ColumnCount() < 2; }
    // Splits into two rows and two columns, halving the panes.
    void Split();
    void RemoveRow(int row);
    void RemoveColumn(int column);

    QSplitter* RowSplitter() const { return m_rows; }
    QSplitter* ColumnSplitter(int row) const;

signals:
    void ViewCreated(CGLView* view);
    void LayoutChanged();

private:
    QSplitter* NewRow(int columns);
    CGLView* NewView(QWidget* parent);
    void OnRowsMoved();
    void OnColumnsMoved(QSplitter* source);
    void RemoveCollapsed();

    ViewFactory m_createView;
    QSplitter* m_rows;
    bool m_syncing = false;
};
