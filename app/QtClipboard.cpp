/*
 * Carries a model's bytes over the system clipboard under a private MIME type. MimeType is the one
 * source of that name for writing, reading and testing.
 */
#include "app/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QString CQtClipboard::MimeType()
{
    return QStringLiteral("application/x-tolvane-model");
}

void CQtClipboard::SetModelBytes(std::vector<uint8_t> bytes)
{
    auto* data = new QMimeData;
    // QByteArray copies the bytes, so the vector may go afterwards; the clipboard takes ownership
    // of data.
    data->setData(MimeType(),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<uint8_t>> CQtClipboard::GetModelBytes()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(MimeType()))
        return std::nullopt;
    // An entry without bytes gives an empty vector, not nullopt.
    QByteArray bytes = data->data(MimeType());
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool CQtClipboard::HasModelBytes()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeType());
}
