/*
 * Shows a document's four texts for editing and the three times of its file for reading. The
 * constructor copies the texts into the boxes, and Properties reads them back into a new struct.
 * Nothing is written to the document here, so the caller has to check that the dialog was accepted
 * before using the result.
 */
#include "app/PropertiesDlg.h"

#include "app/AppResources.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{

// The user's long date and time; a file whose status cannot be read shows
// the start of the epoch.
QString FileTime(const QFileInfo& info, QFileDevice::FileTime which)
{
    // The time is also invalid where the file system keeps no such stamp, which can happen for the
    // creation time; that case too falls back to the epoch. The epoch is set in UTC and shown in
    // local time, so five hours west of it reads 19:00 on the day before.
    QDateTime time = info.exists() ? info.fileTime(which) : QDateTime();
    if (!time.isValid())
        time = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return QLocale::system().toString(time.toLocalTime(), QLocale::LongFormat).left(128);
}

} // namespace

CPropertiesDlg::CPropertiesDlg(const SDocumentProperties& properties, const QString& path, QWidget* parent)
    : QDialog(parent), m_title(new QLineEdit(ToQString(properties.title), this)),
      m_description(new QLineEdit(ToQString(properties.description), this)),
      m_author(new QLineEdit(ToQString(properties.author), this)),
      m_comments(new QPlainTextEdit(ToQString(properties.comments), this))
{
    setWindowTitle(tr("Properties"));
    // Tab leaves the box as in the single-line fields, instead of typing a tab character.
    m_comments->setTabChangesFocus(true);
    auto* form = new QFormLayout;
    form->addRow(tr("&Title:"), m_title);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(tr("&Author:"), m_author);
    form->addRow(tr("&Comments:"), m_comments);
    // Names and times are paired by position, and DateLabel uses the same order, so all three must
    // change together.
    const char* names[3] = {"Created:", "Last Modified:", "Last Accessed:"};
    const QFileDevice::FileTime times[3] = {QFileDevice::FileBirthTime, QFileDevice::FileModificationTime,
                                            QFileDevice::FileAccessTime};
    const QFileInfo info(path);
    for (int i = 0; i < 3; ++i)
    {
        m_dates[i] = new QLabel(path.isEmpty() ? QString() : FileTime(info, times[i]), this);
        m_dates[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(tr(names[i]), m_dates[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The height comes from the finished layout, so this has to stay last.
    resize(460, sizeHint().height());
}

SDocumentProperties CPropertiesDlg::Properties() const
{
    SDocumentProperties properties;
    properties.title = ToU16(m_title->text());
    properties.description = ToU16(m_description->text());
    properties.author = ToU16(m_author->text());
    properties.comments = ToU16(m_comments->toPlainText());
    return properties;
}
