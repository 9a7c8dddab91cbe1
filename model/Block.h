#pragma once

#include "framework/ObjectWithProps.h"

#include <string>

class CRenderState;

// A named layer of parts. Whether it shows is up to each view: the view's
// render state keeps the blocks it hides.
class CBlock : public CObjectWithProps
{
    TV_DECLARE_SERIAL(CBlock)

public:
    CBlock() = default;
    explicit CBlock(std::u16string name) : m_name(std::move(name)) {}

    void Serialize(CArchive& ar) override;

    const std::u16string& GetName() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }
    bool IsVisible(const CRenderState& state) const;
    void SetVisible(CRenderState& state, bool visible) const;

private:
    std::u16string m_name;
};
