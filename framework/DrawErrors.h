#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// Faults met while drawing: tessellation errors, GL errors, geometry that
// cannot be drawn. They are collected while a frame is drawn and reported once
// after it: a message box inside a GLU callback or a display-list compilation
// would paint again in the middle of the frame.
class CDrawErrors
{
public:
    enum class EKind
    {
        tessellation,
        openGL,
        geometry,
    };
    struct SError
    {
        EKind kind;
        // The GL or GLU error code; 0 for geometry.
        uint32_t code;
        std::string what;
        int32_t count;
    };

    // The program's one collector.
    static CDrawErrors& Instance();

    void AddTessellationError(uint32_t code);
    void AddGLError(uint32_t code);
    void AddGeometryError(std::string what);
    // Reads every pending GL error into the collector; needs a current context.
    void CollectGLErrors();

    bool HasErrors() const { return !m_errors.empty(); }
    const std::vector<SError>& GetErrors() const { return m_errors; }
    void Clear() { m_errors.clear(); }
    // One line per distinct error, with its count when it came more than once.
    std::u16string FormatReport() const;
    // Shows what was collected in one message box and forgets it; answers
    // whether there was anything. Call after the frame, not while drawing. A
    // report asked for while one is shown waits for the next.
    bool Report();

private:
    void Add(EKind kind, uint32_t code, std::string what);

    std::vector<SError> m_errors;
    bool m_reporting = false;
};

// Runs one drawing step and records what it throws instead of passing it on:
// a failure that left a display-list compilation would leave the list open,
// and the next compilation would nest. Answers whether the step finished.
template <class TDraw> bool DrawRecordingErrors(TDraw&& draw)
{
    try
    {
        draw();
        return true;
    }
    catch (const std::exception& error)
    {
        CDrawErrors::Instance().AddGeometryError(error.what());
    }
    catch (...)
    {
        CDrawErrors::Instance().AddGeometryError("unknown failure while drawing a part");
    }
    return false;
}
