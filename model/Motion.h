#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <functional>

class CUnit;
class CUnits;
class CView;

// One row of the motion panel: a named unit driven at a speed and direction,
// or standing still while paused. It refers to its unit, it never owns it.
class CMotion : public CObject
{
    TV_DECLARE_SERIAL(CMotion)

public:
    // For loading.
    CMotion();
    // Speed 1, forward, paused.
    explicit CMotion(CUnit* unit);
    CMotion(const CMotion&) = delete;
    CMotion& operator=(const CMotion&) = delete;

    // The speeds the motion panel's sliders reach: the global speed up to
    // the slider's end (50), a row's up to the square of its end (300); the
    // program also keeps slower, fractional speeds. Speeds read from a file
    // are kept within them, so that no conversion to the sliders' integers
    // overflows.
    static constexpr float kMinSpeed = 0.0f;
    static constexpr float kMaxGlobalSpeed = 50.0f;
    static constexpr float kMaxRowSpeed = 300.0f * 300.0f;

    void Serialize(CArchive& ar) override;

    CUnit* GetUnit() const { return m_unit; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    // 1 forward, -1 backward.
    int32_t GetDirection() const { return m_direction; }
    void SetDirection(int32_t direction) { m_direction = direction; }
    int32_t IsPaused() const { return m_paused; }
    void SetPaused(int32_t paused) { m_paused = paused; }

    // One tick: unless paused, turns the unit about its first offered
    // rotation axis by 0.01 degrees (or slides it along its first offered
    // axis by 0.00005 inches) times speed, direction and the global factor,
    // as a new pass of the motion through the units. True when it moved.
    bool Step(CView* view, float globalFactor, CUnits* units);

    // Whether the unit is there and passes the test; the model drops loaded
    // rows that drive a unit it does not hold.
    bool RefersOnlyTo(const std::function<bool(const CUnit*)>& inModel) const;

private:
    float m_speed = 1.0f;
    int32_t m_direction = 1;
    int32_t m_paused = 1;
    CUnit* m_unit = nullptr;
};
