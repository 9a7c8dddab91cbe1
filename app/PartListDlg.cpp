/*
 * Fills a list with one line per part type, sums the lines into totals and exports the model's
 * part list to a chosen file. The constructor's order matters: the model feeds its lines through
 * AddPartLine, then the delegate measures the finished list for the column width, then the boxes
 * take the sums. Each item's text is joined by tabs, and the delegate splits it again to draw. The
 * export does not read the list: it asks the model, held by reference, so the model must outlive
 * the dialog.
 */
#include "app/PartListDlg.h"

#include "app/AppResources.h"
#include "app/DialogStandIn.h"
#include "model/Model.h"
#include "platform/Services.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace
{

// Draws "count - number": the count right-aligned in its column, a dash, the
// part number right-aligned in red; the name is not drawn.
class CPartLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Finds the widest count and the widest number, which set the column for all items. Run it
    // again after the list or its font changes, since paint and ColumnWidth use the stored widths.
    void Measure(const QListWidget& list)
    {
        const QFontMetrics metrics(list.font());
        m_dash = metrics.horizontalAdvance(QLatin1Char('-'));
        m_gap = metrics.horizontalAdvance(QStringLiteral("  "));
        m_count = 0;
        m_number = 0;
        for (int i = 0; i < list.count(); ++i)
        {
            // value returns an empty string for a field that is not there, so a line without tabs
            // is measured as having no number.
            const QStringList fields = list.item(i)->text().split(QLatin1Char('\t'));
            m_count = std::max(m_count, metrics.horizontalAdvance(fields.value(0)));
            m_number = std::max(m_number, metrics.horizontalAdvance(fields.value(1)));
        }
    }
    int ColumnWidth() const { return m_count + m_number + m_dash + m_gap; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList fields = index.data().toString().split(QLatin1Char('\t'));
        // Half the gap goes to either side. In a cell 52 wide at x 0, with gap 6, count 14 and
        // dash 4, the count takes 3 to 16, the dash 17 to 20 and the number the rest, 21 to 48.
        const QRect area = option.rect.adjusted(m_gap / 2, 0, -m_gap / 2, 0);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        QRect count(area.left(), area.top(), m_count, area.height());
        painter->drawText(count, Qt::AlignRight | Qt::AlignVCenter, fields.value(0));
        QRect dash(count.right() + 1, area.top(), m_dash, area.height());
        painter->drawText(dash, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("-"));
        QRect number(dash.right() + 1, area.top(), area.right() - dash.right(), area.height());
        painter->setPen(QColor(255, 0, 0));
        painter->drawText(number, Qt::AlignRight | Qt::AlignVCenter, fields.value(1));
        painter->restore();
    }

private:
    int m_dash = 0, m_gap = 0, m_count = 0, m_number = 0;
};

} // namespace

CPartListDlg::CPartListDlg(const CModel& model, const QString& path, const QString& title, QWidget* parent)
    : QDialog(parent), m_model(model), m_path(path), m_title(title), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Part List"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    // setItemDelegate does not take ownership; the list, as parent, deletes the delegate.
    auto* delegate = new CPartLineDelegate(m_list);
    m_list->setItemDelegate(delegate);
    model.FillPartListDialog([this](const std::u16string& text, int32_t count)
                             { AddPartLine(ToQString(text), count); });
    delegate->Measure(*m_list);
    if (delegate->ColumnWidth() > 0)
        m_list->setGridSize(QSize(delegate->ColumnWidth(), m_list->fontMetrics().height() + 2));

    auto* form = new QFormLayout;
    const char* labels[3] = {"Different Parts:", "Total Number of Parts:", "Weight (kg):"};
    const QString values[3] = {QString::number(m_differentParts), QString::number(m_totalParts),
                               FormatKilograms(model.GetTotalWeight())};
    for (int i = 0; i < 3; ++i)
    {
        m_boxes[i] = new QLineEdit(values[i], this);
        m_boxes[i]->setReadOnly(true);
        m_boxes[i]->setAlignment(Qt::AlignRight);
        form->addRow(tr(labels[i]), m_boxes[i]);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(exportButton, &QPushButton::clicked, this, &CPartListDlg::OnExport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(520, 420);
}

void CPartListDlg::AddPartLine(const QString& text, int count)
{
    m_list->addItem(QString::number(count) + QLatin1Char('\t') + text);
    ++m_differentParts;
    m_totalParts += count;
}

QString CPartListDlg::ProposedExportName() const
{
    if (m_path.isEmpty())
        return m_title;
    // Only the last extension is replaced: a.b.old becomes a.b.txt in the same folder.
    const QFileInfo info(m_path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
}

QString CPartListDlg::FormatKilograms(double grams)
{
    // Fractions of a gram are cut off, not rounded: 1234.9 becomes 1234 and then 1.234. The C
    // locale keeps the point as decimal sign whatever the user's language, and the g format drops
    // trailing zeros, so 1500 grams show as 1.5.
    return QLocale::c().toString(std::trunc(grams) / 1000.0, 'g', 15);
}

void CPartListDlg::SetPathChooser(PathChooser chooser)
{
    // The chooser belongs to the class, not to one dialog. Storing an empty function brings the
    // file dialog back in OnExport.
    DialogStandIn<CPartListDlg, PathChooser>() = std::move(chooser);
}

void CPartListDlg::OnExport()
{
    std::optional<QString> path;
    if (const PathChooser& chooser = DialogStandIn<CPartListDlg, PathChooser>())
        path = chooser(ProposedExportName());
    else
    {
        QFileDialog dialog(this, tr("Export"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.setNameFilter(tr("Text file (*.txt)"));
        dialog.selectFile(ProposedExportName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    // path is still unset after a cancelled dialog, and a chooser may return none or an empty
    // name; nothing is written then.
    if (!path || path->isEmpty())
        return;
    if (!m_model.ExportPartList(std::filesystem::path(path->toStdU16String())))
        Services().messages->Show(
            0, ToU16(tr("The part list could not be written to %1.").arg(QDir::toNativeSeparators(*path))),
            MessageButtons::ok);
}
