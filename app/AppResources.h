#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// Qt access to the program's resources: string table texts, command images,
// the program icon and the view's cursors.

// Registers the compiled-in images; call once before the first icon is used.
void InitResources();

QString ToQString(std::u16string_view text);
std::u16string ToU16(const QString& text);

// The string table text of an id as a QString (empty when absent).
QString LoadQString(int32_t id);

// The image of a command; a null icon when it has none.
QIcon CommandIcon(int32_t command);
QIcon ProgramIcon();

// A cursor resource of the 3D view (CursorId); the arrow cursor for an
// unknown id.
QCursor LoadCursor(int32_t cursorId);
