/*
 * Asks the user for one line of text. Ask stores caption, prompt and start value in a dialog on
 * the stack and runs it; showEvent moves them into the widgets, and accept takes the edited text
 * back into m_value. Empty text is never accepted, so a result from Ask holds at least one
 * character, and no result means the user cancelled.
 */
#include "app/InputDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CInputDlg::CInputDlg(QWidget* parent)
    : QDialog(parent), m_label(new QLabel(QStringLiteral("Prompt"), this)), m_edit(new QLineEdit(this))
{
    m_label->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInputDlg::reject);
    connect(m_edit, &QLineEdit::textChanged, this, &CInputDlg::OnValueChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(280);
}

std::optional<QString> CInputDlg::Ask(QWidget* parent, const QString& caption, const QString& prompt,
                                      const QString& value)
{
    CInputDlg dialog(parent);
    dialog.m_caption = caption;
    dialog.m_prompt = prompt;
    dialog.m_value = value;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.m_value;
}

void CInputDlg::showEvent(QShowEvent* event)
{
    setWindowTitle(m_caption);
    m_label->setText(m_prompt);
    m_edit->setText(m_value);
    m_edit->selectAll();
    m_edit->setFocus();
    // Called directly because setText emits no textChanged when the text stays the same: with an
    // empty start value OK would otherwise begin enabled.
    OnValueChanged();
    QDialog::showEvent(event);
}

void CInputDlg::OnValueChanged()
{
    // Only the length counts; a single space is enough to enable OK.
    m_ok->setEnabled(!m_edit->text().isEmpty());
}

void CInputDlg::accept()
{
    // Enter reaches here even while OK is disabled.
    if (m_edit->text().isEmpty())
        return;
    m_value = m_edit->text();
    QDialog::accept();
}
