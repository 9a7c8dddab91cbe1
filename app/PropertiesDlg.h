#pragma once

#include "model/DocumentHost.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A document's title, description, author and comments, with the dates of
// its file (none for a document never saved).
class CPropertiesDlg : public QDialog
{
    Q_OBJECT
public:
    CPropertiesDlg(const SDocumentProperties& properties, const QString& path, QWidget* parent = nullptr);

    // The texts as the boxes hold them.
    SDocumentProperties Properties() const;

    QLineEdit* TitleBox() const { return m_title; }
    QLineEdit* DescriptionBox() const { return m_description; }
    QLineEdit* AuthorBox() const { return m_author; }
    QPlainTextEdit* CommentsBox() const { return m_comments; }
    // Created, last modified and last accessed.
    QLabel* DateLabel(int which) const { return m_dates[which]; }

private:
    QLineEdit* m_title;
    QLineEdit* m_description;
    QLineEdit* m_author;
    QPlainTextEdit* m_comments;
    QLabel* m_dates[3] = {};
};
