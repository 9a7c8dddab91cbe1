#pragma once

#include "platform/Services.h"

#include <QString>

// The clipboard's private format for copied parts.
class CQtClipboard : public IClipboard
{
public:
    static QString MimeType();

    void SetModelBytes(std::vector<uint8_t> bytes) override;
    std::optional<std::vector<uint8_t>> GetModelBytes() override;
    bool HasModelBytes() override;
};
