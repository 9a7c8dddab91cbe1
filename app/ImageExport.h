#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// Pictures of the view written as image files. The file formats are those of
// the Save Image As filter; the format follows the name's extension.
namespace ImageExport
{

struct SFilter
{
    QString description; // "PNG Files (*.png)"
    QString extension;   // "png"
};

// The filters of the save dialog, in the order of the stored "Image format"
// index (1-based).
const std::vector<SFilter>& Filters();
// The filter list in the form of a file dialog ("a;;b").
QString DialogFilter();

// The format of a file name by its extension, without case: "bmp", "gif",
// "jpg", "png" or "tif"; empty when no writer knows it.
QString FormatOfName(const QString& path);
// The name as written: a name whose extension no writer knows gets the
// chosen filter's (1-based index) extension appended.
QString NameForFilter(const QString& path, int filterIndex);

// Writes the picture in the format of the name's extension. Empty on
// success, else the reason (the file is not left half-written).
QString Write(const QImage& image, const QString& path);

} // namespace ImageExport
