#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolBar;
class CCommandTable;
class CToolbarCustomizer;

// The toolbars' Customize dialog, modeless: while it is open the toolbars'
// buttons are dragged instead of run. Commands by category to drag onto the
// toolbars, the toolbars themselves, the commands' keys and the options.
class CCustomizeDlg : public QDialog
{
    Q_OBJECT
public:
    CCustomizeDlg(CToolbarCustomizer& customizer, CCommandTable& commands, QWidget* parent);
    ~CCustomizeDlg() override;

    // Asks for a toolbar's name (title, current name); none when cancelled.
    using NameAsker = std::function<std::optional<QString>(const QString&, const QString&)>;
    void SetNameAsker(NameAsker asker) { m_askName = std::move(asker); }

    QTabWidget* Tabs() const { return m_tabs; }
    QListWidget* Categories() const { return m_categories; }
    QListWidget* CommandList() const { return m_commandList; }
    QListWidget* UserImageList() const { return m_userImages; }
    QListWidget* ToolbarList() const { return m_toolbarList; }
    QListWidget* KeyCommandList() const { return m_keyCommands; }
    QKeySequenceEdit* NewKeyEdit() const { return m_newKey; }
    QListWidget* CurrentKeyList() const { return m_currentKeys; }

    void SelectCategory(const QString& name);
    // The command list's row of a command; -1 when it is not listed.
    int CommandRow(int32_t id) const;

    // Commands tab: the chosen toolbar button's image.
    void OnUseImage();
    void OnTextOnly();
    void OnDefaultImage();
    // Toolbars tab
    void OnNewBar();
    void OnRenameBar();
    void OnDeleteBar();
    void OnResetBar();
    void OnResetAll();
    QToolBar* ChosenBar() const;
    // Keyboard tab
    void OnAssignKey();
    void OnRemoveKey();
    void OnResetKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* CreateCommandsTab();
    QWidget* CreateToolbarsTab();
    QWidget* CreateKeyboardTab();
    QWidget* CreateOptionsTab();
    void FillCommands();
    void FillToolbars();
    void FillKeyCommands();
    void ShowKeys();
    void ShowSelection();
    int32_t ChosenKeyCommand() const;
    std::optional<QString> AskName(const QString& title, const QString& current);
    void RefuseName(const QString& name);

    CToolbarCustomizer& m_customizer;
    CCommandTable& m_commands;
    NameAsker m_askName;
    QTabWidget* m_tabs;
    QListWidget* m_categories = nullptr;
    QListWidget* m_commandList = nullptr;
    QLabel* m_selectedLabel = nullptr;
    QListWidget* m_userImages = nullptr;
    QPushButton* m_useImage = nullptr;
    QPushButton* m_textOnly = nullptr;
    QPushButton* m_defaultImage = nullptr;
    QListWidget* m_toolbarList = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_reset = nullptr;
    QListWidget* m_keyCategories = nullptr;
    QListWidget* m_keyCommands = nullptr;
    QListWidget* m_currentKeys = nullptr;
    QKeySequenceEdit* m_newKey = nullptr;
    QLabel* m_keyOwner = nullptr;
    QCheckBox* m_screenTips = nullptr;
    QCheckBox* m_keysInTips = nullptr;
    QCheckBox* m_textLabels = nullptr;
    // Where a press on the command list started a drag.
    std::optional<QPoint> m_pressAt;
    bool m_filling = false;
};
