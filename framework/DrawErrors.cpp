/*
 * Merges equal drawing faults into counted entries and later turns them into one message. The
 * public adders supply the kind and text and leave the merging to Add; CollectGLErrors feeds it
 * from the GL error state. Report formats the entries, empties the list and only then shows the
 * text.
 */
#include "framework/DrawErrors.h"

#include "platform/Services.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <utility>

namespace
{

// Distinct errors kept; a broken part met in every frame must not grow the
// list without end.
constexpr size_t kMaxDistinctErrors = 32;

std::u16string Widen(const std::string& text)
{
    // Each char becomes one UTF-16 unit without decoding, which is exact for ASCII.
    return std::u16string(text.begin(), text.end());
}

std::string GluText(uint32_t code)
{
    // GLU answers null for a code it doesn't know; the number is then shown instead, as in "error
    // 7".
    const GLubyte* text = gluErrorString(GLenum(code));
    return text ? std::string(reinterpret_cast<const char*>(text)) : "error " + std::to_string(code);
}

} // namespace

CDrawErrors& CDrawErrors::Instance()
{
    static CDrawErrors errors;
    return errors;
}

void CDrawErrors::Add(EKind kind, uint32_t code, std::string what)
{
    for (SError& error : m_errors)
        if (error.kind == kind && error.code == code && error.what == what)
        {
            ++error.count;
            return;
        }
    // Once the list is full a new distinct error is dropped, while repeats of those already kept
    // are still counted above.
    if (m_errors.size() < kMaxDistinctErrors)
        m_errors.push_back({kind, code, std::move(what), 1});
}

void CDrawErrors::AddTessellationError(uint32_t code)
{
    Add(EKind::tessellation, code, GluText(code));
}

void CDrawErrors::AddGLError(uint32_t code)
{
    Add(EKind::openGL, code, GluText(code));
}

void CDrawErrors::AddGeometryError(std::string what)
{
    Add(EKind::geometry, 0, std::move(what));
}

void CDrawErrors::CollectGLErrors()
{
    // A lost context can answer errors for ever; a few reads are enough.
    for (int i = 0; i < 16; ++i)
    {
        // Each call returns one recorded error and clears it, so several may have to be read
        // before GL_NO_ERROR comes.
        const GLenum code = glGetError();
        if (code == GL_NO_ERROR)
            return;
        AddGLError(code);
    }
}

std::u16string CDrawErrors::FormatReport() const
{
    std::u16string report;
    for (const SError& error : m_errors)
    {
        if (!report.empty())
            report += u'\n';
        switch (error.kind)
        {
        case EKind::tessellation:
            report += u"Tesselation error: ";
            break;
        case EKind::openGL:
            report += u"OpenGL error: ";
            break;
        case EKind::geometry:
            report += u"Drawing error: ";
            break;
        }
        report += Widen(error.what);
        if (error.count > 1)
            report += u" (" + Widen(std::to_string(error.count)) + u" times)";
    }
    return report;
}

bool CDrawErrors::Report()
{
    if (m_errors.empty() || m_reporting)
        return false;
    const std::u16string text = FormatReport();
    // The list is emptied before the box opens, so that errors added while it is shown stay for
    // the next report. The flag turns away a nested call in the meantime.
    m_errors.clear();
    m_reporting = true;
    if (IMessages* messages = Services().messages)
        messages->Show(0, text, MessageButtons::ok);
    m_reporting = false;
    return true;
}
