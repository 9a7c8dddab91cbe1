/*
 * Writes a picture to a file whose format follows from its name. The filter string from the
 * resources is the one source of known formats: Filters parses it once, and the dialog text, the
 * name completion and the format lookup all draw on it. Write checks name and picture, then
 * encodes into a QSaveFile, with giflib for GIF and QImageWriter for the rest, and commits only if
 * encoding succeeded. Errors travel as text, an empty string meaning success.
 */
#include "app/ImageExport.h"

#include "app/AppResources.h"
#include "resources/StringTable.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <gif_lib.h>

#include <vector>

namespace ImageExport
{

namespace
{

// The filter text keeps the dialog's own form: description|pattern pairs.
std::vector<SFilter> ParseFilters()
{
    // "PNG Files (*.png)|*.png||" splits into four fields: the first pair becomes a filter, and
    // the empty description of the second ends the list. A pattern must name a single extension,
    // since FormatOfName compares it whole.
    std::vector<SFilter> filters;
    const QStringList fields = LoadQString(Str::imageFileFilter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
    {
        if (fields[i].isEmpty())
            break;
        QString extension = fields[i + 1];
        extension.remove(QStringLiteral("*."));
        filters.push_back({fields[i], extension.toLower()});
    }
    return filters;
}

int GifWriteToFile(GifFileType* gif, const GifByteType* bytes, int length)
{
    // UserData is the file handed to EGifOpen. A returned count below length, or -1, tells giflib
    // that the write failed.
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return int(file->write(reinterpret_cast<const char*>(bytes), length));
}

QString GifError(int code)
{
    // giflib returns null for a code it does not know.
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

// Qt has no GIF writer: the picture is reduced to 256 colours and encoded
// with giflib.
QString WriteGif(const QImage& image, QSaveFile& file)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    // The map always has 256 entries, since giflib accepts only powers of two; a shorter colour
    // table leaves the rest black.
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colours[size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                              GifByteType(qBlue(table[i]))};
    int error = 0;
    GifFileType* gif = EGifOpen(&file, GifWriteToFile, &error);
    if (!gif)
        return GifError(error);
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The order is fixed by the GIF format: screen, image, then rows. The chain stops at the first
    // failure, and the row loop then does not run.
    bool written = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // Rows go out one by one because QImage pads each to a multiple of four bytes: a width of 5
    // takes 8.
    for (int y = 0; written && y < indexed.height(); ++y)
        written =
            EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    // Read now, because EGifCloseFile frees gif.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    int closeError = 0;
    // Closing writes the end of the file and can fail itself, but an earlier error is the one
    // reported.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && written)
        return GifError(closeError);
    return written ? QString() : GifError(lastError);
}

} // namespace

const std::vector<SFilter>& Filters()
{
    static const std::vector<SFilter> filters = ParseFilters();
    return filters;
}

QString DialogFilter()
{
    QStringList list;
    for (const SFilter& filter : Filters())
        list << filter.description;
    return list.join(QStringLiteral(";;"));
}

QString FormatOfName(const QString& path)
{
    // "Photo.JPEG" becomes "jpg", the spelling looked for in the filter list.
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpeg"))
        suffix = QStringLiteral("jpg");
    else if (suffix == QLatin1String("tiff"))
        suffix = QStringLiteral("tif");
    for (const SFilter& filter : Filters())
        if (filter.extension == suffix)
            return suffix;
    return {};
}

QString NameForFilter(const QString& path, int filterIndex)
{
    if (!FormatOfName(path).isEmpty())
        return path;
    const std::vector<SFilter>& filters = Filters();
    if (filters.empty())
        return path;
    // An index outside 1 to the filter count falls back to the first filter. With the png filter,
    // "view.v2" becomes "view.v2.png" and "view." becomes "view.png".
    const size_t index =
        filterIndex >= 1 && size_t(filterIndex) <= filters.size() ? size_t(filterIndex - 1) : 0;
    QString named = path;
    if (!named.endsWith(QLatin1Char('.')))
        named += QLatin1Char('.');
    return named + filters[index].extension;
}

QString Write(const QImage& image, const QString& path)
{
    const QString format = FormatOfName(path);
    if (format.isEmpty())
        return QStringLiteral("No image format is known for the name %1.").arg(QFileInfo(path).fileName());
    if (image.isNull())
        return QStringLiteral("There is no picture to save.");
    // Written beside the target and renamed at the end: a failed write
    // leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString error;
    if (format == QLatin1String("gif"))
        error = WriteGif(image, file);
    else
    {
        // The format is passed explicitly, as the writer gets a device rather than a file name to
        // go by.
        QImageWriter writer(&file, format == QLatin1String("jpg") ? "jpeg" : format.toLatin1());
        // JPEG has no alpha, and a view's picture is opaque anyway.
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            error = writer.errorString();
    }
    if (!error.isEmpty())
    {
        file.cancelWriting();
        return error;
    }
    // Only here does the new file take the target's place; an error held back from earlier writes
    // also shows up here.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace ImageExport
