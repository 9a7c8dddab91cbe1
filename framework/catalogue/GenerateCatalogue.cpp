// Build-time generator of the catalogue tables.
//
//   GenerateCatalogue Catalogue.txt OldCatalogueIndex.txt PartClasses.txt PartFamilies.h
//                     CatalogueData.cpp PartClassData.cpp PartFamilyClasses.h PartIndices.h
//
// Reads the three readable tables, checks them (and the declarations of the
// families' index spans against the table's families) and writes the two
// sources that the core library compiles, with the families' index spans, the
// header of the families' class lists that the registration functions
// include, and the header of each class's index by name that the tests and
// benchmarks include. Any fault in the tables stops the build with the file,
// the line and the reason; nothing is written then.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int kCatalogueSize = 1017;
constexpr int kOldCatalogueSize = 345;
constexpr int kCataloguePartCount = 785;
// The entry readers load an entry into a buffer of 256 UTF-16 units.
constexpr size_t kMaxEntryLength = 255;

struct SError
{
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw SError{where + ": " + what};
}

struct SLine
{
    int number;
    std::vector<std::string> cells;
};

// Rows of a table file: '#' lines and blank lines are comments; cells are
// separated by exactly one TAB each, so an empty cell is an absent field.
std::vector<SLine> ReadTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, "cannot be opened");
    std::vector<SLine> rows;
    std::string text;
    int number = 0;
    while (std::getline(in, text))
    {
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        SLine line{number, {}};
        size_t start = 0;
        for (;;)
        {
            size_t tab = text.find('\t', start);
            line.cells.push_back(
                text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

std::string At(const std::string& path, const SLine& line)
{
    return path + ":" + std::to_string(line.number);
}

int ParseInt(const std::string& where, const std::string& text, const char* what)
{
    if (text.empty() || text.size() > 6)
        Fail(where, std::string("bad ") + what + " \"" + text + "\"");
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        Fail(where, std::string("bad ") + what + " \"" + text + "\"");
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            Fail(where, std::string("bad ") + what + " \"" + text + "\"");
    return std::stoi(text);
}

// UTF-8 to UTF-16, rejecting malformed input rather than guessing.
std::u16string ToUtf16(const std::string& where, const std::string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size();)
    {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        int extra = 0;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0)
            cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            cp = c & 0x07, extra = 3;
        else
            Fail(where, "text is not UTF-8");
        if (i + extra >= s.size())
            Fail(where, "text is not UTF-8");
        for (int k = 1; k <= extra; ++k)
        {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                Fail(where, "text is not UTF-8");
            cp = (cp << 6) | (d & 0x3F);
        }
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            Fail(where, "text is not UTF-8");
        if ((cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0))
            Fail(where, "control character in text");
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(cp));
        i += 1 + extra;
    }
    return out;
}

// A u"" literal in plain ASCII: everything outside printable ASCII is escaped.
std::string Utf16Literal(const std::u16string& s)
{
    std::string out = "u\"";
    char buf[16];
    for (char16_t c : s)
    {
        if (c == u'\t')
            out += "\\t";
        else if (c == u'"' || c == u'\\')
            out += '\\', out += static_cast<char>(c);
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else if (c < 0xD800 || c > 0xDFFF)
        {
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
        else
        {
            // Surrogate halves have no character name; a hex escape ends at the split.
            std::snprintf(buf, sizeof buf, "\\x%04X\" u\"", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out + "\"";
}

std::string CLiteral(const std::string& s)
{
    return "\"" + s + "\"";
}

// Splits like the run-time entry readers: runs of the separator count as one.
std::vector<std::string> Tokens(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size())
    {
        while (i < s.size() && s[i] == sep)
            ++i;
        size_t j = s.find(sep, i);
        if (j == std::string::npos)
            j = s.size();
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

bool IsHexDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) {
                                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                                                (c >= 'A' && c <= 'F');
                                     });
}

bool IsClassName(const std::string& s)
{
    if (s.size() < 2 || s[0] != 'C')
        return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                                  (c >= 'A' && c <= 'Z') || c == '_';
                       });
}

struct SEntry
{
    std::u16string text;
    std::string key;
    bool hasCategory = false;
};

std::vector<SEntry> ReadCatalogue(const std::string& path)
{
    std::vector<SEntry> entries;
    std::map<std::string, int> keys;
    for (const SLine& line : ReadTable(path))
    {
        const std::string where = At(path, line);
        const auto& c = line.cells;
        if (c.size() < 4 || c.size() > 6)
            Fail(where, "expected index, number, name, colour and optional category and extra field, found " +
                            std::to_string(c.size()) + " columns");
        int index = ParseInt(where, c[0], "index");
        if (index != static_cast<int>(entries.size()))
            Fail(where, "index " + std::to_string(index) + " out of order, expected " +
                            std::to_string(entries.size()));
        if (index >= kCatalogueSize)
            Fail(where, "more than " + std::to_string(kCatalogueSize) + " rows");

        // An empty field would vanish when the entry is split at runs of TABs and
        // shift the fields behind it, so only trailing fields may be absent.
        std::vector<std::string> fields(c.begin() + 1, c.end());
        while (!fields.empty() && fields.back().empty())
            fields.pop_back();
        for (size_t k = 0; k < fields.size(); ++k)
            if (fields[k].empty())
                Fail(where, "empty field " + std::to_string(k + 1) + " before a field that is present");
        if (fields.size() < 3)
            Fail(where, "number, name and colour are required");

        const std::string& number = fields[0];
        // Keys are compared as UTF-16 at run time and sorted bytewise here; ASCII
        // keeps the two orders the same.
        if (!std::all_of(number.begin(), number.end(), [](char c) { return c > ' ' && c < 0x7F; }))
            Fail(where, "number field \"" + number + "\" holds a blank or a character outside ASCII");
        if (number.front() == ':' || number.back() == ':' || number.find("::") != std::string::npos)
            Fail(where, "number field \"" + number + "\" has an empty part");
        std::vector<std::string> parts = Tokens(number, ':');
        if (parts.size() > 2)
            Fail(where, "number field \"" + number + "\" has more than one ':'");
        if (parts.size() == 2 && parts[0] == parts[1])
            Fail(where, "number field \"" + number + "\" repeats its key");
        auto [it, fresh] = keys.emplace(parts[0], index);
        if (!fresh)
            Fail(where,
                 "catalogue key \"" + parts[0] + "\" already used by index " + std::to_string(it->second));

        if (fields[1].front() == ' ' || fields[1].back() == ' ')
            Fail(where, "name has a leading or trailing blank");
        if (!IsHexDigits(fields[2]) || fields[2].size() > 8)
            Fail(where, "colour \"" + fields[2] + "\" is not 1 to 8 hexadecimal digits");
        if (fields.size() > 3)
        {
            int category = ParseInt(where, fields[3], "category");
            if (category < 0 || category > 9)
                Fail(where, "category " + fields[3] + " out of range");
        }
        if (fields.size() > 4 && fields[4].find_first_of(" :") != std::string::npos)
            Fail(where, "extra field \"" + fields[4] + "\" holds a blank or ':'");

        std::string joined;
        for (size_t k = 0; k < fields.size(); ++k)
            joined += (k ? "\t" : "") + fields[k];
        SEntry entry{ToUtf16(where, joined), parts[0], fields.size() > 3};
        if (entry.text.size() > kMaxEntryLength)
            Fail(where, "entry is " + std::to_string(entry.text.size()) + " characters long, at most " +
                            std::to_string(kMaxEntryLength) + " fit");
        entries.push_back(std::move(entry));
    }
    if (entries.size() != static_cast<size_t>(kCatalogueSize))
        Fail(path, std::to_string(entries.size()) + " rows, expected " + std::to_string(kCatalogueSize));
    int parts = static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const SEntry& e) { return e.hasCategory; }));
    if (parts != kCataloguePartCount)
        Fail(path, std::to_string(parts) + " entries with a category, expected " +
                       std::to_string(kCataloguePartCount));
    return entries;
}

std::vector<int> ReadOldIndex(const std::string& path)
{
    std::vector<int> values;
    for (const SLine& line : ReadTable(path))
    {
        const std::string where = At(path, line);
        if (line.cells.size() != 2)
            Fail(where, "expected old and current index");
        int oldIndex = ParseInt(where, line.cells[0], "old index");
        if (oldIndex != static_cast<int>(values.size()))
            Fail(where,
                 "old index " + line.cells[0] + " out of order, expected " + std::to_string(values.size()));
        int current = ParseInt(where, line.cells[1], "current index");
        if (current < 0 || current >= kCatalogueSize)
            Fail(where, "current index " + line.cells[1] + " outside the catalogue");
        values.push_back(current);
    }
    if (values.size() != static_cast<size_t>(kOldCatalogueSize))
        Fail(path, std::to_string(values.size()) + " rows, expected " + std::to_string(kOldCatalogueSize));
    return values;
}

struct SClass
{
    std::string name;
    int index;
    bool factory;
    bool insertable;
    std::string family;
};

// A family name becomes part of C++ names (kStripIndices, TV_STRIP_CLASSES).
bool IsFamilyName(const std::string& s)
{
    if (s.empty() || s[0] < 'A' || s[0] > 'Z')
        return false;
    return std::all_of(
        s.begin(), s.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::vector<SClass> ReadClasses(const std::string& path, const std::vector<SEntry>& entries)
{
    std::vector<SClass> classes;
    std::map<std::string, int> names;
    std::vector<int> factoryLine(kCatalogueSize, 0);
    int lastIndex = -1;
    for (const SLine& line : ReadTable(path))
    {
        const std::string where = At(path, line);
        const auto& c = line.cells;
        if (c.size() < 4 || c.size() > 5)
            Fail(where, "expected class, index, role, family and an optional note");
        SClass cls{c[0], ParseInt(where, c[1], "index"), false, false, c[3]};
        if (!IsClassName(cls.name))
            Fail(where, "\"" + cls.name + "\" is not a class name");
        if (!IsFamilyName(cls.family))
            Fail(where, "\"" + cls.family + "\" is not a family name (CamelCase letters and digits)");
        auto [it, fresh] = names.emplace(cls.name, line.number);
        if (!fresh)
            Fail(where, "class " + cls.name + " already listed on line " + std::to_string(it->second));
        if (c[2] == "factory")
            cls.factory = true;
        else if (c[2] == "insertable")
            cls.factory = cls.insertable = true;
        else if (c[2] != "sub-part")
            Fail(where, "unknown role \"" + c[2] + "\"");
        if (cls.index < (cls.factory ? 0 : -1) || cls.index >= kCatalogueSize)
            Fail(where, "index " + c[1] + " outside the catalogue");
        if (cls.index >= 0)
        {
            if (cls.index < lastIndex)
                Fail(where, "index " + c[1] + " out of catalogue order");
            lastIndex = cls.index;
        }
        if (cls.factory)
        {
            if (factoryLine[cls.index])
                Fail(where, "index " + c[1] + " already has a factory class on line " +
                                std::to_string(factoryLine[cls.index]));
            factoryLine[cls.index] = line.number;
        }
        classes.push_back(cls);
    }
    for (int i = 0; i < kCatalogueSize; ++i)
        if (entries[i].hasCategory && !factoryLine[i])
            Fail(path, "catalogue part " + std::to_string(i) + " has no factory class");
    return classes;
}

std::string CatalogueSource(const std::vector<SEntry>& entries, const std::vector<int>& oldIndex)
{
    std::ostringstream os;
    os << "// Generated from framework/catalogue/Catalogue.txt and OldCatalogueIndex.txt; do not edit.\n"
          "#include \"framework/catalogue/CatalogueData.h\"\n\n"
          "const char16_t* const g_catalogueEntries[] = {\n";
    for (size_t i = 0; i < entries.size(); ++i)
        os << "    " << Utf16Literal(entries[i].text) << ", // " << i << "\n";
    os << "};\n\nconst SCatalogueKey g_catalogueKeys[] = {\n";
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Keys are ASCII, so byte order equals the UTF-16 order the lookup compares in.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return entries[a].key < entries[b].key; });
    for (int i : order)
        os << "    {" << Utf16Literal(ToUtf16("key", entries[i].key)) << ", " << i << "},\n";
    os << "};\n\nconst int32_t g_oldCatalogueIndex[] = {\n";
    for (size_t i = 0; i < oldIndex.size(); ++i)
        os << (i % 16 == 0 ? "    " : " ") << oldIndex[i] << "," << (i % 16 == 15 ? "\n" : "");
    os << "\n};\n";
    return os.str();
}

std::string ClassSource(const std::vector<SClass>& classes)
{
    std::ostringstream os;
    os << "// Generated from framework/catalogue/PartClasses.txt; do not edit.\n"
          "#include \"framework/PartClassTable.h\"\n"
          "#include \"framework/catalogue/CatalogueData.h\"\n\n"
          "SPartClass g_partClasses[] = {\n";
    for (const SClass& c : classes)
        os << "    {" << c.index << ", " << CLiteral(c.name) << ", " << (c.factory ? "true" : "false") << ", "
           << (c.insertable ? "true" : "false") << ", nullptr, nullptr},\n";
    os << "};\n\nconst int32_t g_partClassCount = " << classes.size() << ";\n\n";
    os << "const int16_t g_factoryClassOfIndex[] = {\n";
    std::vector<int> byIndex(kCatalogueSize, -1);
    for (size_t k = 0; k < classes.size(); ++k)
        if (classes[k].factory)
            byIndex[classes[k].index] = static_cast<int>(k);
    for (int i = 0; i < kCatalogueSize; ++i)
        os << (i % 16 == 0 ? "    " : " ") << byIndex[i] << "," << (i % 16 == 15 ? "\n" : "");
    os << "\n};\n\nconst int16_t g_partClassesByName[] = {\n";
    std::vector<int> order(classes.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return classes[a].name < classes[b].name; });
    for (size_t k = 0; k < order.size(); ++k)
        os << (k % 16 == 0 ? "    " : " ") << order[k] << "," << (k % 16 == 15 ? "\n" : "");
    os << "\n};\n";
    return os.str();
}

// StripPart -> STRIP_PART, for the macro names.
std::string MacroName(const std::string& family)
{
    std::string out;
    for (size_t i = 0; i < family.size(); ++i)
    {
        const char c = family[i];
        if (c >= 'A' && c <= 'Z' && i > 0 && !(family[i - 1] >= 'A' && family[i - 1] <= 'Z'))
            out += '_';
        out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return out;
}

struct SFamily
{
    std::string name;
    std::vector<int> indices; // of its factory classes, in table order
    std::vector<std::string> factory;
    std::vector<std::string> pieces;
};

// The families in order of their first row; each must build something.
std::vector<SFamily> Families(const std::string& path, const std::vector<SClass>& classes)
{
    std::vector<SFamily> families;
    std::set<std::string> macros;
    for (const SClass& c : classes)
    {
        auto it = std::find_if(families.begin(), families.end(),
                               [&](const SFamily& f) { return f.name == c.family; });
        if (it == families.end())
        {
            if (!macros.insert(MacroName(c.family)).second)
                Fail(path, "family " + c.family + " gives the same macro names as another family");
            families.push_back({c.family, {}, {}, {}});
            it = families.end() - 1;
        }
        (c.factory ? it->factory : it->pieces).push_back(c.name);
        if (c.factory)
            it->indices.push_back(c.index);
    }
    for (const SFamily& f : families)
        if (f.factory.empty())
            Fail(path, "family " + f.name + " has no factory class");
    return families;
}

// The checked-in declarations of the families' index spans must name exactly
// the families of the table, so that a family added to one is seen in both.
void CheckFamilyDeclarations(const std::string& path, const std::vector<SFamily>& families)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, "cannot be opened");
    const std::string prefix = "extern const std::span<const int> k";
    const std::string suffix = "Indices;";
    std::set<std::string> declared;
    std::string text;
    int number = 0;
    while (std::getline(in, text))
    {
        ++number;
        if (text.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (text.size() < prefix.size() + suffix.size() ||
            text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
            Fail(path + ":" + std::to_string(number), "expected " + prefix + "<Family>" + suffix);
        const std::string name = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
        if (std::none_of(families.begin(), families.end(), [&](const SFamily& f) { return f.name == name; }))
            Fail(path + ":" + std::to_string(number), "family " + name + " is not in the class table");
        declared.insert(name);
    }
    for (const SFamily& f : families)
        if (!declared.count(f.name))
            Fail(path, "declares no index span for the family " + f.name);
}

std::string FamilyClassHeader(const std::vector<SFamily>& families)
{
    std::ostringstream os;
    os << "// Generated from framework/catalogue/PartClasses.txt; do not edit.\n"
          "#pragma once\n\n"
          "// For each family, the classes its registration function enters:\n"
          "//   RegisterCatalogueClasses<TV_STRIP_CLASSES>()\n";
    for (const SFamily& f : families)
    {
        auto list = [&](const char* suffix, const std::vector<std::string>& names)
        {
            os << "#define TV_" << MacroName(f.name) << suffix;
            for (size_t k = 0; k < names.size(); ++k)
                os << (k % 8 == 0 ? " \\\n    " : " ") << names[k] << (k + 1 < names.size() ? "," : "");
            os << "\n";
        };
        os << "\n";
        list("_CLASSES", f.factory);
        if (!f.pieces.empty())
            list("_PIECES", f.pieces);
    }
    return os.str();
}

// The families' index spans, defined beside the class table.
std::string FamilySpans(const std::vector<SFamily>& families)
{
    std::ostringstream os;
    os << "\n#include \"framework/PartFamilies.h\"\n\nnamespace\n{\n";
    for (const SFamily& f : families)
    {
        os << "\nconst int k" << f.name << "[] = {";
        for (size_t k = 0; k < f.indices.size(); ++k)
            os << (k % 16 == 0 ? "\n    " : " ") << f.indices[k] << ",";
        os << "\n};\n";
    }
    os << "\n} // namespace\n\n";
    for (const SFamily& f : families)
        os << "extern const std::span<const int> k" << f.name << "Indices(k" << f.name << ");\n";
    return os.str();
}

// Each factory class's catalogue index under the class's name, for the tests
// and benchmarks that make one part: PartIndex::C044 rather than 417 and the
// part's number in a comment.
std::string IndexHeader(const std::vector<SClass>& classes)
{
    std::ostringstream os;
    os << "// Generated from framework/catalogue/PartClasses.txt; do not edit.\n"
          "#pragma once\n\n"
          "namespace PartIndex\n{\n\n";
    for (const SClass& c : classes)
        if (c.factory)
            os << "inline constexpr int " << c.name << " = " << c.index << ";\n";
    os << "\n} // namespace PartIndex\n";
    return os.str();
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        Fail(path, "cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 9)
    {
        std::cerr << "usage: " << argv[0]
                  << " Catalogue.txt OldCatalogueIndex.txt PartClasses.txt PartFamilies.h CatalogueData.cpp"
                     " PartClassData.cpp PartFamilyClasses.h PartIndices.h\n";
        return 2;
    }
    try
    {
        std::vector<SEntry> entries = ReadCatalogue(argv[1]);
        std::vector<int> oldIndex = ReadOldIndex(argv[2]);
        std::vector<SClass> classes = ReadClasses(argv[3], entries);
        std::vector<SFamily> families = Families(argv[3], classes);
        CheckFamilyDeclarations(argv[4], families);
        std::string catalogue = CatalogueSource(entries, oldIndex);
        std::string classSource = ClassSource(classes) + FamilySpans(families);
        std::string familyHeader = FamilyClassHeader(families);
        Write(argv[5], catalogue);
        Write(argv[6], classSource);
        Write(argv[7], familyHeader);
        Write(argv[8], IndexHeader(classes));
    }
    catch (const SError& e)
    {
        std::cerr << "catalogue generator: error: " << e.message << "\n";
        return 1;
    }
    return 0;
}
