/*
 * Turns the resource tables' ids and names into Qt objects. Commands and cursors are first looked
 * up as an icon name, which IconPath makes into the path of a compiled-in SVG image, so
 * InitResources has to run before them.
 */
#include "app/AppResources.h"

#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

#include <QPixmap>

// The macro declares a function of its own, so it must be expanded outside any namespace.
static void InitTolvaneQrc()
{
    Q_INIT_RESOURCE(tolvane);
}

void InitResources()
{
    InitTolvaneQrc();
}

QString ToQString(std::u16string_view text)
{
    // Copies by length, so the view needs no terminating zero.
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string ToU16(const QString& text)
{
    // The size counts UTF-16 units, not characters, which is what the target string needs.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

QString LoadQString(int32_t id)
{
    return ToQString(LoadString(id));
}

static QString IconPath(std::u16string_view name)
{
    return QStringLiteral(":/icons/") + ToQString(name) + QStringLiteral(".svg");
}

QIcon CommandIcon(int32_t command)
{
    std::u16string_view name = CommandIconName(command);
    return name.empty() ? QIcon() : QIcon(IconPath(name));
}

QIcon ProgramIcon()
{
    return QIcon(IconPath(u"tolvane"));
}

QCursor LoadCursor(int32_t cursorId)
{
    std::u16string_view name = CursorIconName(cursorId);
    if (name.empty())
        return QCursor(Qt::ArrowCursor);
    // The images are drawn on a 32 x 32 grid; the hot spot is where each one
    // points: the lens centre of the magnifier, the middle of the others.
    QPixmap pixmap = QIcon(IconPath(name)).pixmap(QSize(32, 32));
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    QPoint hotSpot = cursorId == CursorId::zoom ? QPoint(12, 12) : QPoint(16, 16);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}
