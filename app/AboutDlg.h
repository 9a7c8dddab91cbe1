#pragma once

#include <QDialog>

// The About box: program icon, name, version and a link to the web page.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QString VersionText() const;

signals:
    void LinkClicked();
};
