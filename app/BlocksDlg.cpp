/*
 * Shows the model's blocks in a sorted list whose selection stands for visibility, next to a name
 * box that the buttons act on. Selecting a row copies its name into the box, and each change of
 * the box decides which buttons are enabled. Delete and Rename change the model at once, and
 * Cancel does not take them back; visibility and the move of parts wait for OK. Rows carry raw
 * block pointers, so a row must not outlive its block.
 */
#include "app/BlocksDlg.h"

#include "app/AppResources.h"
#include "app/InputDlg.h"
#include "app/TolvaneView.h"
#include "framework/RenderState.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CBlocksDlg::CBlocksDlg(CTolvaneView& view, bool moveMode, QWidget* parent)
    : QDialog(parent), m_view(view), m_moveMode(moveMode),
      m_currentLabel(new QLabel(QStringLiteral("&Current Block"), this)), m_name(new QLineEdit(this)),
      m_visibleLabel(new QLabel(QStringLiteral("&Visible Blocks"), this)), m_list(new QListWidget(this)),
      m_delete(new QPushButton(QStringLiteral("&Delete"), this)),
      m_rename(new QPushButton(QStringLiteral("&Rename"), this)),
      m_selectAll(new QPushButton(QStringLiteral("&Select All"), this))
{
    setWindowTitle(tr("Blocks"));
    m_currentLabel->setBuddy(m_name);
    m_visibleLabel->setBuddy(m_list);
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    // Fetched before the name box is connected, because OnNameChanged uses this button.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBlocksDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBlocksDlg::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_currentLabel, 0, 0);
    layout->addWidget(m_name, 1, 0);
    layout->addWidget(m_visibleLabel, 2, 0);
    layout->addWidget(m_list, 3, 0, 4, 1);
    layout->addWidget(buttons, 0, 1, 3, 1);
    layout->addWidget(m_delete, 3, 1);
    layout->addWidget(m_rename, 4, 1);
    layout->addWidget(m_selectAll, 5, 1);

    connect(m_name, &QLineEdit::textChanged, this, &CBlocksDlg::OnNameChanged);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CBlocksDlg::OnSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_selectAll, &QPushButton::clicked, m_list, &QListWidget::selectAll);
    connect(m_delete, &QPushButton::clicked, this, &CBlocksDlg::OnDelete);
    connect(m_rename, &QPushButton::clicked, this, &CBlocksDlg::OnRename);

    // Move mode needs one target, so the list takes a single selection and its visibility controls
    // are hidden.
    if (m_moveMode)
    {
        m_currentLabel->setText(LoadQString(Str::selectBlockLabel));
        m_visibleLabel->hide();
        setWindowTitle(LoadQString(Str::moveToBlockTitle));
        m_selectAll->hide();
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

CBlock* CBlocksDlg::BlockOf(const QListWidgetItem* item)
{
    // The pointer is stored as void* and must be read back as exactly that type, or the variant
    // yields null.
    return item ? static_cast<CBlock*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void CBlocksDlg::showEvent(QShowEvent* event)
{
    // Filled on showing, not in the constructor, so that the caller can set m_blockName in
    // between.
    m_name->setText(m_blockName);
    FillList();
    if (m_moveMode)
    {
        m_list->clearSelection();
        m_name->setText(m_blockName);
    }
    // Called directly because setting a text equal to the old one emits no signal.
    OnNameChanged();
    if (m_moveMode)
        m_ok->setEnabled(false);
    QDialog::showEvent(event);
}

void CBlocksDlg::FillList()
{
    m_list->clear();
    CModel* model = m_view.GetModel();
    CBlocks* blocks = model ? model->GetBlocks() : nullptr;
    if (!blocks)
        return;
    const CRenderState& state = m_view.GetRenderState();
    // Selecting the visible rows below would otherwise run OnSelectionChanged and overwrite the
    // preset name.
    const QSignalBlocker quiet(m_list);
    for (size_t i = 0; i < blocks->GetCount(); ++i)
    {
        CBlock* block = blocks->GetAt(i);
        auto* item = new QListWidgetItem(ToQString(block->GetName()));
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(block)));
        m_list->addItem(item);
        // An item can be selected only once it is in a list, so this follows addItem.
        item->setSelected(block->IsVisible(state));
    }
}

void CBlocksDlg::OnNameChanged()
{
    CModel* model = m_view.GetModel();
    CBlocks* blocks = model ? model->GetBlocks() : nullptr;
    const std::u16string name = ToU16(m_name->text());
    m_ok->setEnabled(!name.empty());
    // Rename needs an existing block, while OK accepts a name that is still unknown.
    m_rename->setEnabled(!name.empty() && blocks && blocks->Find(name));
    m_delete->setEnabled(blocks && blocks->CanDelete(name, model));
}

void CBlocksDlg::OnSelectionChanged()
{
    // When several rows are selected the current one gives the name; deselecting the current row
    // leaves the box unchanged.
    if (QListWidgetItem* item = m_list->currentItem(); item && item->isSelected())
        m_name->setText(item->text());
}

void CBlocksDlg::OnDelete()
{
    CModel* model = m_view.GetModel();
    CBlocks* blocks = model ? model->GetBlocks() : nullptr;
    const QString name = m_name->text();
    if (!blocks || !blocks->CanDelete(ToU16(name), model))
        return;
    blocks->Delete(ToU16(name));
    const QList<QListWidgetItem*> items = m_list->findItems(name, Qt::MatchExactly);
    // Deleting the item also takes it out of the list, and the pointer to the deleted block goes
    // with it.
    if (!items.isEmpty())
        delete items.front();
    // The first block becomes current after a delete, whichever was current before.
    model->SetCurrentBlock(blocks->GetFirst());
    // Cleared after the row is gone, since its removal can select another row and put that name in
    // the box.
    m_name->clear();
    OnNameChanged();
}

void CBlocksDlg::OnRename()
{
    CModel* model = m_view.GetModel();
    CBlocks* blocks = model ? model->GetBlocks() : nullptr;
    const QString oldName = m_name->text();
    CBlock* block = blocks ? blocks->Find(ToU16(oldName)) : nullptr;
    if (!block)
        return;
    const QString title = LoadQString(Str::renameBlockTitle);
    const std::optional<QString> newName = CInputDlg::Ask(this, title, title, oldName);
    if (!newName)
        return;
    block->SetName(ToU16(*newName));
    // The row is found by its pointer, as its text still shows the old name. The new row is placed
    // by the sorting under the new name.
    for (int row = 0; row < m_list->count(); ++row)
        if (BlockOf(m_list->item(row)) == block)
        {
            delete m_list->takeItem(row);
            break;
        }
    auto* item = new QListWidgetItem(*newName);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(block)));
    m_list->addItem(item);
    // The renamed row ends up selected, so OK makes this block visible even if it was hidden.
    item->setSelected(true);
    m_name->setText(*newName);
}

void CBlocksDlg::accept()
{
    CModel* model = m_view.GetModel();
    CBlocks* blocks = model ? model->GetBlocks() : nullptr;
    const QString name = m_name->text();
    // Without blocks or a name the dialog stays open.
    if (!blocks || name.isEmpty())
        return;
    // The target block is created when no block has that name.
    if (m_moveMode)
        model->MoveSelectedToBlock(&m_view, blocks->FindOrCreate(ToU16(name)));
    else
    {
        m_view.ShowBlockByName(name);
        CRenderState& state = m_view.GetRenderState();
        // Runs after ShowBlockByName, so the rows have the last word on visibility. With rows A, B
        // and C and only A and C selected, B is hidden. A block without a row is not touched.
        for (int row = 0; row < m_list->count(); ++row)
            if (CBlock* block = BlockOf(m_list->item(row)); block && blocks->Contains(block))
                block->SetVisible(state, m_list->item(row)->isSelected());
    }
    QDialog::accept();
}
