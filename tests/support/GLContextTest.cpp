/*
 * Tests that the offscreen context really draws, covering immediate mode, display lists and
 * selection.
 */
#include "tests/support/GLContext.h"

#include <GL/gl.h>
#include <GL/glu.h>

// The fixture itself: a cleared buffer reads back its colour, and the fixed
// pipeline and GLU draw into it.
TEST_F(GLTest, ClearAndFixedPipelineDrawReadBack)
{
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // ReadPixel puts red in the lowest byte and alpha in the highest, so opaque red is 0xFF0000FF
    // and opaque blue 0xFFFF0000.
    EXPECT_EQ(m_gl->ReadPixel(5, 5), 0xFF0000FFu);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(-1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0.0f, 0.0f, 1.0f);
    // The quad spans the middle half of the 128-pixel window, pixels 32 to 95 each way: (64, 64)
    // is inside, (2, 2) keeps the clear colour.
    glBegin(GL_QUADS);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0.5f, 0.5f);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
    glFinish();
    EXPECT_EQ(m_gl->ReadPixel(kWidth / 2, kHeight / 2), 0xFFFF0000u);
    EXPECT_EQ(m_gl->ReadPixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLTest, DisplayListsAndSelectionBufferWork)
{
    GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(0, 1);
    glEnd();
    glEndList();

    GLuint buffer[64] = {};
    // The buffer must be set before entering selection mode.
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(42);
    glCallList(list);
    glPopName();
    GLint hits = glRenderMode(GL_RENDER);
    EXPECT_EQ(hits, 1);
    // A hit record holds the name count, the least and greatest depth, then the names, so the name
    // 42 is at index 3.
    EXPECT_EQ(buffer[0], 1u);
    EXPECT_EQ(buffer[3], 42u);
    glDeleteLists(list, 1);
}
