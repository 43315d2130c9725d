/*
 * Cuts line strips into separate segments, gathers them by look and draws each group in a single
 * run. Separate segments are what lets unconnected strips share one glBegin. AddStrip fills the
 * batches; Draw empties them and returns the look it left in OpenGL, so that the caller can keep
 * its own record right.
 */
#include "view3d/gl_line_batches.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

namespace {

std::array<GLfloat, 4> Floats(const CRgba& c)
{
    return {static_cast<GLfloat>(c.r), static_cast<GLfloat>(c.g), static_cast<GLfloat>(c.b),
            static_cast<GLfloat>(c.a)};
}

void ApplyLook(const CGLLineBatches::CLook& look)
{
    glColor4d(look.colour.r, look.colour.g, look.colour.b, look.colour.a);
    glLineWidth(look.width);
    const auto f = Floats(look.front);
    const auto b = Floats(look.back);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, f.data());
    glMaterialfv(GL_FRONT, GL_AMBIENT, f.data());
    glMaterialfv(GL_BACK, GL_DIFFUSE, b.data());
    glMaterialfv(GL_BACK, GL_AMBIENT, b.data());
}

}  // namespace

void CGLLineBatches::AddStrip(const CLook& look, const std::vector<CPoint3D>& points,
                              const std::vector<CPoint3D>& normals)
{
    if (points.size() < 2)
        return;
    auto batch = std::find_if(m_batches.begin(), m_batches.end(), [&](const CBatch& b) { return b.look == look; });
    if (batch == m_batches.end()) {
        m_batches.push_back({look, {}, {}});
        batch = m_batches.end() - 1;
    }
    // Inner points are stored twice: A, B, C become the segments A-B and B-C. There must be a
    // normal for each point, since both lists are read with the same index.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        batch->points.insert(batch->points.end(), {points[i], points[i + 1]});
        batch->normals.insert(batch->normals.end(), {normals[i], normals[i + 1]});
    }
}

const CGLLineBatches::CLook* CGLLineBatches::Draw(const CPoint3D& current_normal)
{
    if (m_batches.empty())
        return nullptr;
    for (const CBatch& batch : m_batches) {
        ApplyLook(batch.look);
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < batch.points.size(); ++i) {
            glNormal3d(batch.normals[i].x, batch.normals[i].y, batch.normals[i].z);
            glVertex3d(batch.points[i].x, batch.points[i].y, batch.points[i].z);
        }
        glEnd();
    }
    glNormal3d(current_normal.x, current_normal.y, current_normal.z);
    // Copied before the clear destroys the batch; the returned pointer refers to this copy, which
    // the next Draw that has lines overwrites.
    m_last_drawn = m_batches.back().look;
    m_batches.clear();
    return &m_last_drawn;
}
