// Archive speed beside a plain memcpy of the same bytes in the same run: one
// million mixed plain values and strings, and 100,000 small objects that refer
// back to their container and to the object before them.

#include "bench/InTurns.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

constexpr int kValueGroups = 125000; // eight values each
constexpr int kObjects = 100000;

const std::u16string kShortText = u"Strip 5h";

void StoreValues(CArchive& ar)
{
    for (int i = 0; i < kValueGroups; ++i)
    {
        ar << static_cast<uint8_t>(i) << static_cast<uint16_t>(i) << static_cast<int32_t>(i)
           << static_cast<uint32_t>(i) << static_cast<float>(i) * 0.5f << static_cast<double>(i) * 0.25
           << (i % 3 == 0) << kShortText;
    }
}

std::vector<uint8_t> ValueBytes()
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    StoreValues(ar);
    return ar.TakeBytes();
}

// The same bytes made on a thread of its own: the archive that made them
// leaves its buffer to that thread, not to the store measured here.
std::vector<uint8_t> ValueBytesElsewhere()
{
    std::vector<uint8_t> bytes;
    std::thread([&bytes] { bytes = ValueBytes(); }).join();
    return bytes;
}

class CBenchContainer;

class CBenchItem : public CObject
{
    TV_DECLARE_SERIAL(CBenchItem)
public:
    void Serialize(CArchive& ar) override;

    CBenchContainer* m_owner = nullptr;
    CBenchItem* m_previous = nullptr;
    int32_t m_value = 0;
    float m_weight = 0;
};

class CBenchContainer : public CObject
{
    TV_DECLARE_SERIAL(CBenchContainer)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            WriteObjects(ar, m_items);
        else
            ReadOwnedObjects(ar, m_items);
    }

    std::vector<std::unique_ptr<CBenchItem>> m_items;
};

TV_IMPLEMENT_SERIAL(CBenchItem, CObject, kVersionableSchema)
TV_IMPLEMENT_SERIAL(CBenchContainer, CObject, kVersionableSchema)

void CBenchItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_owner);
        ar.WriteObject(m_previous);
        ar << m_value << m_weight;
    }
    else
    {
        m_owner = ar.ReadObjectAs<CBenchContainer>();
        m_previous = ar.ReadObjectAs<CBenchItem>();
        ar >> m_value >> m_weight;
    }
}

std::unique_ptr<CBenchContainer> MakeContainer()
{
    CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CBenchItem));
    CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CBenchContainer));
    auto container = std::make_unique<CBenchContainer>();
    CBenchItem* previous = nullptr;
    for (int i = 0; i < kObjects; ++i)
    {
        auto item = std::make_unique<CBenchItem>();
        item->m_owner = container.get();
        item->m_previous = previous;
        item->m_value = i;
        item->m_weight = 0.5f * static_cast<float>(i);
        previous = item.get();
        container->m_items.push_back(std::move(item));
    }
    return container;
}

std::vector<uint8_t> ObjectBytes(const CBenchContainer& container)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    ar.WriteObject(&container);
    return ar.TakeBytes();
}

void CopyBytes(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> target(bytes.size());
    for (auto _ : state)
    {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// The same bytes into a new vector: the cost of making fresh memory, which a
// storing archive pays as its buffer grows.
void CopyToNew(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    for (auto _ : state)
    {
        std::vector<uint8_t> copy(bytes.begin(), bytes.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ValuesMemcpy(benchmark::State& state)
{
    CopyBytes(state, ValueBytes());
}

void BM_ValuesCopyToNew(benchmark::State& state)
{
    CopyToNew(state, ValueBytes());
}

// With state.range(0) set, the archive is told the size it will reach.
void BM_ValuesStore(benchmark::State& state)
{
    size_t size = state.range(0) ? ValueBytes().size() : 0;
    for (auto _ : state)
    {
        CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
        ar.ReserveBytes(size);
        StoreValues(ar);
        size = ar.Bytes().size();
        benchmark::DoNotOptimize(ar.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// The store in turns with a memcpy of the bytes it makes into warm memory: a
// growing buffer (range 0) takes fresh memory as it goes, a reserved one
// (range 1) all at once; after the first pass both find the buffer the pass
// before left on the thread.
void BM_ValuesStoreBesideMemcpy(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = ValueBytesElsewhere();
    std::vector<uint8_t> target(bytes.size());
    const size_t reserve = state.range(0) ? bytes.size() : 0;
    TimeInTurns(
        state, "store",
        [&]
        {
            CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
            ar.ReserveBytes(reserve);
            StoreValues(ar);
            benchmark::DoNotOptimize(ar.Bytes().data());
        },
        "memcpy",
        [&]
        {
            std::memcpy(target.data(), bytes.data(), bytes.size());
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        });
}

void BM_ValuesLoad(benchmark::State& state)
{
    std::vector<uint8_t> bytes = ValueBytes();
    std::u16string text;
    for (auto _ : state)
    {
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        uint8_t b;
        uint16_t w;
        int32_t i;
        uint32_t d;
        float f;
        double x;
        bool flag;
        int64_t sum = 0;
        for (int g = 0; g < kValueGroups; ++g)
        {
            ar >> b >> w >> i >> d >> f >> x >> flag >> text;
            sum += b + w + i + d + static_cast<int64_t>(f) + static_cast<int64_t>(x) + flag + text.size();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ObjectsMemcpy(benchmark::State& state)
{
    CopyBytes(state, ObjectBytes(*MakeContainer()));
}

void BM_ObjectsCopyToNew(benchmark::State& state)
{
    CopyToNew(state, ObjectBytes(*MakeContainer()));
}

void BM_ObjectsStore(benchmark::State& state)
{
    std::unique_ptr<CBenchContainer> container = MakeContainer();
    size_t size = 0;
    for (auto _ : state)
    {
        CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
        ar.WriteObject(container.get());
        size = ar.Bytes().size();
        benchmark::DoNotOptimize(ar.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// Includes creating the objects and, at the end of each pass, deleting them.
void BM_ObjectsLoad(benchmark::State& state)
{
    std::vector<uint8_t> bytes = ObjectBytes(*MakeContainer());
    for (auto _ : state)
    {
        CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
        std::unique_ptr<CBenchContainer> container(ar.ReadOwnedAs<CBenchContainer>());
        ar.EndLoading();
        benchmark::DoNotOptimize(container->m_items.back()->m_value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

} // namespace

// First, once, while the process is fresh: the allocator has no memory to
// hand back yet, as in a program that stores a large model once; then again
// and again, on memory the allocator keeps.
BENCHMARK(BM_ValuesStoreBesideMemcpy)
    ->Name("BM_ValuesStoreBesideMemcpy/fresh")
    ->Unit(benchmark::kMicrosecond)
    ->Arg(0)
    ->Iterations(1);
BENCHMARK(BM_ValuesStoreBesideMemcpy)->Unit(benchmark::kMicrosecond)->ArgName("reserved")->Arg(0)->Arg(1);
BENCHMARK(BM_ValuesMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValuesCopyToNew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValuesStore)->Unit(benchmark::kMicrosecond)->ArgName("reserved")->Arg(0)->Arg(1);
BENCHMARK(BM_ValuesLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectsMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectsCopyToNew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectsStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectsLoad)->Unit(benchmark::kMicrosecond);
