#pragma once

// Small stored classes for the archive tests, the corpus and the fuzzer: a
// model that owns pieces, pieces that own slots and sub-pieces, bolts that
// refer to the slots they pass, slots that refer to their owner and occupant,
// so that objects are met first deep inside other records, and back-references
// run both ways.

#include "platform/Archive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace archivetest
{

// Objects of these classes now alive: a failed read must free exactly what it made.
extern int g_liveObjects;

class CCounted : public CObject
{
protected:
    CCounted() { ++g_liveObjects; }
    CCounted(const CCounted&) = delete;
    ~CCounted() override { --g_liveObjects; }
};

class CModel;
class CSlot;
class CBolt;

class CPiece : public CCounted
{
    TV_DECLARE_SERIAL(CPiece)
public:
    void Serialize(CArchive& ar) override;

    CModel* m_model = nullptr;
    int32_t m_id = 0;
    bool m_flag = false;
    double m_length = 0;
    float m_matrix[16] = {};
    std::vector<std::unique_ptr<CSlot>> m_slots;
    std::vector<std::unique_ptr<CPiece>> m_subPieces;
};

class CBolt : public CPiece
{
    TV_DECLARE_SERIAL(CBolt)
public:
    void Serialize(CArchive& ar) override;

    float m_grip = 0;
    std::vector<CSlot*> m_threaded; // slots of other pieces that it passes
};

class CSlot : public CCounted
{
    TV_DECLARE_SERIAL(CSlot)
public:
    void Serialize(CArchive& ar) override;

    CPiece* m_owner = nullptr;
    CBolt* m_occupant = nullptr;
    uint16_t m_key = 0;
};

class CLabel : public CCounted
{
    TV_DECLARE_SERIAL(CLabel)
public:
    void Serialize(CArchive& ar) override;

    std::u16string m_text;
};

class CModel : public CCounted
{
    TV_DECLARE_SERIAL(CModel)
public:
    void Serialize(CArchive& ar) override;

    std::u16string m_name;
    int32_t m_version = 0;
    double m_scale = 1;
    std::vector<std::unique_ptr<CPiece>> m_pieces; // list: never an empty element
    std::vector<std::unique_ptr<CPiece>> m_spares; // array: empty slots allowed
    CPiece* m_current = nullptr;
    std::map<std::u16string, CPiece*> m_named;
    std::map<std::u16string, std::u16string> m_texts;
    std::map<uint16_t, CObject*> m_ids;
    std::map<std::u16string, std::unique_ptr<CLabel>> m_labels;
};

// Registered, but dynamic only: it cannot be created by name.
class CUnstorable : public CCounted
{
    TV_DECLARE_DYNAMIC(CUnstorable)
};

void RegisterArchiveTestClasses();

// A handful of models that cover the layouts: variant 0 is empty, the others
// add shared objects met deep inside records, nesting, null slots, maps and
// long and non-ASCII strings.
inline constexpr int kSampleModelCount = 5;
std::unique_ptr<CModel> MakeSampleModel(int variant);

std::vector<uint8_t> StoreModel(const CModel& model, CArchive::Form form = CArchive::Form::memory);
// Reads one model and ends the loading; throws CArchiveException.
std::unique_ptr<CModel> LoadModel(const std::vector<uint8_t>& bytes,
                                  CArchive::Form form = CArchive::Form::memory);

// Reads arbitrary bytes as a model. When they read, the model is stored again,
// read again and stored a third time, and the last two stores must agree.
enum class CExerciseResult
{
    loaded,
    rejected, // CArchiveException
    unstable  // read, but the stored copy does not read back the same
};
CExerciseResult ExerciseArchive(const uint8_t* data, size_t size);

} // namespace archivetest
