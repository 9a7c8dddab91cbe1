// How a part draws itself: the display-list cache keyed by the drawing state,
// the materials and line styles of the render modes, flat outlines extruded
// and tessellated, meshes, and the primitives the families use.

#include "framework/Part.h"

#include "framework/Culling.h"
#include "framework/DisplayListRegistry.h"
#include "framework/DrawErrors.h"
#include "framework/DrawingBaseline.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/SharedGeometry.h"
#include "model/Model.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <numbers>
#include <vector>

namespace
{

// Materials are computed for a display of 24 bits or more; the view's own
// surfaces all are.
constexpr bool kTrueColour = true;

// The byte channels of a colour as the records store it (0x00BBGGRR).
struct SChannels
{
    int red;
    int green;
    int blue;
};

// Going through uint32_t keeps the shifts on the raw bit pattern, also for a negative colour, and
// the top byte is dropped. 0x00336699 gives red 0x99 = 153, green 0x66 = 102 and blue 0x33 = 51.
SChannels ChannelsOf(int32_t colour)
{
    const uint32_t c = uint32_t(colour);
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

void SetMaterial(GLenum face, uint32_t colour, uint32_t renderMode)
{
    const float specular = (renderMode & CRenderState::kModeReal) ? 1.0f : 0.5f;
    const float specularRgba[4] = {specular, specular, specular, 1.0f};
    float diffuse[4];
    ColourToFloats(diffuse, colour);
    // glMaterialfv reads four floats. ColourToFloats is also called with a three-float array
    // further down, so the alpha has to be set here, and the material is opaque.
    diffuse[3] = 1.0f;
    glMaterialfv(face, GL_SPECULAR, specularRgba);
    // 128 is the upper end of the range that OpenGL accepts for the shininess.
    glMateriali(face, GL_SHININESS, 128);
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, diffuse);
}

// Takes a ready colour with its own alpha and passes it on unchanged, where the overload for
// packed colours forces the alpha to 1.
void SetMaterial(GLenum face, const float rgba[4], uint32_t renderMode)
{
    const float specular = (renderMode & CRenderState::kModeReal) ? 1.0f : 0.5f;
    const float specularRgba[4] = {specular, specular, specular, 1.0f};
    glMaterialfv(face, GL_SPECULAR, specularRgba);
    glMateriali(face, GL_SHININESS, 128);
    glMaterialfv(face, GL_AMBIENT_AND_DIFFUSE, rgba);
}

bool IsLitMode(uint32_t renderMode)
{
    // The mode is tested by bits here, while the material methods compare it for equality with the
    // white mode. They therefore ask this first.
    return (renderMode & (CRenderState::kModeReal | CRenderState::kModeSemiReal)) != 0;
}

// ---- the tessellator ----

// Points the tessellator makes where contours cross; they live until the
// polygon is done.
std::deque<CPoint3> g_combinedPoints;

void GLAPIENTRY OnTessBegin(GLenum type)
{
    glBegin(type);
}

void GLAPIENTRY OnTessVertex(void* vertex, void* polygon)
{
    // The polygon pointer is the part that DrawOutlineFaces gave to gluTessBeginPolygon. The
    // vertex pointer is the one given to gluTessVertex or made by OnTessCombine, so both kinds
    // must point at three doubles that are still alive when the polygon ends.
    static_cast<CPart*>(polygon)->TessVertex(static_cast<const double*>(vertex));
}

void GLAPIENTRY OnTessEnd()
{
    glEnd();
    CPart::EndPrimitiveRun();
}

void GLAPIENTRY OnTessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out)
{
    // A deque leaves its elements where they are when it grows at the end. The tessellator holds
    // on to the pointers handed out here, and a vector would invalidate them as it reallocates.
    g_combinedPoints.push_back({coords[0], coords[1], coords[2]});
    *out = g_combinedPoints.back().data();
}

// Collected, never shown here: a message box would paint again while a
// display list is being compiled.
void GLAPIENTRY OnTessError(GLenum code)
{
    CDrawErrors::Instance().AddTessellationError(code);
}

GLUtesselator* SharedTessellator()
{
    // Made at the first call and shared by all parts after that. A failed gluNewTess is remembered
    // as null and not tried again, so callers must test the result.
    static GLUtesselator* tess = []
    {
        GLUtesselator* t = gluNewTess();
        if (t)
        {
            gluTessCallback(t, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&OnTessBegin));
            // The _DATA form is used so that the callback also receives the polygon pointer and
            // can reach the part being drawn. The other callbacks need no part.
            gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&OnTessVertex));
            gluTessCallback(t, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&OnTessEnd));
            gluTessCallback(t, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(&OnTessCombine));
            gluTessCallback(t, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(&OnTessError));
            gluTessNormal(t, 0, 0, 1);
        }
        return t;
    }();
    return tess;
}

// ---- display lists being compiled ----

// One entry per BeginCachedDraw that answered 0: whether it opened a list. A
// part drawn while another's list is open (a piece drawn by its composite) is
// drawn into that list: GL refuses nested compilations.
std::vector<char> g_cachedDraws;
// Above zero while a part's own list is open or a shared recording runs, including the moments
// between two segments of a recording. CallOrOpenList then opens no list and DrawCached does not
// start sharing.
int g_openLists = 0;

// Shared geometry being recorded: every pick name ends a segment list, and the
// name is kept in a form that other parts fill with their own ids.
struct SRecorder
{
    // The part whose names can be stored in a form that fits other parts; a name set by another
    // part becomes a fixed one.
    CPart* part;
    CDisplayListRegistry* registry;
    bool execute;
    // Whether glNewList is in effect for the current segment, so that CloseSegment ends just what
    // OpenSegment began.
    bool open;
    // Belongs to CompileShared, where it is a local object, and is valid as long as the recording
    // runs.
    SSharedGeometry* geometry;
};
// Set while CompileShared runs its drawing callback, and null otherwise. It points at a local
// variable of that method, so it must be cleared before the method returns.
SRecorder* g_recorder = nullptr;

void OpenSegment(SRecorder& recorder)
{
    const GLuint list = glGenLists(1);
    // The id is stored even when it is 0, so that segment i still comes before name i when
    // CallSharedGeometry walks the two arrays in step.
    recorder.geometry->segments.push_back(uint32_t(list));
    recorder.open = list != 0;
    if (list == 0)
    {
        // Drawn outside any list it would land on the screen, or nowhere.
        recorder.geometry->shareable = false;
        return;
    }
    recorder.registry->Add(list, CDisplayListRegistry::kSharedOwner);
    glNewList(list, recorder.execute ? GL_COMPILE_AND_EXECUTE : GL_COMPILE);
}

void CloseSegment(SRecorder& recorder)
{
    if (recorder.open)
        glEndList();
    recorder.open = false;
}

void LoadName(bool push, GLuint name)
{
    // Clearing the stack first means that one name at most is on it, so a hit reports either the
    // part or the hole named last. With push false the stack stays empty.
    glInitNames();
    if (push)
        glPushName(name);
}

// Ends the segment at a name; a recording that executes sets the name
// outside the lists, where the part's own list will set it.
void RecordName(SRecorder& recorder, SSharedGeometry::SName name, bool push, GLuint value)
{
    // The order matters: the name must be set between two lists. Set inside an open segment it
    // would be compiled into the shared geometry with this part's id. A drawing that names itself
    // and then one hole yields three segments and two names: segment, part, segment, hole,
    // segment.
    CloseSegment(recorder);
    recorder.geometry->names.push_back(name);
    // A fixed name holds one particular id, which would be wrong for another part calling the same
    // geometry.
    if (name.kind == SSharedGeometry::SName::fixed)
        recorder.geometry->shareable = false;
    if (recorder.execute)
        LoadName(push, value);
    OpenSegment(recorder);
}

// ---- outlines ----

// The number of point pairs of an outline that can be drawn: every top point
// needs its bottom point and its normal.
bool IsDrawable(const COutline& outline, const CPointArray& normals)
{
    // An empty top ring passes this test; DrawOutlineBody and DrawOutlineFaces turn it away
    // themselves.
    return outline.m_bottom.size() >= outline.m_top.size() && normals.size() >= outline.m_top.size();
}

// Tells how many point pairs the side strip takes. Kind 1 means the whole ring, and zero or less
// means none. Otherwise the kind is itself the count, reduced modulo 3 if asked: kind 5 gives 2
// pairs with modulo and 5 without, kind 3 gives none with modulo. The result is cut to the ring's
// length, so the strip cannot read past the end.
size_t SideCount(const COutline& outline, int edgeKind, bool modulo)
{
    size_t count = 0;
    if (edgeKind == 1)
        count = outline.m_top.size();
    else if (edgeKind > 0)
        count = size_t(modulo ? edgeKind % 3 : edgeKind);
    return std::min(count, outline.m_top.size());
}

void DrawSideStrip(CPart& part, const COutline& outline, const CPointArray& normals, size_t count)
{
    // With flat shading OpenGL colours a quad of a strip by its last vertex, the bottom point of
    // the later pair. Normal i is therefore sent after pair i: it is current when pair i + 1
    // arrives and lights the side between points i and i + 1. With smooth shading it goes first,
    // so that both vertices of pair i get it.
    const bool flat = part.IsFlatShaded() != 0;
    if (flat)
        glShadeModel(GL_FLAT);
    glBegin(GL_QUAD_STRIP);
    for (size_t i = 0; i < count; ++i)
    {
        if (!flat)
            glNormal3dv(normals[i].data());
        glVertex3dv(outline.m_top[i].data());
        glVertex3dv(outline.m_bottom[i].data());
        if (flat)
            glNormal3dv(normals[i].data());
    }
    glEnd();
    CPart::EndPrimitiveRun();
    if (flat)
        glShadeModel(GL_SMOOTH);
}

// The strip is not closed here: a ring comes out closed because its last point repeats its first.
void DrawLineStrip(const CPointArray& points)
{
    glBegin(GL_LINE_STRIP);
    for (const CPoint3& point : points)
        glVertex3dv(point.data());
    glEnd();
    CPart::EndPrimitiveRun();
}

} // namespace

// ---- display-list cache ----

int CPart::GetDrawState(const CRenderState& state)
{
    // Packs what changes the look of a part into one index: mode 0 to 4, plus 5 if selected, plus
    // 10 if ghosted, plus 20 times the output number 0 to 3. Mode 2, selected, with output 1 gives
    // 2 + 5 + 20 = 27, and the largest index is 4 + 5 + 10 + 60 = 79. Fast drawing and outlined
    // transparent parts share mode 3, whatever mode the flags hold.
    const uint32_t flags = state.m_viewFlags;
    const int transparent = IsMarkedTransparent(&state, 0) ? 1 : 0;
    const bool outlined = transparent && (flags & CRenderState::kOutlineTransparent);
    // Modes the view never sets are kept inside the table.
    const int mode = (flags & CRenderState::kFastDrawing) || outlined ? 3 : std::min<int>(flags & 7, 4);
    const int selected = IsSelected(&state) ? 1 : 0;
    const int ghosted = transparent && !(flags & CRenderState::kOutlineTransparent) ? 1 : 0;
    const int output = int((flags >> 20) & 3);
    return mode + 5 * selected + 10 * ghosted + 20 * output;
}

int CPart::GetDisplayList(int drawState)
{
    // OpenGL does not hand out 0 as a list name, so 0 can stand for both an empty slot and an
    // index outside the table.
    return drawState >= 0 && drawState < kDisplayListCount ? m_displayLists[drawState] : 0;
}

int CPart::NewDisplayList(int drawState)
{
    return GenerateList(m_displayLists, drawState);
}

// Creates a list id and stores it in the slot, which must be empty: an id already there would be
// overwritten without being freed. Answers 0 for an index outside the table or when glGenLists
// fails, and the caller then has to draw without a list.
int CPart::GenerateList(int32_t* lists, int drawState)
{
    if (drawState < 0 || drawState >= kDisplayListCount)
        return 0;
    const GLuint list = glGenLists(1);
    lists[drawState] = int32_t(list);
    // The document records whose list it is, so that an undo restore can tell
    // whether a list id in a snapshot is still this part's.
    if (list != 0 && m_model)
        if (CDisplayListRegistry* registry = m_model->GetDisplayListRegistry())
            registry->Add(list, m_partId);
    return lists[drawState];
}

void CPart::Invalidate()
{
    // With the slots emptied, the next draw in each state finds 0 and compiles again.
    FreeLists(m_displayLists);
    // Whatever made the lists stale may have changed the extent as well.
    ForgetPlacedBounds(this);
}

void CPart::FreeLists(int32_t* lists)
{
    // The lists belong to the document's screen context: the model frees them
    // there at its next draw, whatever context is current now.
    const bool queue = m_model && CModel::IsLive(m_model);
    for (int i = 0; i < kDisplayListCount; ++i)
    {
        int32_t& list = lists[i];
        if (list != 0)
        {
            // The model is used only after IsLive has confirmed the pointer. Without a live model
            // there is no queue, and the list is deleted at once.
            if (queue)
            {
                // Taken off the register before the deletion is queued, so that the id no longer
                // counts as this part's list.
                if (CDisplayListRegistry* registry = m_model->GetDisplayListRegistry())
                    registry->Forget(uint32_t(list));
                m_model->QueueDisplayListDeletion(uint32_t(list));
            }
            else
                glDeleteLists(GLuint(list), 1);
            // A reference into the table, so this empties the slot itself and a second call finds
            // nothing to free.
            list = 0;
        }
    }
}

bool CPart::IsCompilingList()
{
    return g_openLists != 0;
}

// Answers 1 when nothing is left to do, because the part is hidden or a stored list has drawn it.
// Answers 0 when the caller must now draw and then call EndDisplayList. A hidden part leaves
// before the matrix is pushed, so it needs no closing call.
int CPart::BeginCachedDraw(CRenderState& state)
{
    if (IsHidden(&state))
        return 1;
    return CallOrOpenList(state, m_displayLists, GetDrawState(state));
}

// Leaves one matrix pushed, which the caller must pop. The part's id goes on the name stack as
// well, so that what is drawn before the first picking name still reports this part.
void CPart::PushPartFrame(CRenderState& state)
{
    glPushMatrix();
    float matrix[16];
    glMultMatrixf(GetMatrix(matrix));
    ApplyHeadRotation(state);
    glInitNames();
    glPushName(GLuint(m_partId));
}

int CPart::CallOrOpenList(CRenderState& state, int32_t* lists, int drawState)
{
    // The frame is set before this part's list is opened, so the list holds geometry in the part's
    // own coordinates and does not contain the part's placement.
    PushPartFrame(state);

    const int existing = drawState >= 0 && drawState < kDisplayListCount ? lists[drawState] : 0;
    if (existing != 0)
    {
        glCallList(GLuint(existing));
        glPopMatrix();
        return 1;
    }
    // The picking pass does not compile: drawing code may leave out there
    // what the screen shows, and the list must serve the screen.
    int list = 0;
    if (g_openLists == 0 && !(state.m_viewFlags & CRenderState::kPicking))
        list = lists == m_displayLists ? NewDisplayList(drawState) : GenerateList(lists, drawState);
    if (list != 0)
    {
        // Compiled and drawn in one pass, so that the part also appears in the frame that builds
        // its list.
        glNewList(GLuint(list), GL_COMPILE_AND_EXECUTE);
        ++g_openLists;
    }
    // Recorded also when no list was opened, since EndDisplayList takes one entry per draw and
    // nested draws must find their own.
    g_cachedDraws.push_back(list != 0 ? 1 : 0);
    return 0;
}

// Closes the draw for which BeginCachedDraw or CallOrOpenList answered 0. Without an open draw it
// does nothing, not even a matrix pop.
int CPart::EndDisplayList()
{
    if (g_cachedDraws.empty())
        return 1;
    if (g_cachedDraws.back())
    {
        // Must come before glPopMatrix. A pop compiled into the list would take one matrix too
        // many off the stack each time the list is called.
        glEndList();
        --g_openLists;
    }
    g_cachedDraws.pop_back();
    glPopMatrix();
    return 1;
}

// ---- geometry shared by identical parts ----

void CPart::NameForPicking()
{
    // Three cases: the recorded part's own name is stored without its id, so that another part can
    // fill in its own; the name of a different part drawn during the recording is stored as it is
    // and rules out sharing; outside a recording the name is set directly.
    if (g_recorder && g_recorder->part == this)
        RecordName(*g_recorder, {SSharedGeometry::SName::part, 0}, true, GLuint(m_partId));
    else if (g_recorder)
        RecordName(*g_recorder, {SSharedGeometry::SName::fixed, m_partId}, true, GLuint(m_partId));
    else
        LoadName(true, GLuint(m_partId));
}

void CPart::NameHoleForPicking(const CHole& hole, int named)
{
    const GLuint id = GLuint(hole.GetId());
    if (!g_recorder)
    {
        LoadName(named != 0, id);
        return;
    }
    // Starts as a fixed name, which stays if the hole belongs to another part or is not found in
    // the list below. The recording then cannot be shared.
    SSharedGeometry::SName name{SSharedGeometry::SName::fixed, int32_t(id)};
    if (!named)
        name = {SSharedGeometry::SName::clear, 0};
    else if (g_recorder->part == this)
    {
        // The hole is stored by its position, not its id: a part with an equal key has its own
        // holes at the same positions, with ids of its own.
        const CHoleList& holes = GetHoles();
        for (size_t i = 0; i < holes.size(); ++i)
            if (holes[i].get() == &hole)
            {
                name = {SSharedGeometry::SName::hole, int32_t(i)};
                break;
            }
    }
    RecordName(*g_recorder, name, named != 0, id);
}

// Collects what the compiled geometry depends on. Something that changes the drawing but is
// missing here would let a part call geometry made for a different look, so a new influence on
// materials, lines or shape has to be added. False means that the part cannot share and is drawn
// through its own list.
bool CPart::MakeSharedKey(CRenderState& state, int drawState, int kind, CShapeKey& key)
{
    if (drawState < 0 || drawState >= kDisplayListCount || !m_model || !m_model->GetDisplayListRegistry())
        return false;
    // Keeps parts of different classes apart, even if their shape values happen to agree.
    key.AddPointer(GetRuntimeClass());
    if (!AddSharedShapeKey(key))
        return false;
    key.Add(kind);
    key.Add(drawState);
    // The picking bit is masked out, so it makes no difference between two keys.
    key.Add(int64_t(state.m_viewFlags & ~CRenderState::kPicking));
    // Everything the materials and line styles read.
    key.Add(m_colour);
    key.Add(GetColour(kTrueColour));
    key.Add(m_secondColour);
    key.Add(GetSecondDisplayColour(kTrueColour));
    key.Add(m_thirdColour);
    key.Add(HasBoss());
    key.Add(HasThirdColour());
    // The flag added just before tells whether four more values follow, so keys with and without a
    // third colour differ.
    if (HasThirdColour())
    {
        const float* third = GetThirdColour(kTrueColour);
        for (int i = 0; i < 4; ++i)
            key.AddFloat(third[i]);
    }
    key.Add(IsFlatShaded());
    key.Add(IsMarkedTransparent(&state, 0));
    key.Add(IsSelected(&state));
    CHoleList& holes = GetHoles();
    // The count goes in before the holes' own values. CallSharedGeometry relies on it, as it looks
    // up holes by position.
    key.Add(int64_t(holes.size()));
    for (const auto& hole : holes)
        hole->AddDrawingKey(state, key);
    return true;
}

// Replays a recording for this part: a segment, then a name with this part's own ids, then the
// next segment. It may run while the part's list is being compiled, and the names are then kept in
// that list.
void CPart::CallSharedGeometry(const SSharedGeometry& geometry)
{
    const CHoleList& holes = GetHoles();
    for (size_t i = 0; i < geometry.segments.size(); ++i)
    {
        // A segment without a list is skipped, but the name after it is still set, so the later
        // segments keep their right names.
        if (geometry.segments[i] != 0)
            glCallList(GLuint(geometry.segments[i]));
        // A recording ends with a segment, so there is one name fewer than there are segments and
        // the last one has none to follow it.
        if (i >= geometry.names.size())
            break;
        const SSharedGeometry::SName& name = geometry.names[i];
        switch (name.kind)
        {
        case SSharedGeometry::SName::clear:
            LoadName(false, 0);
            break;
        case SSharedGeometry::SName::part:
            LoadName(true, GLuint(m_partId));
            break;
        case SSharedGeometry::SName::hole:
            // Equal keys have equal hole counts; a shorter list names nothing.
            LoadName(size_t(name.index) < holes.size(),
                     size_t(name.index) < holes.size() ? GLuint(holes[size_t(name.index)]->GetId()) : 0);
            break;
        case SSharedGeometry::SName::fixed:
            LoadName(true, GLuint(name.index));
            break;
        }
    }
}

// Needs a key for which MakeSharedKey answered true, since that has checked the model and its
// registry, which are used here without a test. The caller must have pushed the part's frame if
// the call is to draw. A key found in the cache skips the recording, and the part then gets just a
// small list that calls the shared segments.
void CPart::CompileShared(CRenderState&, int drawState, const CShapeKey& key, bool execute, void* context,
                          void (*draw)(void*))
{
    CDisplayListRegistry* registry = m_model->GetDisplayListRegistry();
    CSharedGeometryCache& cache = registry->GetSharedGeometry();
    const SSharedGeometry* shared = cache.Find(key);
    SSharedGeometry made;
    bool drawn = false;
    if (!shared)
    {
        SRecorder recorder{this, registry, execute, false, &made};
        g_recorder = &recorder;
        // Raised for the whole recording, so that parts drawn by the callback find a list open and
        // go into the current segment instead of compiling lists of their own.
        ++g_openLists;
        OpenSegment(recorder);
        // A drawing that failed may be incomplete, so it must not serve other parts.
        if (!DrawRecordingErrors([&] { draw(context); }))
            made.shareable = false;
        // Reached after a failed drawing too, so that no list stays open.
        CloseSegment(recorder);
        --g_openLists;
        g_recorder = nullptr;
        shared = &made;
        // When the recording executed, the part is already on the screen. The list below is then
        // compiled without executing, or the part would be drawn twice.
        drawn = execute;
    }
    if (const int list = NewDisplayList(drawState))
    {
        glNewList(GLuint(list), execute && !drawn ? GL_COMPILE_AND_EXECUTE : GL_COMPILE);
        CallSharedGeometry(*shared);
        glEndList();
    }
    else if (execute && !drawn)
        CallSharedGeometry(*shared);
    // Done last, because the move empties the recording that shared still points at.
    if (shared == &made)
        cache.Add(key, std::move(made));
}

void SetDrawingBaseline()
{
    // A few plain state calls per part, none of them a query or a push, so
    // that they cost a frame of many parts next to nothing and hold also
    // when recorded into a list.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    // Normals are used as they are sent, so drawing code has to supply unit normals or switch this
    // on for itself, as DrawMesh does.
    glDisable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    // A primitive whose first vertex comes before its first normal or colour
    // takes the current one.
    glNormal3f(0, 0, 1);
    glColor4f(0, 0, 0, 1);
}

// Draws the part by the cheapest way open to it: its stored list, then geometry shared through an
// equal key, then a list compiled from its own drawing. Hidden parts, the picking pass and parts
// drawn inside another list skip the sharing and go to BeginCachedDraw.
int CPart::DrawCached(CRenderState& state)
{
    SetDrawingBaseline();
    // A part that shares its geometry: its own list calls the shared one.
    if (!IsHidden(&state) && g_openLists == 0 && !(state.m_viewFlags & CRenderState::kPicking))
    {
        const int drawState = GetDrawState(state);
        CShapeKey key;
        // The stored list is looked for first, so that the key is built just when the part has no
        // list for this state.
        if (GetDisplayList(drawState) == 0 && MakeSharedKey(state, drawState, kGeometryOwn, key))
        {
            PushPartFrame(state);
            CompileShared(state, drawState, key, true, [this, &state] { DrawGeometry(state); });
            glPopMatrix();
            return 1;
        }
    }
    if (BeginCachedDraw(state))
        return 1;
    // Nothing may leave an open list behind: the next compilation would nest.
    DrawRecordingErrors([&] { DrawGeometry(state); });
    // Pairs with the 0 from BeginCachedDraw and also runs after a drawing error, so the list is
    // closed and the matrix popped.
    return EndDisplayList();
}

// ---- materials and line styles ----

int CPart::IsDrawnAsOutline(const CRenderState& state)
{
    if (state.m_viewFlags & CRenderState::kFastDrawing)
        return 1;
    return (state.m_viewFlags & CRenderState::kOutlineTransparent) && IsMarkedTransparent(&state, 0) ? 1 : 0;
}

int CPart::IsDrawnGhosted(const CRenderState& state)
{
    // Both flags that can make an outline rule out ghosting, so a part is not outlined and ghosted
    // at once.
    if (state.m_viewFlags & (CRenderState::kFastDrawing | CRenderState::kOutlineTransparent))
        return 0;
    return IsMarkedTransparent(&state, 0);
}

void CPart::ApplyWhiteMaterial(CRenderState& state)
{
    state.SetLighting(0);
    glColor3ub(240, 240, 240);
}

int CPart::ApplyMainMaterial(CRenderState& state)
{
    // An answer of 0 tells the caller to leave the faces out: outlined and transparent parts show
    // lines only.
    if (IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    const uint32_t mode = state.GetRenderMode();
    const uint32_t colour = uint32_t(GetColour(kTrueColour));
    if (IsLitMode(mode))
    {
        state.SetLighting(1);
        SetMaterial(GL_FRONT_AND_BACK, colour, mode);
    }
    else if (mode == CRenderState::kModeWhite)
        ApplyWhiteMaterial(state);
    else
    {
        state.SetLighting(0);
        // The lowest byte is red, so the bytes are taken from the bottom up to get the order that
        // glColor3ubv reads.
        const GLubyte rgb[3] = {GLubyte(colour & 0xFF), GLubyte((colour >> 8) & 0xFF),
                                GLubyte((colour >> 16) & 0xFF)};
        glColor3ubv(rgb);
    }
    return 1;
}

int CPart::ApplySecondMaterial(CRenderState& state)
{
    if (!HasBoss())
        return ApplyMainMaterial(state);
    if (IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    const uint32_t mode = state.GetRenderMode();
    const uint32_t colour = uint32_t(GetSecondDisplayColour(kTrueColour));
    if (IsLitMode(mode))
    {
        state.SetLighting(1);
        // Sets the front material alone. With two-sided lighting off, as in the baseline, OpenGL
        // lights both sides of a polygon with it.
        SetMaterial(GL_FRONT, colour, mode);
    }
    else if (mode == CRenderState::kModeWhite)
        ApplyWhiteMaterial(state);
    else
    {
        // Unlit like everything else of the flat mode, whatever came before.
        state.SetLighting(0);
        float rgb[3];
        ColourToFloats(rgb, colour);
        glColor3fv(rgb);
    }
    return 1;
}

int CPart::ApplyThirdMaterial(CRenderState& state)
{
    // Also answers 0 for a part without a third colour. DrawMesh relies on this to draw those
    // groups in the main colour.
    if (!HasThirdColour() || IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    const uint32_t mode = state.GetRenderMode();
    const float* rgba = GetThirdColour(kTrueColour);
    if (IsLitMode(mode))
    {
        state.SetLighting(1);
        SetMaterial(GL_FRONT_AND_BACK, rgba, mode);
    }
    else if (mode == CRenderState::kModeWhite)
    {
        state.SetLighting(0);
        glColor3d(1, 1, 1);
    }
    else
    {
        state.SetLighting(0);
        glColor4fv(rgba);
    }
    return 1;
}

int CPart::ApplySideMaterial(CRenderState& state)
{
    if (IsDrawnAsOutline(state) || IsMarkedTransparent(&state, 0))
        return 0;
    const uint32_t mode = state.GetRenderMode();
    // In the real mode an unselected part takes its main material for the sides: ApplyOutlineStyle
    // answers 0 there, and the sides would be missing. In the other modes the sides get the line
    // colour.
    if (!IsSelected(&state))
        return mode == CRenderState::kModeReal ? ApplyMainMaterial(state) : ApplyOutlineStyle(state);
    state.SetLighting(0);
    // A selected part shows red sides, but a strongly red one would not stand out, so it gets
    // cyan. Red 220, green 30, blue 30 gives 160, above 100, so cyan; 200, 80, 40 gives 80, so
    // red. In white mode the part's own colour is not shown, and red is used throughout.
    const SChannels c = ChannelsOf(m_colour);
    if (c.red - c.green - c.blue > 100 && mode != CRenderState::kModeWhite)
        glColor3f(0, 1, 1);
    else
        glColor3f(1, 0, 0);
    return 1;
}

namespace
{

// The line style shared by both outline styles; the colour is the caller's.
void SetLineStyle(CRenderState& state, bool ghosted)
{
    // The pattern draws four pixels and leaves out four. The other branch has to switch it off,
    // because SetDrawingBaseline does not touch stippling and an earlier ghosted part may have
    // left it on.
    if (ghosted)
    {
        glLineStipple(1, 0x0F0F);
        glEnable(GL_LINE_STIPPLE);
    }
    else
        glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.5f);
    // The colour the caller sets next with glColor has an effect only without lighting.
    state.SetLighting(0);
}

} // namespace

int CPart::ApplyOutlineStyle(CRenderState& state)
{
    const bool outlined = IsDrawnAsOutline(state) != 0;
    const bool ghosted = IsDrawnGhosted(state) != 0;
    const bool selected = IsSelected(&state) != 0;
    const uint32_t mode = state.GetRenderMode();
    // In the real mode a solid, unselected part has no lines at all.
    if (mode == CRenderState::kModeReal && !outlined && !ghosted && !selected)
        return 0;
    SetLineStyle(state, ghosted);
    // The channels choose a line colour that can be seen. Selected parts get red, or cyan if
    // strongly red and drawn solid. An unselected solid part in flat mode gets white lines when
    // its channels add up to less than 178: 50 + 60 + 60 = 170 is white, 60 + 60 + 60 = 180 is
    // black. The remaining cases are black.
    const SChannels c = ChannelsOf(m_colour);
    if (selected)
    {
        if (c.red - c.green - c.blue > 100 && mode != CRenderState::kModeWhite && !ghosted && !outlined)
            glColor3f(0, 1, 1);
        else
            glColor3f(1, 0, 0);
    }
    else if (!ghosted && c.red + c.green + c.blue < 178 && mode == CRenderState::kModeFlat && !outlined)
        glColor3f(1, 1, 1);
    else
        glColor3f(0, 0, 0);
    return 1;
}

int CPart::ApplySecondOutlineStyle(CRenderState& state)
{
    if (!HasBoss())
        return ApplyOutlineStyle(state);
    const bool outlined = IsDrawnAsOutline(state) != 0;
    const bool ghosted = IsDrawnGhosted(state) != 0;
    const bool selected = IsSelected(&state) != 0;
    const uint32_t mode = state.GetRenderMode();
    // Ghosting does not count here: an unselected ghosted part gets no second outline in the real
    // mode, though ApplyOutlineStyle would give it one.
    if (mode == CRenderState::kModeReal && !outlined && !selected)
        return 0;
    SetLineStyle(state, ghosted);
    // Judged by the second colour. The limit for white lines is 179 here and 178 in
    // ApplyOutlineStyle, so a sum of exactly 178 gives white here and black there.
    const SChannels c = ChannelsOf(m_secondColour);
    if (selected)
    {
        if (c.red - c.green - c.blue > 100 &&
            (mode == CRenderState::kModeFlat || mode == CRenderState::kModeSemiReal) && !ghosted && !outlined)
            glColor3f(0, 1, 1);
        else
            glColor3f(1, 0, 0);
    }
    else if (!ghosted && c.red + c.green + c.blue < 179 && mode == CRenderState::kModeFlat && !outlined)
        glColor3f(1, 1, 1);
    else
        glColor3f(0, 0, 0);
    return 1;
}

// ---- flat parts: the outline extruded and tessellated ----

void CPart::TessVertex(const double vertex[3])
{
    // Sends the position alone; the normal is the one TessellateContour made current before the
    // polygon was ended.
    glVertex3dv(vertex);
}

int CPart::DrawGeometry(CRenderState& state)
{
    // Named before anything is drawn, so that a shared recording puts the part's geometry behind
    // the part's name.
    NameForPicking();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    return 1;
}

void CPart::DrawOutlineBody(CRenderState& state, COutline& outline, CPointArray& normals, int edgeKind)
{
    if (outline.m_top.empty())
        return;
    // Checked before anything is drawn, so that a bad outline leaves no half
    // drawn part in its display list.
    if (!IsDrawable(outline, normals))
    {
        CDrawErrors::Instance().AddGeometryError(
            "an outline whose bottom ring or normals are shorter than its top ring");
        return;
    }
    GLUtesselator* tess = SharedTessellator();
    if (!tess)
    {
        CDrawErrors::Instance().AddGeometryError("no tessellator");
        return;
    }
    // Faces come first, then the lines, then sides and holes. Each step asks its own material
    // method whether it applies, so a transparent part passes through here with its lines alone.
    DrawMaterialFaces(tess, state, outline, normals, edgeKind);

    const bool outlined = IsDrawnAsOutline(state) != 0;
    CHoleList& holes = GetHoles();
    // Kinds 1 and 3 are the ones with ring lines. An outlined part gets just its top ring, without
    // holes or bottom, which keeps it to a single line strip.
    if ((edgeKind == 1 || edgeKind == 3) && ApplyOutlineStyle(state))
    {
        DrawLineStrip(outline.m_top);
        if (!outlined)
        {
            for (auto& hole : holes)
                hole->DrawRingOutline(0);
            DrawLineStrip(outline.m_bottom);
            for (auto& hole : holes)
                hole->DrawRingOutline(1);
        }
    }
    if (ApplySideMaterial(state))
        DrawSideStrip(*this, outline, normals, SideCount(outline, edgeKind, true));
    // The side material is applied again before each hole, so that no hole depends on the state
    // the one before it left.
    for (auto& hole : holes)
        if (ApplySideMaterial(state))
            hole->DrawHole(state);
}

int CPart::DrawMaterialFaces(GLUtesselator* tess, CRenderState& state, COutline& outline,
                             CPointArray& normals, int edgeKind)
{
    // Answers 0 without drawing for outlined and transparent parts.
    if (!ApplyMainMaterial(state))
        return 0;
    DrawOutlineFaces(tess, state, outline, normals, edgeKind);
    return 1;
}

void CPart::DrawOutlineFaces(GLUtesselator* tess, CRenderState& state, COutline& outline,
                             CPointArray& normals, int edgeKind)
{
    // Checked again although DrawOutlineBody has done so, because DrawOutlineEdges also comes here
    // with an outline that it has not checked.
    if (!tess || outline.m_top.empty() || !IsDrawable(outline, normals))
        return;
    const bool outlined = IsDrawnAsOutline(state) != 0;
    CHoleList& holes = GetHoles();
    for (int ring = 0; ring < 2; ++ring)
    {
        // The part travels as polygon data and comes back in OnTessVertex. The holes follow the
        // outer ring as further contours of the same polygon, and the tessellator's default odd
        // winding rule leaves the area inside them empty.
        gluTessBeginPolygon(tess, this);
        TessellateContour(ring, tess, outline, normals);
        if (!outlined)
            for (auto& hole : holes)
                hole->TessellateRing(ring, tess);
        gluTessEndPolygon(tess);
        // Safe to drop after gluTessEndPolygon, which is where the stored vertex pointers are last
        // used.
        g_combinedPoints.clear();
    }
    DrawSideStrip(*this, outline, normals, SideCount(outline, edgeKind, true));
}

void CPart::TessellateContour(int ring, GLUtesselator* tess, COutline& outline, CPointArray&)
{
    // The tessellator keeps pointers into this array until gluTessEndPolygon, so the outline must
    // not change before then. As the closing point is skipped, a stored ring of five points gives
    // a contour of four.
    CPointArray& points = ring == 0 ? outline.m_top : outline.m_bottom;
    const double z = ring == 0 ? 1.0 : -1.0;
    gluTessBeginContour(tess);
    // Legal here because the primitives begin later, when the polygon ends; this normal is then
    // still current for the triangles. The tessellator normal points the same way, so the bottom
    // ring's triangles are wound to face down and survive back-face culling.
    glNormal3f(0, 0, float(z));
    gluTessNormal(tess, 0, 0, z);
    // The last point repeats the first.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        gluTessVertex(tess, points[i].data(), points[i].data());
    gluTessEndContour(tess);
}

void CPart::DrawOutlineSides(GLUtesselator*, CRenderState& state, COutline& outline, CPointArray& normals,
                             int edgeKind)
{
    if (!IsDrawable(outline, normals))
        return;
    // The kind is taken here without the modulo, so kind 5 means five point pairs, or four sides.
    if (ApplySideMaterial(state))
        DrawSideStrip(*this, outline, normals, SideCount(outline, edgeKind, false));
}

void CPart::DrawOutlineEdges(GLUtesselator* tess, CRenderState& state, COutline& outline,
                             CPointArray& normals, int edgeKind)
{
    if (!ApplyOutlineStyle(state))
        return;
    // Saved and restored rather than set back to fixed values: the depth
    // function and culling the view chose hold for the rest of the frame.
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
    // The faces are drawn a second time as wire lines in the outline colour. GL_LEQUAL lets a line
    // pass where its depth equals what is already there, and with culling off the lines of faces
    // turned away are drawn too.
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(5.0f, 0.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    DrawOutlineFaces(tess, state, outline, normals, edgeKind);
    glPopAttrib();
}

// ---- meshes ----

void CPart::DrawMesh(CRenderState& state, int groupCount, const int32_t* triangleCounts,
                     const double* const* vertices, const int32_t* const* corners,
                     const float* const* normals, const uint8_t* const* edgeFlags, int trailingGroups,
                     int twoSided)
{
    if (groupCount <= 0 || !triangleCounts || !vertices || !corners || !normals)
        return;
    // Array pointers are not compiled into a display list; glArrayElement copies the vertices
    // while the list is recorded. The caller's arrays need to live just for this call.
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_CULL_FACE);
    // Mesh normals are brought to unit length by OpenGL, as the baseline would use them as they
    // are.
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided ? 1 : 0);
    glPushMatrix();

    auto drawGroup = [&](int g)
    {
        const int32_t* corner = corners[g];
        const float* normal = normals[g];
        // The stride of 24 bytes is three packed doubles.
        glVertexPointer(3, GL_DOUBLE, 24, vertices[g]);
        glBegin(GL_TRIANGLES);
        for (int32_t t = 0; t < triangleCounts[g]; ++t)
            for (int c = 0; c < 3; ++c)
            {
                // A triangle takes six integers, a vertex index and a normal index for each
                // corner. Triangle 2, corner 1 reads the vertex from 12 + 2 = 14 and the normal
                // from 15. The normal must be sent first, because glArrayElement emits the vertex
                // with the current one.
                glNormal3fv(normal + 3 * corner[t * 6 + c * 2 + 1]);
                glArrayElement(corner[t * 6 + c * 2]);
            }
        glEnd();
        CPart::EndPrimitiveRun();
    };

    // The last groups take the third colour if the part has one. With five groups and two
    // trailing, groups 3 and 4 get it and 0 to 2 the main colour. If ApplyThirdMaterial answers 0,
    // trailing drops to 0 and the main pass covers all five.
    int trailing = std::clamp(trailingGroups, 0, groupCount);
    if (ApplyThirdMaterial(state))
        for (int g = groupCount - trailing; g < groupCount; ++g)
            drawGroup(g);
    else
        trailing = 0;
    if (ApplyMainMaterial(state))
        for (int g = 0; g < groupCount - trailing; ++g)
            drawGroup(g);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);

    if (edgeFlags && ApplyOutlineStyle(state))
    {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        for (int g = 0; g < groupCount; ++g)
        {
            // One flag per triangle edge, where edge e runs from corner e to the next one and edge
            // 2 closes back to corner 0. A group may have no flags and then shows no edges.
            const uint8_t* flags = edgeFlags[g];
            if (!flags)
                continue;
            // Each group's own vertices: the faces pass left the last one's.
            glVertexPointer(3, GL_DOUBLE, 24, vertices[g]);
            const int32_t* corner = corners[g];
            glBegin(GL_LINES);
            for (int32_t t = 0; t < triangleCounts[g]; ++t)
                for (int e = 0; e < 3; ++e)
                    if (flags[t * 3 + e])
                    {
                        glArrayElement(corner[t * 6 + e * 2]);
                        glArrayElement(corner[t * 6 + ((e + 1) % 3) * 2]);
                    }
            glEnd();
            CPart::EndPrimitiveRun();
        }
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }

    // Set back to the baseline values rather than to what was in force before the call.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_NORMALIZE);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
}

// ---- primitives ----

void CPart::DrawCylinder(CRenderState& state, double z, double baseRadius, double topRadius, double height,
                         int endFlags, int inside, int slices, int turnOver)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    if (ApplyMainMaterial(state))
    {
        glPushMatrix();
        glTranslated(0, 0, z);
        // A cylinder that widens upwards, or is turned over on request, is built from its top
        // downwards with the radii swapped, so it fills the same space. Base 2, top 3, height 10
        // becomes a cylinder starting with radius 3 at height 10 and ending with radius 2 at 0.
        // The inside flag is not read here: culling is off and both sides are lit.
        if (turnOver || topRadius > baseRadius)
        {
            glTranslated(0, 0, height);
            glRotated(180, 1, 0, 0);
            // Culling and two-sided lighting come back as they were.
            glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
            glDisable(GL_CULL_FACE);
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
            gluCylinder(quadric, topRadius, baseRadius, height, slices, 1);
            CPart::EndPrimitiveRun();
            glPopAttrib();
        }
        else
        {
            if (inside)
                gluQuadricOrientation(quadric, GLU_INSIDE);
            gluCylinder(quadric, baseRadius, topRadius, height, slices, 1);
            CPart::EndPrimitiveRun();
            gluQuadricOrientation(quadric, GLU_OUTSIDE);
        }
        glPopMatrix();
    }
    if (ApplyOutlineStyle(state))
    {
        glPushMatrix();
        glTranslated(0, 0, z);
        // In this style gluDisk draws just the boundary circle, which serves as the edge line of
        // an end. Bit 1 of endFlags asks for the circle at the base and bit 2 for the one at the
        // top.
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        if (endFlags & 1)
        {
            gluDisk(quadric, 0, baseRadius, slices, 1);
            CPart::EndPrimitiveRun();
        }
        if (endFlags & 2)
        {
            glTranslated(0, 0, height);
            gluDisk(quadric, 0, topRadius, slices, 1);
            CPart::EndPrimitiveRun();
        }
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
}

void CPart::DrawDisk(CRenderState& state, double innerRadius, double outerRadius, int outline, int outward,
                     int slices, int secondMaterial, int sideMaterial)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    // The side material wins over the second, and the second over the main one. A disk with the
    // side material gets no outline below.
    const int material = sideMaterial     ? ApplySideMaterial(state)
                         : secondMaterial ? ApplySecondMaterial(state)
                                          : ApplyMainMaterial(state);
    gluQuadricOrientation(quadric, outward ? GLU_OUTSIDE : GLU_INSIDE);
    if (material)
    {
        gluDisk(quadric, innerRadius, outerRadius, slices, 1);
        CPart::EndPrimitiveRun();
    }
    if (!sideMaterial && outline && ApplyOutlineStyle(state))
    {
        gluQuadricDrawStyle(quadric, GLU_SILHOUETTE);
        gluDisk(quadric, innerRadius, outerRadius, slices, 1);
        CPart::EndPrimitiveRun();
    }
    gluDeleteQuadric(quadric);
}

void CPart::BuildThreadHelix(double coreRadius, double crestRadius, double length, int turns,
                             int segmentsPerTurn, int inverted, SThreadHelix& out)
{
    // Cleared first, so that for bad counts or a length that is not finite the caller sees an
    // empty crest.
    out = SThreadHelix();
    if (turns <= 0 || segmentsPerTurn <= 0 || !std::isfinite(length))
        return;
    const int s = segmentsPerTurn;
    // The rise per segment. The crest has turns + 1 rounds and the root turns + 2: with 3 turns of
    // 12 segments that is 48 crest and 60 root points. So root[i] and root[s + i] lie on the two
    // sides of crest[i], and both indexes stay in range for the whole crest.
    const double step = length / turns / s;
    const double sin60 = std::sin(std::numbers::pi / 3);
    const size_t crestCount = size_t(turns + 1) * size_t(s);
    out.crest.reserve(crestCount);
    out.innerNormals.reserve(crestCount);
    out.outerNormals.reserve(crestCount);
    double z = 0;
    for (int t = 0; t <= turns; ++t)
        for (int k = 0; k < s; ++k)
        {
            const double angle = k * 2 * std::numbers::pi / s;
            double radius = crestRadius;
            // In the first round the crest grows out of the core and in the last it sinks back, so
            // the thread runs out smoothly. With 12 segments, point 6 of the first round lies
            // halfway between the two radii.
            if (t == 0)
                radius = coreRadius + (crestRadius - coreRadius) * k / s;
            else if (t == turns)
                radius = coreRadius + (crestRadius - coreRadius) * (s - k) / s;
            // The first and last rounds climb at half speed. Together they make one full round, so
            // with the turns - 1 rounds between them the last crest point ends at the given
            // length.
            z += (t == 0 || t == turns) ? step / 2 : step;
            const double c = std::cos(angle);
            const double sn = std::sin(angle);
            out.crest.push_back({radius * c, radius * sn, z});
            // The normals of the two flanks lean towards opposite ends. An inverted thread has
            // both reversed, so that they point to the axis.
            CPoint3 lower = inverted ? CPoint3{-c, -sn, sin60} : CPoint3{c, sn, -sin60};
            CPoint3 upper = inverted ? CPoint3{-c, -sn, -sin60} : CPoint3{c, sn, sin60};
            NormaliseVector(lower.data());
            NormaliseVector(upper.data());
            out.innerNormals.push_back(lower);
            out.outerNormals.push_back(upper);
        }
    const size_t rootCount = size_t(turns + 2) * size_t(s);
    out.root.reserve(rootCount);
    z = 0;
    for (size_t i = 0; i < rootCount; ++i)
    {
        const double angle = double(i % size_t(s)) * 2 * std::numbers::pi / s;
        // The first and last rounds of the root stay level, at 0 and at the full length.
        // DrawThread uses these flat rings to close the ends.
        if (i >= size_t(s) && i < size_t(turns + 1) * size_t(s))
            z += step;
        out.root.push_back({coreRadius * std::cos(angle), coreRadius * std::sin(angle), z});
    }
}

void CPart::DrawThread(CRenderState& state, double coreRadius, double crestRadius, double length, int turns,
                       int segmentsPerTurn, int closeFarEnd, int closeNearEnd, int inverted,
                       int secondMaterial)
{
    SThreadHelix helix;
    BuildThreadHelix(coreRadius, crestRadius, length, turns, segmentsPerTurn, inverted, helix);
    // Also covers segment counts of zero or less, before the count is converted to an unsigned
    // type.
    if (helix.crest.empty())
        return;
    const size_t s = size_t(segmentsPerTurn);
    // An inverted thread is seen from the inside, where its faces turn their backs to the viewer,
    // so front faces are culled instead. The end of the method sets the baseline's value again.
    if (inverted)
        glCullFace(GL_FRONT);
    if (secondMaterial ? ApplySecondMaterial(state) : ApplyMainMaterial(state))
    {
        glBegin(GL_QUAD_STRIP);
        for (size_t i = 0; i < helix.crest.size(); ++i)
        {
            glNormal3dv(helix.innerNormals[i].data());
            glVertex3dv(helix.crest[i].data());
            glVertex3dv(helix.root[i].data());
        }
        glEnd();
        CPart::EndPrimitiveRun();
        glBegin(GL_QUAD_STRIP);
        for (size_t i = 0; i < helix.crest.size(); ++i)
        {
            // The second flank joins the crest to the root one round further on. Its pairs start
            // with the root, where the first flank's start with the crest, so that both strips are
            // wound the same way.
            glNormal3dv(helix.outerNormals[i].data());
            glVertex3dv(helix.root[s + i].data());
            glVertex3dv(helix.crest[i].data());
        }
        glEnd();
        CPart::EndPrimitiveRun();
        if (closeFarEnd)
        {
            glBegin(GL_POLYGON);
            glNormal3f(0, 0, 1);
            for (size_t i = helix.root.size() - s; i < helix.root.size(); ++i)
                glVertex3dv(helix.root[i].data());
            glEnd();
            CPart::EndPrimitiveRun();
        }
        if (closeNearEnd)
        {
            glBegin(GL_POLYGON);
            glNormal3f(0, 0, -1);
            // Runs backwards through the first root ring, so that the cap faces away from the
            // thread. The test comes before the decrement takes effect, which lets an unsigned
            // index reach 0.
            for (size_t i = s; i-- > 0;)
                glVertex3dv(helix.root[i].data());
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }
    // The helix line is left out in the real mode and for outlined parts. The end rings below do
    // not have this condition, so an outlined thread shows just those.
    if (state.GetRenderMode() != CRenderState::kModeReal && !IsDrawnAsOutline(state) &&
        ApplyOutlineStyle(state))
        DrawLineStrip(inverted ? helix.root : helix.crest);
    if (!inverted && ApplyOutlineStyle(state))
    {
        if (closeFarEnd)
        {
            glBegin(GL_LINE_LOOP);
            for (size_t i = helix.root.size() - s; i < helix.root.size(); ++i)
                glVertex3dv(helix.root[i].data());
            glEnd();
            CPart::EndPrimitiveRun();
        }
        if (closeNearEnd)
        {
            glBegin(GL_LINE_LOOP);
            for (size_t i = 0; i < s; ++i)
                glVertex3dv(helix.root[i].data());
            glEnd();
            CPart::EndPrimitiveRun();
        }
    }
    if (inverted)
        glCullFace(GL_BACK);
}

void DrawCircle(double radius, int n)
{
    if (n <= 0)
        return;
    glBegin(GL_LINE_LOOP);
    const double step = 2 * std::numbers::pi / n;
    // Starts at (0, radius) and runs clockwise as seen from above; the line loop closes the
    // circle.
    for (double angle = 0; angle < 2 * std::numbers::pi; angle += step)
        glVertex3d(radius * std::sin(angle), radius * std::cos(angle), 0);
    glEnd();
    CPart::EndPrimitiveRun();
}

void DrawSphere(double radius, int slices, int stacks)
{
    if (slices <= 0 || stacks <= 1)
        return;
    // With 6 stacks a stack spans 30 degrees: the two fans cover the first and last, and the loop
    // makes the 4 bands between. With 2 stacks there are just the fans, which is the fewest this
    // method draws.
    const double dRho = std::numbers::pi / stacks;
    const double dTheta = 2 * std::numbers::pi / slices;
    auto point = [radius](double theta, double rho)
    {
        const double x = -std::sin(theta) * std::sin(rho);
        const double y = std::cos(theta) * std::sin(rho);
        const double z = std::cos(rho);
        glNormal3d(x, y, z);
        glVertex3d(x * radius, y * radius, z * radius);
    };
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 0, 1);
    glVertex3d(0, 0, radius);
    // The last point uses the angle 0 itself instead of slices * dTheta, so that rounding leaves
    // no gap at the seam.
    for (int j = 0; j <= slices; ++j)
        point(j == slices ? 0.0 : j * dTheta, dRho);
    glEnd();
    CPart::EndPrimitiveRun();
    for (int i = 1; i < stacks - 1; ++i)
    {
        const double rho = i * dRho;
        glBegin(GL_QUAD_STRIP);
        for (int j = 0; j <= slices; ++j)
        {
            const double theta = j == slices ? 0.0 : j * dTheta;
            point(theta, rho);
            point(theta, rho + dRho);
        }
        glEnd();
        CPart::EndPrimitiveRun();
    }
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0, 0, -1);
    glVertex3d(0, 0, -radius);
    // Goes round the other way than the top fan, so that the triangles face outwards at the bottom
    // too.
    for (int j = slices; j >= 0; --j)
        point(j == slices ? 0.0 : j * dTheta, std::numbers::pi - dRho);
    glEnd();
    CPart::EndPrimitiveRun();
}

void CPart::EndPrimitiveRun()
{
    // A command between primitives ends the display list's vertex run; a
    // pass-through token does nothing outside feedback mode.
    glPassThrough(0);
}

// Applies no material beforehand, unlike the hole loop in DrawOutlineBody, so the holes start from
// whatever state the caller has set.
void CPart::DrawHoles(CRenderState& state)
{
    for (auto& hole : GetHoles())
        hole->DrawHole(state);
}

void CPart::PlaceForThumbnail()
{
    // The view looks along negative z, so the part moves away in proportion to its size: a
    // bounding radius of 10 gives a shift of 55. Large and small parts thus fill a perspective
    // view alike.
    glTranslated(0, 0, -5.5 * GetBoundingRadius());
}
