// The GL backend's programs: one fixed-function vertex program and one
// fragment program whose uniforms cover the combinations the game uses, the
// present program, and the uniform values Direct3D 8's tables call for.
#include <cmath>

#include "platform/d3d/d3d8_gl.h"

// Positions go out in Direct3D's clip convention (z from 0 to w) and are
// turned into GL's by rv_clipAdjust, exactly as translated shaders do: the
// half-pixel shift of Direct3D's pixel centres, the flip that puts row 0 of
// the framebuffer at the top of the picture, and z mapped to -w..w.
const char* const kPlatGLFixedVertexSource = R"(#version 330 core
layout(location = 0) in vec4 rv_position;
layout(location = 1) in vec3 rv_normal;
layout(location = 2) in vec4 rv_diffuse;
layout(location = 3) in vec2 rv_tex0;
layout(location = 4) in vec2 rv_tex1;
uniform int rv_mode;
uniform mat4 rv_wvp;
uniform mat3 rv_normalMatrix;
uniform vec4 rv_screenToClip;
uniform vec2 rv_zToClip;
uniform vec4 rv_clipAdjust;
uniform vec3 rv_lightBase;
uniform float rv_lightAlpha;
uniform int rv_lightCount;
uniform vec3 rv_lightDir[8];
uniform vec3 rv_lightColour[8];
uniform int rv_normalize;
uniform ivec2 rv_texCoordIndex;
uniform vec4 rv_diffuseWeight;
out vec4 vs_oD0;
out vec4 vs_oD1;
out vec4 vs_oT0;
out vec4 vs_oT1;
out float vs_oFog;
void main() {
    vec4 oPos;
    if (rv_mode == 0) {
        float w = 1.0 / rv_position.w;
        oPos = vec4((rv_position.x * rv_screenToClip.x + rv_screenToClip.z) * w,
                    (rv_position.y * rv_screenToClip.y + rv_screenToClip.w) * w,
                    (rv_position.z - rv_zToClip.x) * rv_zToClip.y * w, w);
    } else {
        oPos = rv_wvp * vec4(rv_position.xyz, 1.0);
    }
    if (rv_mode == 2) {
        vec3 n = rv_normalMatrix * rv_normal;
        if (rv_normalize != 0) n = normalize(n);
        vec3 c = rv_lightBase;
        for (int i = 0; i < rv_lightCount; ++i) {
            c += rv_lightColour[i] * max(dot(n, rv_lightDir[i]), 0.0);
        }
        vs_oD0 = vec4(clamp(c, 0.0, 1.0), rv_lightAlpha);
    } else {
        vs_oD0 = rv_diffuse;
    }
    vs_oD0 = mix(vec4(1.0), vs_oD0, rv_diffuseWeight);
    vs_oD1 = vec4(0.0);
    vec4 t0 = vec4(rv_tex0, 0.0, 1.0);
    vec4 t1 = vec4(rv_tex1, 0.0, 1.0);
    vs_oT0 = rv_texCoordIndex.x == 0 ? t0 : t1;
    vs_oT1 = rv_texCoordIndex.y == 0 ? t0 : t1;
    vs_oFog = 1.0;
    gl_Position = vec4(oPos.x + rv_clipAdjust.x * oPos.w,
                       oPos.y * rv_clipAdjust.y + rv_clipAdjust.z * oPos.w,
                       2.0 * oPos.z - oPos.w, oPos.w);
}
)";

// Texture stage 0 (stage 1 is always disabled) and the alpha test. Every
// operation the front end lets through is texture^a x diffuse^b per channel
// group (a, b 0 or 1), so the program is the plain product, which llvmpipe
// runs fastest: the vertex programs raise diffuse to 1 where b is 0
// (rv_diffuseWeight), and the backend swizzles an unused texture channel to
// 1 (or binds white). The alpha test passes alphas at or above rv_alphaPass:
// the 8-bit reference less half a step.
const char* const kPlatGLFragmentSource = R"(#version 330 core
in vec4 vs_oD0;
in vec4 vs_oT0;
uniform sampler2D rv_texture0;
uniform float rv_alphaPass;
layout(location = 0) out vec4 rv_fragColour;
void main() {
    vec4 cur = texture(rv_texture0, vs_oT0.xy) * vs_oD0;
    if (cur.a < rv_alphaPass) discard;
    rv_fragColour = cur;
}
)";

// What follows a translated shader: its own main runs first, then its
// colour is saturated, as Direct3D does with oD0, and weighted as above.
const char* const kPlatGLShaderEpilogue = R"(
uniform vec4 rv_diffuseWeight;
void main() {
    rv_translatedMain();
    vs_oD0 = mix(vec4(1.0), clamp(vs_oD0, 0.0, 1.0), rv_diffuseWeight);
}
)";

// Present: the back buffer as one quad, row 0 at the top, alpha forced to 1.
const char* const kPlatGLPresentVertexSource = R"(#version 330 core
out vec2 rv_uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    rv_uv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Links with the present vertex source. PlatGLLinkProgram points rv_image at texture unit 0, so
// the picture must be bound there when the quad is drawn.
const char* const kPlatGLPresentFragmentSource = R"(#version 330 core
in vec2 rv_uv;
uniform sampler2D rv_image;
layout(location = 0) out vec4 rv_fragColour;
void main() { rv_fragColour = vec4(texture(rv_image, rv_uv).rgb, 1.0); }
)";

// Returns a shader name that the caller owns and must delete, or 0 with the compiler's log in
// error. The failed shader is deleted here, so a caller has nothing to release after a 0.
GLuint PlatGLCompile(GLenum kind, const char* source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The zeroed buffer and the size one short of it keep the text terminated even if the driver
    // writes nothing. A longer log is cut off.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    *error = log;
    glDeleteShader(shader);
    return 0;
}

// Only the vertex shader is made and freed here. The fragment shader stays the caller's and can go
// into further programs. On failure *program is left untouched. On success the new program is left
// current in GL, so a caller that tracks the current program must allow for that. fixedFunction,
// constantsUsed and constantsVersion are not set here.
bool PlatGLLinkProgram(const char* vertexSource, GLuint fragmentShader, PlatGLProgram* program,
                       std::string* error) {
    GLuint vertex = PlatGLCompile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    GLuint name = glCreateProgram();
    glAttachShader(name, vertex);
    glAttachShader(name, fragmentShader);
    glLinkProgram(name);
    // The linked program no longer needs its shaders. Without the detach, glDeleteShader would
    // only mark the vertex shader and GL would keep it for as long as the program lives.
    glDetachShader(name, vertex);
    glDetachShader(name, fragmentShader);
    glDeleteShader(vertex);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(name, sizeof(log) - 1, nullptr, log);
        *error = log;
        glDeleteProgram(name);
        return false;
    }
    PlatGLProgram& p = *program;
    // A program that lacks a uniform gets -1, and GL silently ignores uploads to location -1. That
    // lets one list of names, and the same upload functions, serve every program.
    p.name = name;
    p.diffuseWeight = glGetUniformLocation(name, "rv_diffuseWeight");
    p.alphaPass = glGetUniformLocation(name, "rv_alphaPass");
    p.clipAdjust = glGetUniformLocation(name, "rv_clipAdjust");
    p.constants = glGetUniformLocation(name, "c");
    p.mode = glGetUniformLocation(name, "rv_mode");
    p.wvp = glGetUniformLocation(name, "rv_wvp");
    p.normalMatrix = glGetUniformLocation(name, "rv_normalMatrix");
    p.screenToClip = glGetUniformLocation(name, "rv_screenToClip");
    p.zToClip = glGetUniformLocation(name, "rv_zToClip");
    p.lightBase = glGetUniformLocation(name, "rv_lightBase");
    p.lightAlpha = glGetUniformLocation(name, "rv_lightAlpha");
    p.lightCount = glGetUniformLocation(name, "rv_lightCount");
    // The location of an array's name is that of its first element, so one upload with a count
    // fills the whole array.
    p.lightDir = glGetUniformLocation(name, "rv_lightDir");
    p.lightColour = glGetUniformLocation(name, "rv_lightColour");
    p.normalize = glGetUniformLocation(name, "rv_normalize");
    p.texCoordIndex = glGetUniformLocation(name, "rv_texCoordIndex");
    // glUniform1i writes to the current program, so this bind has to come before the two sampler
    // settings. Each program has at most one of the two samplers, and both use unit 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "rv_texture0"), 0);
    glUniform1i(glGetUniformLocation(name, "rv_image"), 0);
    // The cache says nothing about the new program yet, so the next uploads send their values
    // without comparing. Neither upload function sets the flag: it may become true only after both
    // have run, or the second would trust a cache that was never filled.
    p.valid = false;
    return true;
}

// The program must be current, because glUniform calls carry no program name. diffuseWeight is
// read by the vertex stage, but it follows from stage 0, so it travels with these values.
// textureUse is cached without an upload, since no uniform stands for it.
void PlatGLUploadFrag(PlatGLProgram* p, const PlatGLFragValues& v) {
    bool all = !p->valid;
    if (all || std::memcmp(p->frag.diffuseWeight, v.diffuseWeight, sizeof(v.diffuseWeight)) != 0) {
        glUniform4fv(p->diffuseWeight, 1, v.diffuseWeight);
    }
    if (all || p->frag.alphaPass != v.alphaPass) glUniform1f(p->alphaPass, v.alphaPass);
    p->frag = v;
}

// The program must be current. Only the groups that the mode's shader branch reads are sent: the
// screen mapping for 0, the matrix for 1, the matrix and the lighting for 2. In a newly made
// PlatGLProgram the cache starts at zero, as GL's uniforms do after a link, so a group skipped by
// the first draws still compares correctly later.
void PlatGLUploadVertex(PlatGLProgram* p, const PlatGLVertexValues& v) {
    PlatGLVertexValues& c = p->vertex;
    bool all = !p->valid;
    // The comparison is bitwise, so 0.0 and -0.0 count as different, which costs one needless
    // upload and nothing else.
    auto differs = [&](const void* a, const void* b, size_t size) {
        return all || std::memcmp(a, b, size) != 0;
    };
    if (differs(&c.mode, &v.mode, sizeof(v.mode))) glUniform1i(p->mode, v.mode);
    if (v.mode == 0) {
        if (differs(c.screenToClip, v.screenToClip, sizeof(v.screenToClip))) {
            glUniform4fv(p->screenToClip, 1, v.screenToClip);
        }
        if (differs(c.zToClip, v.zToClip, sizeof(v.zToClip))) glUniform2fv(p->zToClip, 1, v.zToClip);
    } else {
        // Direct3D stores rows and multiplies row vectors, while GL reads the same floats as
        // columns and multiplies column vectors. The two transpositions cancel, so GL_FALSE is
        // right here: the translation in floats 12 to 14 becomes GL's fourth column.
        if (differs(c.wvp, v.wvp, sizeof(v.wvp))) glUniformMatrix4fv(p->wvp, 1, GL_FALSE, v.wvp);
    }
    if (v.mode == 2) {
        if (differs(c.normalMatrix, v.normalMatrix, sizeof(v.normalMatrix))) {
            // The same reasoning as for rv_wvp: the row-major matrix for row-vector normals is
            // read by GL as its transpose, which suits a column vector.
            glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, v.normalMatrix);
        }
        if (differs(c.lightBase, v.lightBase, sizeof(v.lightBase)))
            glUniform3fv(p->lightBase, 1, v.lightBase);
        if (differs(&c.lightAlpha, &v.lightAlpha, sizeof(v.lightAlpha)))
            glUniform1f(p->lightAlpha, v.lightAlpha);
        if (differs(&c.lightCount, &v.lightCount, sizeof(v.lightCount)))
            glUniform1i(p->lightCount, v.lightCount);
        if (differs(c.lightDir, v.lightDir, sizeof(v.lightDir))) {
            // All slots are sent, not just the first lightCount. The count must match the size of
            // the arrays in the vertex source, which is 8.
            glUniform3fv(p->lightDir, PLAT_MAX_ACTIVE_LIGHTS, &v.lightDir[0][0]);
        }
        if (differs(c.lightColour, v.lightColour, sizeof(v.lightColour))) {
            glUniform3fv(p->lightColour, PLAT_MAX_ACTIVE_LIGHTS, &v.lightColour[0][0]);
        }
        if (differs(&c.normalize, &v.normalize, sizeof(v.normalize))) glUniform1i(p->normalize, v.normalize);
    }
    // The shader picks its texture coordinates in every mode, so this stands outside the mode
    // groups.
    if (differs(c.texCoordIndex, v.texCoordIndex, sizeof(v.texCoordIndex))) {
        glUniform2iv(p->texCoordIndex, 1, v.texCoordIndex);
    }
    // Only what was uploaded is remembered; the groups a mode leaves out keep
    // their old cache so that they are compared again when the mode returns.
    c.mode = v.mode;
    if (v.mode == 0) {
        std::memcpy(c.screenToClip, v.screenToClip, sizeof(v.screenToClip));
        std::memcpy(c.zToClip, v.zToClip, sizeof(v.zToClip));
    } else {
        std::memcpy(c.wvp, v.wvp, sizeof(v.wvp));
    }
    if (v.mode == 2) {
        std::memcpy(c.normalMatrix, v.normalMatrix, sizeof(v.normalMatrix));
        std::memcpy(c.lightBase, v.lightBase, sizeof(v.lightBase));
        c.lightAlpha = v.lightAlpha;
        c.lightCount = v.lightCount;
        std::memcpy(c.lightDir, v.lightDir, sizeof(v.lightDir));
        std::memcpy(c.lightColour, v.lightColour, sizeof(v.lightColour));
        c.normalize = v.normalize;
    }
    std::memcpy(c.texCoordIndex, v.texCoordIndex, sizeof(v.texCoordIndex));
}

// Fills every field from the current tables and keeps nothing from an earlier call. A weight of 0
// makes the shader's mix give 1, which takes diffuse out of the product; a weight of 1 leaves it
// as it is.
void PlatGLComputeFrag(const PlatState& s, PlatGLFragValues* out) {
    PlatStageTerms terms = PlatStageZeroTerms(s);
    for (int i = 0; i < 3; ++i) out->diffuseWeight[i] = terms.colourDiffuse ? 1.0f : 0.0f;
    out->diffuseWeight[3] = terms.alphaDiffuse ? 1.0f : 0.0f;
    if (terms.colourTexture && terms.alphaTexture) {
        out->textureUse = PLAT_GL_TEXTURE_ALL;
    } else if (terms.colourTexture) {
        out->textureUse = PLAT_GL_TEXTURE_COLOUR;
    } else if (terms.alphaTexture) {
        out->textureUse = PLAT_GL_TEXTURE_ALPHA;
    } else {
        out->textureUse = PLAT_GL_TEXTURE_NONE;
    }
    // A disabled test is treated as one that passes everything, so no separate switch is needed in
    // the shader.
    DWORD func = s.renderStates[D3DRS_ALPHATESTENABLE] ? s.renderStates[D3DRS_ALPHAFUNC] : D3DCMP_ALWAYS;
    GLfloat ref = static_cast<GLfloat>(s.renderStates[D3DRS_ALPHAREF]);
    switch (func) {
    case D3DCMP_NEVER:
        // Texture and diffuse alphas of at most 1 give a product of at most 1, which never reaches
        // 2, so every fragment is discarded.
        out->alphaPass = 2.0f;
        break;
    case D3DCMP_GREATER:
        // Half a step above the reference turns the shader's "at or above" into "greater". For 128
        // the threshold is 128.5/255, about 0.5039: alpha 128/255 (0.5020) fails and 129/255
        // (0.5059) passes. For 255 it lies above 1, so nothing passes.
        out->alphaPass = (ref + 0.5f) / 255.0f;
        break;
    case D3DCMP_GREATEREQUAL:
        // Half a step below the reference keeps an equal alpha passing despite rounding. For 128
        // the threshold is 127.5/255 = 0.5: 127/255 (0.4980) fails and 128/255 passes. Reference 0
        // passes everything, so it shares the value used for "always" and a switch between the two
        // uploads nothing.
        out->alphaPass = ref == 0.0f ? -1.0f : (ref - 0.5f) / 255.0f;
        break;
    default:  // always
        out->alphaPass = -1.0f;
        break;
    }
}

namespace {

// With row vectors the product applies a first and then b, so world, view and projection are
// multiplied in that order. The result is built in a local, so out may be a or b.
void Multiply(const D3DMATRIX& a, const D3DMATRIX& b, D3DMATRIX* out) {
    D3DMATRIX r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] =
                a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
        }
    }
    *out = r;
}

// The inverse transpose of the upper 3x3 of m, row-major; zero when singular.
void NormalMatrix(const D3DMATRIX& m, GLfloat out[9]) {
    float a = m._11, b = m._12, c = m._13;
    float d = m._21, e = m._22, f = m._23;
    float g = m._31, h = m._32, i = m._33;
    // Each capital is the signed cofactor of the element with the same small letter.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
    float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
    // The determinant is expanded along the first row, reusing its cofactors.
    float det = a * A + b * B + c * C;
    if (det == 0.0f) {
        std::memset(out, 0, 9 * sizeof(GLfloat));
        return;
    }
    float s = 1.0f / det;
    // The inverse is the adjugate (the transposed cofactors) over det, so its
    // transpose is the cofactor matrix itself.
    const float cof[9] = {A, B, C, D, E, F, G, H, I};
    // For a scale of 2 along x alone, det is 2 and the cofactors on the diagonal are 1, 2, 2,
    // which gives 0.5, 1, 1: normals are squeezed where positions are stretched, so they stay
    // perpendicular to the surface. They do not keep their length, which is what the normalize
    // uniform is for.
    for (int k = 0; k < 9; ++k) out[k] = cof[k] * s;
}

// A D3DCOLOR holds red at bit 16, green at 8 and blue at 0. A byte of 128 becomes about 0.502.
float Channel(D3DCOLOR colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
}

}  // namespace

// Updates out in place: a group whose dirty bits are clear keeps what an earlier call wrote. The
// caller must therefore pass the same struct each time, with all bits set at first, and dirty must
// gather every change since the last call for it, including those made while a vertex shader was
// drawing. The vertexShader field must hold a vertex format here, not a shader handle.
void PlatGLComputeVertex(const PlatState& s, uint32_t dirty, PlatGLVertexValues* out) {
    DWORD fvf = s.vertexShader;
    bool pretransformed = (fvf & D3DFVF_POSITION_MASK) == D3DFVF_XYZRHW;
    // Pre-transformed vertices are never lit, whatever D3DRS_LIGHTING says.
    out->mode = pretransformed ? 0 : (s.renderStates[D3DRS_LIGHTING] ? 2 : 1);
    const D3DVIEWPORT8& vp = s.viewport;
    if (dirty & PLAT_DIRTY_VIEWPORT) {
        float w = static_cast<float>(vp.Width), h = static_cast<float>(vp.Height);
        // Maps pixels to -1..1 across the viewport, with y turned over because rows count
        // downwards. For X = 100 and Width = 200 the scale is 0.01 and the offset -2, so pixel 100
        // goes to -1 and pixel 300 to 1. Width and Height must not be 0.
        out->screenToClip[0] = 2.0f / w;
        out->screenToClip[1] = -2.0f / h;
        out->screenToClip[2] = -1.0f - 2.0f * static_cast<float>(vp.X) / w;
        out->screenToClip[3] = 1.0f + 2.0f * static_cast<float>(vp.Y) / h;
        // Pre-transformed depth goes to the depth buffer as it stands, so the
        // viewport's depth range is undone.
        out->zToClip[0] = vp.MinZ;
        // With a range of 0.25 to 0.75, a depth of 0.5 becomes (0.5 - 0.25) * 2 = 0.5, which the
        // depth range maps back to 0.25 + 0.5 * 0.5 = 0.5. An empty range gets factor 0 instead of
        // a division by zero, so every depth lands on MinZ.
        out->zToClip[1] = vp.MaxZ > vp.MinZ ? 1.0f / (vp.MaxZ - vp.MinZ) : 0.0f;
    }
    const D3DMATRIX& world = s.transforms[PLAT_TS_WORLD];
    const D3DMATRIX& view = s.transforms[PLAT_TS_VIEW];
    if (dirty & (PLAT_DIRTY_WORLD | PLAT_DIRTY_VIEW | PLAT_DIRTY_PROJECTION)) {
        D3DMATRIX worldView, wvp;
        Multiply(world, view, &worldView);
        Multiply(worldView, s.transforms[PLAT_TS_PROJECTION], &wvp);
        std::memcpy(out->wvp, wvp.m, sizeof(out->wvp));
        // Lighting is done in view space, so normals take world and view but not the projection.
        NormalMatrix(worldView, out->normalMatrix);
    }
    // The view counts because light directions are turned into view space, the material because
    // its colours are multiplied in here, and the render states because of the ambient colour and
    // the normalize switch. The world matrix reaches the lighting only through the normal matrix.
    if (dirty & (PLAT_DIRTY_LIGHTS | PLAT_DIRTY_VIEW | PLAT_DIRTY_MATERIAL | PLAT_DIRTY_RENDER)) {
        const D3DMATERIAL8& m = s.material;
        D3DCOLOR ambient = s.renderStates[D3DRS_AMBIENT];
        float ar = Channel(ambient, 16), ag = Channel(ambient, 8), ab = Channel(ambient, 0);
        int count = 0;
        for (const PlatLightSlot& slot : s.lights) {
            if (!slot.enabled) continue;
            const D3DLIGHT8& l = slot.light;
            ar += l.Ambient.r;
            ag += l.Ambient.g;
            ab += l.Ambient.b;
            // The loop goes on rather than stopping: enabled lights beyond the eighth lose their
            // diffuse part, but their ambient has already been added and later ones must still add
            // theirs.
            if (count == static_cast<int>(PLAT_MAX_ACTIVE_LIGHTS)) continue;
            // Towards the light, in view space, of unit length.
            const D3DVECTOR& d = l.Direction;
            // Only the upper 3x3 of the view is used, since a direction must not be moved by its
            // translation. The minus sign turns the direction the light travels into the one the
            // shader's dot product needs: (0, 0, 1) under an identity view becomes (0, 0, -1).
            float x = -(d.x * view._11 + d.y * view._21 + d.z * view._31);
            float y = -(d.x * view._12 + d.y * view._22 + d.z * view._32);
            float z = -(d.x * view._13 + d.y * view._23 + d.z * view._33);
            float length = std::sqrt(x * x + y * y + z * z);
            // A direction of zero length stays zero, so the light adds no diffuse instead of
            // spreading NaN through the colour.
            float scale = length > 0.0f ? 1.0f / length : 0.0f;
            out->lightDir[count][0] = x * scale;
            out->lightDir[count][1] = y * scale;
            out->lightDir[count][2] = z * scale;
            // The material is multiplied in once here, which leaves the shader one dot product and
            // one scaled add per light.
            out->lightColour[count][0] = m.Diffuse.r * l.Diffuse.r;
            out->lightColour[count][1] = m.Diffuse.g * l.Diffuse.g;
            out->lightColour[count][2] = m.Diffuse.b * l.Diffuse.b;
            ++count;
        }
        // The shader stops at lightCount, but PlatGLUploadVertex compares the whole arrays.
        // Clearing the rest keeps leftovers of lights since disabled from counting as differences.
        for (int i = count; i < static_cast<int>(PLAT_MAX_ACTIVE_LIGHTS); ++i) {
            std::memset(out->lightDir[i], 0, sizeof(out->lightDir[i]));
            std::memset(out->lightColour[i], 0, sizeof(out->lightColour[i]));
        }
        out->lightCount = count;
        // The part of the colour that no normal affects. Emissive 0.1, material ambient 0.5 and
        // summed ambient 0.2 + 0.4 give 0.1 + 0.5 * 0.6 = 0.4. It may exceed 1, because the shader
        // clamps only after adding the lights.
        out->lightBase[0] = m.Emissive.r + m.Ambient.r * ar;
        out->lightBase[1] = m.Emissive.g + m.Ambient.g * ag;
        out->lightBase[2] = m.Emissive.b + m.Ambient.b * ab;
        // A lit vertex takes its alpha from the material alone. It is clamped here because the
        // shader clamps only the colour.
        out->lightAlpha = std::fmin(std::fmax(m.Diffuse.a, 0.0f), 1.0f);
        out->normalize = s.renderStates[D3DRS_NORMALIZENORMALS] ? 1 : 0;
    }
    // Read on every call, whatever dirty says. The shader takes coordinate set 0 for the value 0
    // and set 1 for any other.
    out->texCoordIndex[0] = static_cast<GLint>(s.stageStates[0][D3DTSS_TEXCOORDINDEX]);
    out->texCoordIndex[1] = static_cast<GLint>(s.stageStates[1][D3DTSS_TEXCOORDINDEX]);
}
