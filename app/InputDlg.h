#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// A one-line prompt for a new name: OK only with a text.
class CInputDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CInputDlg(QWidget* parent = nullptr);

    // Set by the caller before the dialog runs; m_value is the answer on OK.
    QString m_caption;
    QString m_prompt;
    QString m_value;

    QLineEdit* ValueBox() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }

    // The value typed, or none when cancelled.
    static std::optional<QString> Ask(QWidget* parent, const QString& caption, const QString& prompt,
                                      const QString& value);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnValueChanged();

    QLabel* m_label;
    QLineEdit* m_edit;
    QPushButton* m_ok;
};
