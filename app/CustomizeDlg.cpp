/*
 * Runs a modeless customizing dialog with four tabs: commands to drag onto toolbars, the toolbars
 * themselves, shortcut keys and display options. Changes go straight to the toolbar customizer and
 * the command table, and their signals bring the lists here up to date. Customizing is switched on
 * when the dialog shows and off when it hides or is destroyed. List items store an id, an index or
 * an object name, and the object is looked up again at use. m_filling is set while code fills
 * lists, so that the signals this causes are not taken for the user's choices.
 */
#include "app/CustomizeDlg.h"

#include "app/AppResources.h"
#include "app/CommandTable.h"
#include "app/SliderButton.h"
#include "app/ToolbarCustomizer.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

// Holds a command id, a user image index or a toolbar's object name, depending on the list, so it
// has to be read back as the matching type.
constexpr int kIdRole = Qt::UserRole;

// The name is also the key by which the keyboard tab finds its category again, so it has to be
// unique.
struct SCategory
{
    QString name;
    std::vector<int32_t> commands;
};

// Drops each ampersand not followed by another. &File becomes File; in R&&D the first one stays
// and the second goes, which gives R&D.
QString WithoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The categories are the menus' own: each popup of the menu bars with the
// commands under it, then the two sliders.
std::vector<SCategory> MenuCategories(const CCommandTable& commands)
{
    std::vector<SCategory> categories;
    for (int32_t menuId : {MenuId::document, MenuId::mainFrame})
    {
        std::span<const SMenuItem> items = GetMenu(menuId);
        // Counts the open popups, so that only a popup opened at depth 0 starts a category. A
        // command in a submenu, at depth 2, still lands in the category of its top-level menu.
        int depth = 0;
        SCategory* current = nullptr;
        for (const SMenuItem& item : items)
        {
            switch (item.kind)
            {
            case MenuItemKind::popup:
                if (depth++ == 0)
                {
                    const QString name = WithoutMnemonic(ToQString(item.text));
                    // A popup whose name occurs in both menu bars gives one category; the second
                    // bar only adds the commands still lacking there.
                    auto it = std::find_if(categories.begin(), categories.end(),
                                           [&name](const SCategory& c) { return c.name == name; });
                    if (it == categories.end())
                    {
                        categories.push_back({name, {}});
                        // push_back may move the elements, so the iterator is taken anew. current
                        // is set after this for the same reason: a pointer from before the push
                        // could dangle.
                        it = categories.end() - 1;
                    }
                    current = &*it;
                }
                break;
            case MenuItemKind::end:
                // Back at depth 0 the top-level popup is complete, and a command standing directly
                // on the bar belongs to no category.
                if (--depth == 0)
                    current = nullptr;
                break;
            case MenuItemKind::command:
                // Has comes first because the result of Action is dereferenced right after it.
                // Recent-file ids are left out, as they stand for whatever files are listed at the
                // moment, and the find keeps a command from being listed twice in one category.
                if (current && commands.Has(item.command) && !commands.Action(item.command)->isSeparator() &&
                    (item.command < Cmd::fileRecentFirst || item.command > Cmd::fileRecentLast) &&
                    std::find(current->commands.begin(), current->commands.end(), item.command) ==
                        current->commands.end())
                    current->commands.push_back(item.command);
                break;
            default:
                break;
            }
        }
    }
    categories.push_back({QStringLiteral("Zoom"), {Cmd::zoomSlider}});
    categories.push_back({QStringLiteral("Player"), {Cmd::playerSlider}});
    return categories;
}

QString CommandName(const CCommandTable& commands, int32_t id)
{
    if (QAction* action = commands.Action(id))
    {
        QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        // The action's text may carry its key after a tab: &Open, a tab and Ctrl+O is cut at the
        // tab and becomes Open.
        return WithoutMnemonic(tab < 0 ? text : text.left(tab));
    }
    // An id without an action in the table, such as a slider's, is named by the tooltip part of
    // its prompt string.
    return ToQString(PromptTooltipText(LoadString(id)));
}

} // namespace

CCustomizeDlg::CCustomizeDlg(CToolbarCustomizer& customizer, CCommandTable& commands, QWidget* parent)
    : QDialog(parent), m_customizer(customizer), m_commands(commands), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("customizeDialog"));
    setWindowTitle(WithoutMnemonic(LoadQString(Str::customize)).remove(QStringLiteral("...")));
    // The dialog must not block the main window, because toolbar buttons are clicked and commands
    // dropped there while it is open.
    setModal(false);
    m_tabs->addTab(CreateCommandsTab(), tr("&Commands"));
    m_tabs->addTab(CreateToolbarsTab(), tr("&Toolbars"));
    m_tabs->addTab(CreateKeyboardTab(), tr("&Keyboard"));
    m_tabs->addTab(CreateOptionsTab(), tr("&Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    resize(560, 420);

    // Connected after the tabs are built, as these slots write to widgets the tabs create.
    connect(&m_customizer, &CToolbarCustomizer::SelectionChanged, this, &CCustomizeDlg::ShowSelection);
    connect(&m_customizer, &CToolbarCustomizer::BarsChanged, this, &CCustomizeDlg::FillToolbars);
    connect(&m_commands, &CCommandTable::KeysChanged, this, &CCustomizeDlg::ShowKeys);
    // The order matters: FillCommands fills both category lists, the keyboard tab's too, with
    // their signals ignored. FillKeyCommands has to follow it to load the commands of the first
    // key category.
    FillCommands();
    FillToolbars();
    FillKeyCommands();
    ShowSelection();
}

CCustomizeDlg::~CCustomizeDlg()
{
    // Once this destructor has run, the base classes no longer reach the hideEvent override, so a
    // dialog destroyed while visible ends the mode here. The customizer has to outlive the dialog.
    m_customizer.SetCustomizing(false);
}

void CCustomizeDlg::showEvent(QShowEvent* event)
{
    m_customizer.SetCustomizing(true);
    QDialog::showEvent(event);
}

void CCustomizeDlg::hideEvent(QHideEvent* event)
{
    m_customizer.SetCustomizing(false);
    QDialog::hideEvent(event);
}

// Commands

QWidget* CCustomizeDlg::CreateCommandsTab()
{
    auto* page = new QWidget(this);
    m_categories = new QListWidget(page);
    m_categories->setObjectName(QStringLiteral("categories"));
    m_commandList = new QListWidget(page);
    m_commandList->setObjectName(QStringLiteral("commands"));
    m_commandList->setIconSize(QSize(16, 16));
    // An item view gets its mouse events at the viewport, so the filter that starts drags is
    // installed there and not on the list itself.
    m_commandList->viewport()->installEventFilter(this);
    m_commandList->setToolTip(tr("Drag a command onto a toolbar to add its button."));

    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Categories:"), page));
    left->addWidget(m_categories);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Commands:"), page));
    right->addWidget(m_commandList);
    lists->addLayout(left, 1);
    lists->addLayout(right, 2);

    auto* appearance = new QGroupBox(tr("Button appearance"), page);
    m_selectedLabel = new QLabel(appearance);
    m_selectedLabel->setObjectName(QStringLiteral("selectedButton"));
    m_userImages = new QListWidget(appearance);
    m_userImages->setObjectName(QStringLiteral("userImages"));
    m_userImages->setViewMode(QListView::IconMode);
    m_userImages->setIconSize(QSize(16, 16));
    m_userImages->setMaximumHeight(64);
    // Each item keeps the index of its image, which OnUseImage passes on. The list is filled once,
    // when the tab is built.
    for (size_t i = 0; i < m_customizer.UserImages().size(); ++i)
    {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(m_customizer.UserImages()[i])), QString(),
                                         m_userImages);
        item->setData(kIdRole, int(i));
    }
    m_useImage = new QPushButton(tr("&Use Image"), appearance);
    m_textOnly = new QPushButton(tr("Te&xt Only"), appearance);
    m_defaultImage = new QPushButton(tr("&Default Image"), appearance);
    connect(m_useImage, &QPushButton::clicked, this, &CCustomizeDlg::OnUseImage);
    connect(m_textOnly, &QPushButton::clicked, this, &CCustomizeDlg::OnTextOnly);
    connect(m_defaultImage, &QPushButton::clicked, this, &CCustomizeDlg::OnDefaultImage);
    auto* appearanceButtons = new QHBoxLayout;
    appearanceButtons->addWidget(m_useImage);
    appearanceButtons->addWidget(m_textOnly);
    appearanceButtons->addWidget(m_defaultImage);
    auto* appearanceLayout = new QVBoxLayout(appearance);
    appearanceLayout->addWidget(m_selectedLabel);
    appearanceLayout->addWidget(new QLabel(tr("User images:"), appearance));
    appearanceLayout->addWidget(m_userImages);
    appearanceLayout->addLayout(appearanceButtons);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lists, 1);
    layout->addWidget(appearance);
    connect(m_categories, &QListWidget::currentRowChanged, this,
            [this]
            {
                // Without this test the setCurrentRow call in FillCommands would run FillCommands
                // again from inside itself.
                if (!m_filling)
                    FillCommands();
            });
    return page;
}

// Fills both category lists when they are still empty, and otherwise only reloads the commands of
// the chosen category. Rows of m_categories are used as indexes into the fresh result of
// MenuCategories, which works because the list was filled in that order.
void CCustomizeDlg::FillCommands()
{
    const std::vector<SCategory> categories = MenuCategories(m_commands);
    // currentRow is -1 before the first fill; max turns that into 0, the row that is then
    // selected.
    const int chosen = std::max(0, m_categories->currentRow());
    if (m_categories->count() == 0)
    {
        m_filling = true;
        for (const SCategory& category : categories)
        {
            m_categories->addItem(category.name);
            // The sliders have no keys.
            if (std::any_of(category.commands.begin(), category.commands.end(),
                            [this](int32_t id) { return m_commands.Has(id); }))
                m_keyCategories->addItem(category.name);
        }
        m_categories->setCurrentRow(0);
        m_keyCategories->setCurrentRow(0);
        m_filling = false;
    }
    m_commandList->clear();
    if (size_t(chosen) >= categories.size())
        return;
    for (int32_t id : categories[size_t(chosen)].commands)
    {
        // Null for the sliders, which are listed without an icon.
        QAction* action = m_commands.Action(id);
        auto* item = new QListWidgetItem(action ? action->icon() : QIcon(), CommandName(m_commands, id),
                                         m_commandList);
        item->setData(kIdRole, id);
    }
}

// Selects the name in both tabs, and the row changes refill the commands beside them. A name that
// a list lacks, such as Zoom in the keyboard tab, leaves that list's choice as it was.
void CCustomizeDlg::SelectCategory(const QString& name)
{
    for (int row = 0; row < m_categories->count(); ++row)
        if (m_categories->item(row)->text() == name)
            m_categories->setCurrentRow(row);
    for (int row = 0; row < m_keyCategories->count(); ++row)
        if (m_keyCategories->item(row)->text() == name)
            m_keyCategories->setCurrentRow(row);
}

// Searches only the category now shown, so a command of another category gives -1 until
// SelectCategory has switched to it.
int CCustomizeDlg::CommandRow(int32_t id) const
{
    for (int row = 0; row < m_commandList->count(); ++row)
        if (m_commandList->item(row)->data(kIdRole).toInt() == id)
            return row;
    return -1;
}

// Turns a left press and a long enough move on the command list into a drag. Other events go on to
// the list, so a click still selects; only the move that starts a drag is swallowed.
bool CCustomizeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_commandList->viewport())
        return QDialog::eventFilter(watched, event);
    // The cast holds only for mouse events, so the position is read through a lambda, called in
    // the mouse cases alone, and not up front for every event.
    const auto mousePos = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        // Only the left button sets the point, so a move with no left press before it starts
        // nothing.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressAt = mousePos();
        break;
    case QEvent::MouseMove:
        // The Manhattan length adds both directions: with a drag distance of 10, a move of 6
        // across and 4 down is enough.
        if (m_pressAt && (mousePos() - *m_pressAt).manhattanLength() >= QApplication::startDragDistance())
        {
            // The item is taken from where the press was, since the pointer may be over another
            // row by now. The point is cleared before the drag starts, so later moves cannot start
            // a second one from the same press.
            QListWidgetItem* item = m_commandList->itemAt(*m_pressAt);
            m_pressAt.reset();
            if (item)
            {
                m_commandList->setCurrentItem(item);
                m_customizer.StartDrag(item->data(kIdRole).toInt(), nullptr, nullptr);
                return true;
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        m_pressAt.reset();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CCustomizeDlg::ShowSelection()
{
    QAction* button = m_customizer.SelectedButton();
    // Separators and widget actions, such as sliders and combos, are excluded: the label still
    // names them, but the three image buttons are disabled.
    const bool plain = button && !button->isSeparator() && !qobject_cast<QWidgetAction*>(button);
    m_selectedLabel->setText(
        button ? tr("Selected button: %1").arg(CommandName(m_commands, CToolbarCustomizer::CommandOf(button)))
               : tr("Click a toolbar button to choose its image."));
    m_useImage->setEnabled(plain && m_userImages->count() > 0);
    m_textOnly->setEnabled(plain);
    m_defaultImage->setEnabled(plain);
}

void CCustomizeDlg::OnUseImage()
{
    // The button is enabled once there are images at all, which does not mean that one is chosen,
    // so the current item is tested too.
    QListWidgetItem* item = m_userImages->currentItem();
    if (item && m_customizer.SelectedButton())
        m_customizer.SetButtonImage(m_customizer.SelectedButton(), item->data(kIdRole).toInt());
}

void CCustomizeDlg::OnTextOnly()
{
    // Passes a special value where OnUseImage passes an index. ShowSelection keeps this button
    // disabled unless a plain toolbar button is selected.
    m_customizer.SetButtonImage(m_customizer.SelectedButton(), CToolbarCustomizer::kTextOnly);
}

void CCustomizeDlg::OnDefaultImage()
{
    m_customizer.SetButtonImage(m_customizer.SelectedButton(), CToolbarCustomizer::kDefaultImage);
}

// Toolbars

QWidget* CCustomizeDlg::CreateToolbarsTab()
{
    auto* page = new QWidget(this);
    m_toolbarList = new QListWidget(page);
    m_toolbarList->setObjectName(QStringLiteral("toolbars"));
    auto* newBar = new QPushButton(tr("&New..."), page);
    m_rename = new QPushButton(tr("&Rename..."), page);
    m_delete = new QPushButton(tr("&Delete"), page);
    m_reset = new QPushButton(tr("R&eset"), page);
    auto* resetAll = new QPushButton(tr("Reset &All"), page);
    newBar->setObjectName(QStringLiteral("newBar"));
    m_rename->setObjectName(QStringLiteral("renameBar"));
    m_delete->setObjectName(QStringLiteral("deleteBar"));
    m_reset->setObjectName(QStringLiteral("resetBar"));
    resetAll->setObjectName(QStringLiteral("resetAll"));
    connect(newBar, &QPushButton::clicked, this, &CCustomizeDlg::OnNewBar);
    connect(m_rename, &QPushButton::clicked, this, &CCustomizeDlg::OnRenameBar);
    connect(m_delete, &QPushButton::clicked, this, &CCustomizeDlg::OnDeleteBar);
    connect(m_reset, &QPushButton::clicked, this, &CCustomizeDlg::OnResetBar);
    connect(resetAll, &QPushButton::clicked, this, &CCustomizeDlg::OnResetAll);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {newBar, m_rename, m_delete, m_reset, resetAll})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Toolbars:"), page));
    left->addWidget(m_toolbarList);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    connect(m_toolbarList, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item)
            {
                // itemChanged also fires for the texts and boxes set by FillToolbars, and acting
                // on those would write states back to the bars while they are being read.
                if (m_filling)
                    return;
                if (QToolBar* bar = m_customizer.FindBar(item->data(kIdRole).toString()))
                    bar->setVisible(item->checkState() == Qt::Checked);
            });
    connect(m_toolbarList, &QListWidget::currentRowChanged, this,
            [this]
            {
                QToolBar* bar = ChosenBar();
                // User bars can be renamed and deleted, the others reset. With no bar chosen all
                // three buttons are disabled.
                const bool user = bar && m_customizer.IsUserBar(bar);
                m_rename->setEnabled(user);
                m_delete->setEnabled(user);
                m_reset->setEnabled(bar && !user);
            });
    return page;
}

void CCustomizeDlg::FillToolbars()
{
    if (!m_toolbarList)
        return;
    const std::vector<QToolBar*> bars = m_customizer.Bars();
    m_filling = true;
    // The same bars: only names and boxes change, so that a box being
    // clicked keeps its item.
    bool same = m_toolbarList->count() == int(bars.size());
    // Compares object names in order and stops at the first difference. Titles are not compared,
    // so a renamed bar keeps its row and only gets its new text.
    for (int row = 0; same && row < m_toolbarList->count(); ++row)
        same = m_toolbarList->item(row)->data(kIdRole).toString() == bars[size_t(row)]->objectName();
    if (same)
    {
        for (int row = 0; row < m_toolbarList->count(); ++row)
        {
            m_toolbarList->item(row)->setText(bars[size_t(row)]->windowTitle());
            // isHidden and not isVisible, so that bars keep their check mark while the window
            // around them is hidden.
            m_toolbarList->item(row)->setCheckState(bars[size_t(row)]->isHidden() ? Qt::Unchecked
                                                                                  : Qt::Checked);
        }
        m_filling = false;
        return;
    }
    // Remembered by object name, because clear destroys the items. If the chosen bar no longer
    // exists, no row matches and the first one is selected below.
    const QString chosen = ChosenBar() ? ChosenBar()->objectName() : QString();
    m_toolbarList->clear();
    for (QToolBar* bar : bars)
    {
        auto* item = new QListWidgetItem(bar->windowTitle(), m_toolbarList);
        item->setData(kIdRole, bar->objectName());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
        if (bar->objectName() == chosen)
            m_toolbarList->setCurrentItem(item);
    }
    if (!m_toolbarList->currentItem())
        m_toolbarList->setCurrentRow(0);
    m_filling = false;
    // Sent by hand so that the buttons are set even if no row change was signalled, as with an
    // empty list, where the row is -1 and the buttons are disabled.
    emit m_toolbarList->currentRowChanged(m_toolbarList->currentRow());
}

QToolBar* CCustomizeDlg::ChosenBar() const
{
    QListWidgetItem* item = m_toolbarList ? m_toolbarList->currentItem() : nullptr;
    return item ? m_customizer.FindBar(item->data(kIdRole).toString()) : nullptr;
}

// m_askName, when set, answers in place of the input dialog. No value means cancelled, which
// callers keep apart from an empty name entered with OK.
std::optional<QString> CCustomizeDlg::AskName(const QString& title, const QString& current)
{
    if (m_askName)
        return m_askName(title, current);
    bool ok = false;
    QString name = QInputDialog::getText(this, title, tr("Toolbar name:"), QLineEdit::Normal, current, &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
}

void CCustomizeDlg::OnNewBar()
{
    // Suggests one more than the number of user bars: with 2 of them, Custom 3. NewUserBar decides
    // whether the name is accepted and returns null when it is not.
    std::optional<QString> name =
        AskName(tr("New Toolbar"), tr("Custom %1").arg(m_customizer.UserBars().size() + 1));
    if (!name)
        return;
    QToolBar* bar = m_customizer.NewUserBar(*name);
    if (!bar)
    {
        RefuseName(*name);
        return;
    }
    // The list has to hold the new bar before its row can be searched for and selected.
    FillToolbars();
    for (int row = 0; row < m_toolbarList->count(); ++row)
        if (m_toolbarList->item(row)->data(kIdRole).toString() == bar->objectName())
            m_toolbarList->setCurrentRow(row);
}

void CCustomizeDlg::RefuseName(const QString& name)
{
    // Works out the reason from the name alone: blank after trimming means no name, and anything
    // else is reported as a duplicate.
    const QString text = name.trimmed().isEmpty()
                             ? tr("A toolbar needs a name.")
                             : tr("There is already a toolbar named \"%1\".").arg(name.trimmed());
    Services().messages->Show(0, ToU16(text), MessageButtons::ok);
}

void CCustomizeDlg::OnRenameBar()
{
    QToolBar* bar = ChosenBar();
    if (!bar || !m_customizer.IsUserBar(bar))
        return;
    // A refused name that equals the present title after trimming is just an unchanged name, so it
    // brings no message: for a bar titled Tools, entering Tools with a trailing space stays quiet.
    if (std::optional<QString> name = AskName(tr("Rename Toolbar"), bar->windowTitle()))
        if (!m_customizer.RenameUserBar(bar, *name) && name->trimmed() != bar->windowTitle())
            RefuseName(*name);
}

void CCustomizeDlg::OnDeleteBar()
{
    QToolBar* bar = ChosenBar();
    if (bar && m_customizer.IsUserBar(bar))
        m_customizer.DeleteUserBar(bar);
}

void CCustomizeDlg::OnResetBar()
{
    // The row handler enables Reset only for bars that are not the user's own, so that is not
    // tested again here.
    if (QToolBar* bar = ChosenBar())
        m_customizer.ResetBar(bar);
}

void CCustomizeDlg::OnResetAll()
{
    m_customizer.ResetAll();
}

// Keyboard

QWidget* CCustomizeDlg::CreateKeyboardTab()
{
    auto* page = new QWidget(this);
    m_keyCategories = new QListWidget(page);
    m_keyCategories->setObjectName(QStringLiteral("keyCategories"));
    m_keyCommands = new QListWidget(page);
    m_keyCommands->setObjectName(QStringLiteral("keyCommands"));
    m_currentKeys = new QListWidget(page);
    m_currentKeys->setObjectName(QStringLiteral("currentKeys"));
    m_newKey = new QKeySequenceEdit(page);
    m_newKey->setObjectName(QStringLiteral("newKey"));
    m_keyOwner = new QLabel(page);
    m_keyOwner->setObjectName(QStringLiteral("keyOwner"));
    auto* assign = new QPushButton(tr("&Assign"), page);
    auto* remove = new QPushButton(tr("&Remove"), page);
    auto* resetAll = new QPushButton(tr("Reset A&ll"), page);
    connect(assign, &QPushButton::clicked, this, &CCustomizeDlg::OnAssignKey);
    connect(remove, &QPushButton::clicked, this, &CCustomizeDlg::OnRemoveKey);
    connect(resetAll, &QPushButton::clicked, this, &CCustomizeDlg::OnResetKeys);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Categories:"), page));
    left->addWidget(m_keyCategories, 1);
    left->addWidget(new QLabel(tr("Commands:"), page));
    left->addWidget(m_keyCommands, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Current keys:"), page));
    right->addWidget(m_currentKeys);
    right->addWidget(new QLabel(tr("Press new shortcut key:"), page));
    right->addWidget(m_newKey);
    right->addWidget(m_keyOwner);
    for (QPushButton* button : {assign, remove, resetAll})
        right->addWidget(button);
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    connect(m_keyCategories, &QListWidget::currentRowChanged, this,
            [this]
            {
                if (!m_filling)
                    FillKeyCommands();
            });
    connect(m_keyCommands, &QListWidget::currentRowChanged, this, &CCustomizeDlg::ShowKeys);
    connect(m_newKey, &QKeySequenceEdit::keySequenceChanged, this,
            [this](const QKeySequence& key)
            {
                // Runs at each change of the edit, also when OnAssignKey clears it; an empty
                // sequence skips the search and blanks the label.
                QString owner;
                if (!key.isEmpty())
                    for (int32_t id : m_commands.Ids())
                        if (m_commands.Keys(id).contains(key))
                            owner = tr("Currently assigned to: %1").arg(CommandName(m_commands, id));
                m_keyOwner->setText(owner);
            });
    return page;
}

void CCustomizeDlg::FillKeyCommands()
{
    const std::vector<SCategory> categories = MenuCategories(m_commands);
    QListWidgetItem* chosen = m_keyCategories->currentItem();
    m_keyCommands->clear();
    // Matched by name and not by row, because the keyboard tab leaves out the slider categories
    // and its rows need not equal the indexes here. With nothing chosen no category matches, and
    // the command list stays empty.
    auto category = std::find_if(categories.begin(), categories.end(),
                                 [chosen](const SCategory& c) { return chosen && c.name == chosen->text(); });
    if (category == categories.end())
        return;
    for (int32_t id : category->commands)
        if (m_commands.Has(id))
        {
            auto* item = new QListWidgetItem(CommandName(m_commands, id), m_keyCommands);
            item->setData(kIdRole, id);
        }
    // Selecting the first row signals the change through which ShowKeys lists that command's keys.
    m_keyCommands->setCurrentRow(0);
}

// Returns 0 when no command is chosen, which OnAssignKey and OnRemoveKey test for before they
// change anything.
int32_t CCustomizeDlg::ChosenKeyCommand() const
{
    QListWidgetItem* item = m_keyCommands->currentItem();
    return item ? item->data(kIdRole).toInt() : 0;
}

// Lists the keys in the table's order, so that a row here is an index into Keys, as OnRemoveKey
// needs. It runs when another command is chosen and when the table reports changed keys, so the
// handlers below need not refresh the list.
void CCustomizeDlg::ShowKeys()
{
    m_currentKeys->clear();
    for (const QKeySequence& key : m_commands.Keys(ChosenKeyCommand()))
        m_currentKeys->addItem(key.toString(QKeySequence::NativeText));
}

void CCustomizeDlg::OnAssignKey()
{
    const int32_t id = ChosenKeyCommand();
    // One key: the edit may have taken a sequence of them.
    const QKeySequence typed = m_newKey->keySequence();
    // The first element is read only from a sequence that has one: Ctrl+K, Ctrl+C gives Ctrl+K
    // alone.
    const QKeySequence key = typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
    if (id == 0 || key.isEmpty())
        return;
    // SetKeys takes the command's full list, so the present keys are passed along with the new
    // one. Appending leaves the first key in front, and that is the one the menus show.
    QList<QKeySequence> keys = m_commands.Keys(id);
    if (!keys.contains(key))
        keys.append(key);
    m_commands.SetKeys(id, keys);
    // Also clears the owner label, through the edit's change signal.
    m_newKey->clear();
}

void CCustomizeDlg::OnRemoveKey()
{
    const int32_t id = ChosenKeyCommand();
    const int row = m_currentKeys->currentRow();
    QList<QKeySequence> keys = m_commands.Keys(id);
    if (id == 0 || row < 0 || row >= keys.size())
        return;
    // Removing row 0 of Ctrl+C and Ctrl+Ins leaves Ctrl+Ins as the first key, which the menus then
    // show. Removing the only key passes an empty list.
    keys.removeAt(row);
    m_commands.SetKeys(id, keys);
}

void CCustomizeDlg::OnResetKeys()
{
    m_commands.ResetKeys();
}

// Options

QWidget* CCustomizeDlg::CreateOptionsTab()
{
    auto* page = new QWidget(this);
    m_screenTips = new QCheckBox(tr("Show Screen&Tips on toolbars"), page);
    m_keysInTips = new QCheckBox(tr("Show shortcut &keys in ScreenTips"), page);
    m_textLabels = new QCheckBox(tr("Show text &labels"), page);
    m_screenTips->setObjectName(QStringLiteral("screenTips"));
    m_keysInTips->setObjectName(QStringLiteral("keysInTips"));
    m_textLabels->setObjectName(QStringLiteral("textLabels"));
    // The boxes are set from the options before apply is connected, so loading them does not write
    // them back.
    const CToolbarCustomizer::SOptions options = m_customizer.Options();
    m_screenTips->setChecked(options.screenTips);
    m_keysInTips->setChecked(options.shortcutsInTips);
    m_keysInTips->setEnabled(options.screenTips);
    m_textLabels->setChecked(options.textLabels);
    auto apply = [this]
    {
        // Keys in tips have no effect without tips, so the box is disabled but keeps its check
        // mark. Its state is still passed on, and it applies again once tips are turned back on.
        m_keysInTips->setEnabled(m_screenTips->isChecked());
        m_customizer.SetOptions(
            {m_screenTips->isChecked(), m_keysInTips->isChecked(), m_textLabels->isChecked()});
    };
    for (QCheckBox* box : {m_screenTips, m_keysInTips, m_textLabels})
        connect(box, &QCheckBox::toggled, this, apply);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Toolbars"), page));
    layout->addWidget(m_screenTips);
    layout->addWidget(m_keysInTips);
    layout->addWidget(m_textLabels);
    layout->addStretch();
    return page;
}
