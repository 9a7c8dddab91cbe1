// The part list of a model: how many of each catalogue part it holds, their
// weight, and the text export.

#include "model/Model.h"

#include "framework/Part.h"
#include "platform/Text.h"

#include <fstream>
#include <ostream>
#include <string>

namespace
{

// Counts of the top-level parts by catalogue index; pieces of composite
// parts are not counted.
CModel::CIndexTable CountByIndex(const CModel::CPartList& parts)
{
    CModel::CIndexTable counts{};
    for (const auto& part : parts)
    {
        const int index = part->GetCatalogueIndex();
        if (index >= 0 && index < kCatalogueSize)
            ++counts[size_t(index)];
    }
    return counts;
}

} // namespace

void CModel::FillPartListDialog(
    const std::function<void(const std::u16string& text, int32_t count)>& addLine) const
{
    if (!addLine)
        return;
    const CIndexTable counts = CountByIndex(m_parts);
    for (int index = 0; index < kCatalogueSize; ++index)
        if (counts[size_t(index)] > 0 && IsCataloguePartIndex(index))
            addLine(GetCatalogueText(index, 0), counts[size_t(index)]);
}

double CModel::GetTotalWeight() const
{
    double total = 0.0;
    for (const auto& part : m_parts)
        total += part->GetWeight();
    return total;
}

bool CModel::ExportPartList(std::ostream& out) const
{
    const CIndexTable counts = CountByIndex(m_parts);
    for (int index = 0; index < kCatalogueSize && out; ++index)
        if (counts[size_t(index)] > 0 && IsCataloguePartIndex(index))
            out << TextToWindows1252(GetCatalogueText(index, 1)) << '\t' << counts[size_t(index)] << "\r\n";
    out.flush();
    return bool(out);
}

bool CModel::ExportPartList(const std::filesystem::path& path) const
{
    // Binary, so that the line ends are CR LF on every system.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !ExportPartList(out))
        return false;
    out.close();
    return bool(out);
}
