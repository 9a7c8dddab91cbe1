#include "DocumentExercise.h"

#include "model/TolvaneDoc.h"

#include <fstream>
#include <vector>

namespace
{

bool WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return bool(out);
}

} // namespace

EDocumentExercise ExerciseDocument(const uint8_t* data, size_t size, const std::filesystem::path& folder)
{
    const std::filesystem::path first = folder / "input.mdl";
    const std::filesystem::path second = folder / "saved.mdl";
    if (!WriteBytes(first, data, size))
        return EDocumentExercise::refused;
    CTolvaneDoc doc;
    if (!doc.OnOpenDocument(first))
        return EDocumentExercise::refused;
    const std::vector<uint8_t> saved = doc.StoreFile();
    if (!WriteBytes(second, saved.data(), saved.size()))
        return EDocumentExercise::unstable;
    CTolvaneDoc again;
    if (!again.OnOpenDocument(second) || again.StoreFile() != saved)
        return EDocumentExercise::unstable;
    again.OnCloseDocument();
    doc.OnCloseDocument();
    return EDocumentExercise::opened;
}
