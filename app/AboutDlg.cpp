/*
 * Builds the whole About box in its constructor and leaves the link to its owner: a click opens
 * nothing here but comes out as the LinkClicked signal. The version label is kept in no member;
 * VersionText finds it again by its object name, so the name set and the name searched for must
 * stay the same.
 */
#include "app/AboutDlg.h"

#include "app/AppResources.h"
#include "app/TolvaneApp.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const QString app = LoadQString(Str::appName);
    setWindowTitle(tr("About %1").arg(app));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(QSize(48, 48)));
    icon->setAlignment(Qt::AlignTop);
    auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(app), this);
    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("version"));
    // The call takes these four variables, but the dialog shows just the text it returns.
    int major = 0, minor = 0, build = 0, revision = 0;
    version->setText(
        tr("Version %1").arg(CTolvaneApp::GetVersionString(major, minor, build, revision, false)));
    auto* link =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Go to the Tolvane web page")), this);
    link->setObjectName(QStringLiteral("link"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, &CAboutDlg::LinkClicked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 2, beside name, version and link; the buttons fill row 3 across
    // both columns.
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(name, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(link, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setHorizontalSpacing(16);
}

QString CAboutDlg::VersionText() const
{
    auto* version = findChild<QLabel*>(QStringLiteral("version"));
    return version ? version->text() : QString();
}
