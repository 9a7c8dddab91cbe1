#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CMotion;
class CUnit;
class CUnits;
class CView;

// The model's motions: slot i is row i of the motion panel. Rows may be empty,
// but the array never ends with an empty slot once a row has been cleared.
// Embedded in the model, which writes its record inline.
class CMotionManager : public CObject
{
public:
    CMotionManager();
    ~CMotionManager() override;
    CMotionManager(const CMotionManager&) = delete;
    CMotionManager& operator=(const CMotionManager&) = delete;

    // The rows as an array of objects (empty slots as nulls), then the global
    // speed and direction. The global pause is not stored.
    void Serialize(CArchive& ar) override;

    // Puts a new paused motion of the unit into the row, growing the array as
    // needed; with no unit, empties the row.
    void SetMotion(int row, CUnit* unit);
    // Null for an empty or missing row.
    CMotion* GetMotion(int row) const;
    CUnit* GetMotionUnit(int row) const;
    // An empty or missing row answers speed 1, forward and paused.
    float GetMotionSpeed(int row) const;
    int32_t GetMotionDirection(int row) const;
    int32_t IsMotionPaused(int row) const;
    // False for an empty or missing row.
    bool SetMotionSpeed(int row, float speed);
    bool SetMotionDirection(int row, int32_t direction);
    bool SetMotionPaused(int row, int32_t paused);
    // Empties every row that drives the unit.
    void RemoveMotionsOfUnit(const CUnit* unit);
    void DeleteAll();

    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    int32_t GetDirection() const { return m_direction; }
    void SetDirection(int32_t direction) { m_direction = direction; }
    int32_t IsPaused() const { return m_paused; }
    void SetPaused(int32_t paused) { m_paused = paused; }

    // One tick of the motion timer: unless globally paused, every row in
    // order steps its unit by the global direction times the global speed.
    // True when anything moved.
    bool Tick(CView* view, CUnits* units);

    // Slots, empty ones included.
    size_t GetRowCount() const { return m_motions.size(); }

    // Empties the rows whose unit fails the test (or that have none); answers
    // how many.
    size_t DropMotionsReferringOutside(const std::function<bool(const CUnit*)>& inModel);

private:
    void ClearRow(size_t row);

    float m_speed = 1.0f;
    int32_t m_direction = 1;
    int32_t m_paused = 1;
    std::vector<std::unique_ptr<CMotion>> m_motions;
};
