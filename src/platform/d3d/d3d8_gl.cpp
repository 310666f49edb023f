// The GL backend: an OpenGL 3.3 core context on the device window, a
// framebuffer object of the back-buffer size, and GL objects that cache the
// front end's system-memory resources (uploaded once after each change).
// Every GL state it sets is shadowed, so repeated binds and states are dropped.
#include <cstdio>
#include <limits>

#include "platform/d3d/d3d8_gl.h"
#include "platform/d3dx/vs_translate.h"
#include "platform/win/win32.h"

namespace {

// Indexed by D3DCMPFUNC (1 NEVER .. 8 ALWAYS).
GLenum CompareFunc(DWORD f) {
    // Slot 0 is no valid compare function and maps to GL_ALWAYS, so a state that was never set
    // passes. D3DCMP_LESSEQUAL is 4 and picks GL_LEQUAL.
    static constexpr GLenum map[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    // Values past 8 fall back to GL_ALWAYS instead of reading beyond the table.
    return f < std::size(map) ? map[f] : GL_ALWAYS;
}

// Indexed by D3DBLEND (1 ZERO .. 10 INVDESTCOLOR).
GLenum BlendFactor(DWORD b) {
    // The usual transparency pair, SRCALPHA (5) and INVSRCALPHA (6), picks GL_SRC_ALPHA and
    // GL_ONE_MINUS_SRC_ALPHA. Slot 0 and values above 10 give GL_ONE.
    static constexpr GLenum map[] = {GL_ONE,       GL_ZERO,      GL_ONE,       GL_SRC_COLOR,
                                     GL_ONE_MINUS_SRC_COLOR,     GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,     GL_DST_COLOR,
                                     GL_ONE_MINUS_DST_COLOR};
    return b < std::size(map) ? map[b] : GL_ONE;
}

// The three format arguments of glTexImage2D: how GL stores the texels, then the channel order and
// packing of the bytes handed over.
struct TextureFormat {
    GLenum internal;
    GLenum format;
    GLenum type;
};

TextureFormat FormatOf(D3DFORMAT f) {
    switch (f) {
    case D3DFMT_R5G6B5:
        return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    default:  // A8R8G8B8 and X8R8G8B8: the bytes blue, green, red, alpha
        return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    }
}

const char* GLErrorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "invalid enum";
    case GL_INVALID_VALUE:
        return "invalid value";
    case GL_INVALID_OPERATION:
        return "invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "invalid framebuffer operation";
    case GL_OUT_OF_MEMORY:
        return "out of memory";
    default:
        return "unknown";
    }
}

// A lost context may answer with an error on every read: the line ends here.
constexpr int kMaxGLErrorReads = 8;

// Copies 4-byte pixels row by row into words; on a little-endian machine the bytes blue, green,
// red, alpha read back as 0xAARRGGBB. With flip and a height of 3, output row 0 comes from source
// row 2. The source must hold width * height * 4 bytes.
void ToArgb(const std::vector<uint8_t>& bgra, size_t width, size_t height, bool flip,
            std::vector<uint32_t>* out) {
    out->resize(width * height);
    for (size_t y = 0; y < height; ++y) {
        size_t source = flip ? height - 1 - y : y;
        std::memcpy(out->data() + y * width, bgra.data() + source * width * 4, width * 4);
    }
}

}  // namespace

std::unique_ptr<PlatBackend> PlatCreateGLBackend() {
    return std::make_unique<PlatGLBackend>();
}

// Without a context Open got no further than creating one, so there is nothing to release. An Open
// that failed later still ends here with its context, and GL ignores the names that are still 0.
PlatGLBackend::~PlatGLBackend() {
    if (!m_context) return;
    PlatGLRemoveWindowBackend(this);
    // With its window gone the context still goes, and its objects with it.
    if (PlatGetSDLWindow(m_hwnd) == m_window) {
        // The deletes act on whichever context is current, so this one must be current first. They
        // are skipped when the HWND no longer leads to the same SDL window.
        MakeCurrent();
        DeleteTarget();
        glDeleteProgram(m_fixed.name);
        glDeleteProgram(m_present.name);
        glDeleteShader(m_fragmentShader);
        glDeleteSamplers(PLAT_GL_SAMPLED_STAGES, m_samplers);
        glDeleteTextures(1, &m_white);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteVertexArrays(1, &m_emptyVao);
        SDL_GL_MakeCurrent(m_window, nullptr);
    }
    SDL_GL_DeleteContext(m_context);
}

// Methods that issue GL calls on an open device start with this, because another context may have
// been made current in between. Asking SDL first avoids a needless switch.
void PlatGLBackend::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != m_context) SDL_GL_MakeCurrent(m_window, m_context);
}

// Creates the context, then the programs and fixed objects, then the target. A failure returns at
// once and leaves what was already made to the destructor, which is why m_context is stored before
// anything else can fail.
HRESULT PlatGLBackend::Open(HWND window, const D3DPRESENT_PARAMETERS& params) {
    m_window = static_cast<SDL_Window*>(PlatGetSDLWindow(window));
    if (!m_window) {
        PlatD3DDebug("CreateDevice: the window has no SDL window to draw into");
        return D3DERR_INVALIDCALL;
    }
    m_hwnd = window;
    // SDL reads these attributes when the context is created, so they must be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        PlatD3DDebug("CreateDevice: no OpenGL 3.3 core context (%s)", SDL_GetError());
        return D3DERR_NOTAVAILABLE;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // Presents wait for one vertical retrace, windowed or not.
    SDL_GL_SetSwapInterval(1);

    std::string error;
    m_fragmentShader = PlatGLCompile(GL_FRAGMENT_SHADER, kPlatGLFragmentSource, &error);
    // The second compile is skipped when the first fails, so error still describes the first
    // failure. The && chain below stops early for the same reason.
    GLuint presentFragment =
        m_fragmentShader ? PlatGLCompile(GL_FRAGMENT_SHADER, kPlatGLPresentFragmentSource, &error) : 0;
    bool ok = presentFragment != 0 &&
              PlatGLLinkProgram(kPlatGLFixedVertexSource, m_fragmentShader, &m_fixed, &error) &&
              PlatGLLinkProgram(kPlatGLPresentVertexSource, presentFragment, &m_present, &error);
    // GL keeps a shader alive while a program still has it attached, so the name can go now.
    // m_fragmentShader stays because CreateShader links it into each translated program.
    if (presentFragment) glDeleteShader(presentFragment);
    if (!ok) {
        PlatD3DDebug("CreateDevice: device programs do not build: %s", error.c_str());
        return D3DERR_NOTAVAILABLE;
    }
    m_fixed.fixedFunction = true;

    // A core profile draws nothing without a bound vertex array. m_vao carries the attribute setup
    // of the draws; m_emptyVao is for Present, which reads no vertex data.
    glGenVertexArrays(1, &m_vao);
    glGenVertexArrays(1, &m_emptyVao);
    glBindVertexArray(m_vao);
    glGenSamplers(PLAT_GL_SAMPLED_STAGES, m_samplers);
    // A bound sampler object overrides the filter and wrap settings of the texture on its unit.
    // That keeps those settings per stage, as in Direct3D, however textures move between stages.
    for (GLuint i = 0; i < PLAT_GL_SAMPLED_STAGES; ++i) glBindSampler(i, m_samplers[i]);
    // Direct3D's stage without a texture samples as opaque white.
    const uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    // With only one level defined, the limit keeps the texture complete even when the stage's
    // sampler asks for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The rows in system memory are tightly packed. A 16-bit level 3 texels wide has 6 bytes per
    // row, and GL's default alignment of 4 would step 8 and shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFrontFace(GL_CCW);
    glDisable(GL_DITHER);

    const bool target = CreateTarget(params);
    // Errors are read before the early return, so the log also explains a target that could not be
    // made.
    ReportGLErrors("creating the device");
    if (!target) return D3DERR_NOTAVAILABLE;
    PlatSetWindowFullscreen(window, !params.Windowed);
    ReadRefreshRate();
    // The set-up above called GL directly, past the shadows, so they are reset before the first
    // draw. This also binds the framebuffer object and m_vao.
    ForgetGLState();
    PlatGLAddWindowBackend(window, this);
    return D3D_OK;
}

// Each glGetError call returns and clears one recorded error, so the loop drains them into a
// single line such as "0x0500 invalid enum, 0x0502 invalid operation". Nothing is logged when
// there are none.
void PlatGLBackend::ReportGLErrors(const char* where) {
    std::string line;
    for (int i = 0; i < kMaxGLErrorReads; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        char text[64];
        std::snprintf(text, sizeof(text), "%s0x%04x %s", line.empty() ? "" : ", ", error, GLErrorName(error));
        line += text;
    }
    if (!line.empty()) PlatD3DDebug("GL errors in %s: %s", where, line.c_str());
}

// m_refreshHz stays 0 when the display or its mode cannot be read, or when SDL reports no rate.
void PlatGLBackend::ReadRefreshRate() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    m_refreshHz = 0;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        m_refreshHz = static_cast<UINT>(mode.refresh_rate);
    }
}

// The outputs are left as they were when there is no window or its client area cannot be read, so
// the caller must give them starting values.
void PlatGLBackend::WindowSize(HWND window, UINT* width, UINT* height) {
    RECT client{};
    if (window && GetClientRect(window, &client)) {
        *width = static_cast<UINT>(client.right - client.left);
        *height = static_cast<UINT>(client.bottom - client.top);
    }
}

// Only the size-dependent target is rebuilt; programs, samplers and uploaded resources live on in
// the same context. The window's mode is changed only when it differs from the one asked for.
HRESULT PlatGLBackend::Resize(const D3DPRESENT_PARAMETERS& params) {
    MakeCurrent();
    DeleteTarget();
    const bool target = CreateTarget(params);
    ReportGLErrors("a Reset");
    if (!target) return D3DERR_NOTAVAILABLE;
    if (PlatIsWindowFullscreen(m_hwnd) != !params.Windowed) {
        PlatSetWindowFullscreen(m_hwnd, !params.Windowed);
    }
    ReadRefreshRate();
    ForgetGLState();
    return D3D_OK;
}

// The colour buffer is a texture rather than a renderbuffer so that Present can sample it. Names
// from an earlier target must already have gone through DeleteTarget, or they would be overwritten
// and leak.
bool PlatGLBackend::CreateTarget(const D3DPRESENT_PARAMETERS& params) {
    m_width = params.BackBufferWidth;
    m_height = params.BackBufferHeight;
    glGenTextures(1, &m_colour);
    glBindTexture(GL_TEXTURE_2D, m_colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Present unbinds the sampler object of unit 0, so these settings decide how the picture is
    // scaled to the window. Clamping keeps the opposite edge from bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour, 0);
    // ApplyRenderStates reads this too: without a depth buffer the depth test stays off whatever
    // D3DRS_ZENABLE says.
    m_hasDepth = params.EnableAutoDepthStencil != FALSE;
    if (m_hasDepth) {
        GLenum format = GL_DEPTH_COMPONENT24;
        GLenum attachment = GL_DEPTH_ATTACHMENT;
        if (params.AutoDepthStencilFormat == D3DFMT_D16) format = GL_DEPTH_COMPONENT16;
        if (params.AutoDepthStencilFormat == D3DFMT_D32) format = GL_DEPTH_COMPONENT32;
        // D24S8 is the one format here that carries stencil, so it goes on the combined attachment
        // point. Formats not named here get plain 24-bit depth.
        if (params.AutoDepthStencilFormat == D3DFMT_D24S8) {
            format = GL_DEPTH24_STENCIL8;
            attachment = GL_DEPTH_STENCIL_ATTACHMENT;
        }
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, format, static_cast<GLsizei>(m_width),
                              static_cast<GLsizei>(m_height));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depth);
        // The renderbuffer stays attached while its storage is replaced, so the retry needs no
        // second attach; the check below judges the result.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE &&
            format == GL_DEPTH_COMPONENT32) {
            // Not every driver renders to 32-bit integer depth; 24 bits is the next best.
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, static_cast<GLsizei>(m_width),
                                  static_cast<GLsizei>(m_height));
        }
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        PlatD3DDebug("back buffer %u x %u cannot be made (framebuffer status 0x%x)", m_width, m_height,
                     status);
        return false;
    }
    return true;
}

// Zeroing the names matters when a target with depth is followed by one without: m_depth would
// otherwise still hold a deleted name, and the next call would delete whatever had been given it
// since.
void PlatGLBackend::DeleteTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_colour) glDeleteTextures(1, &m_colour);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    m_fbo = m_colour = m_depth = 0;
}

// Everything GL has is unknown again: the next draw sets it all.
void PlatGLBackend::ForgetGLState() {
    // m_forceAll makes the next Draw treat each dirty bit as set, so its Apply calls run and
    // compare against the markers below. Draw clears the flag again.
    m_forceAll = true;
    m_fixedDirty = PLAT_DIRTY_ALL;
    m_program = nullptr;
    // ~0u, -1 and similar markers stand for "unknown". No wanted unit, sampler filter or on/off
    // state equals them, so the next comparison fails and the GL call is made.
    m_activeUnit = ~0u;
    for (GLuint& t : m_boundTexture) t = ~0u;
    for (auto& s : m_samplerState) s[0] = -1;
    m_elementBuffer = ~0u;
    for (PlatGLAttrib& a : m_attribs) {
        a = PlatGLAttrib{};
        // A size of -1 tells SetAttrib that neither the enable flag, the pointer nor the constant
        // can be relied on.
        a.size = -1;
        a.constant[0] = -1.0f;
    }
    m_depthTest = m_depthMask = m_blend = m_cull = m_polygonOffset = -1;
    m_depthFunc = m_blendSrc = m_blendDst = m_cullFace = m_polygonMode = 0;
    // NaN compares unequal to everything, so the first non-zero ZBIAS sends its offset.
    m_offsetUnits = std::numeric_limits<GLfloat>::quiet_NaN();
    for (GLint& v : m_viewport) v = -1;
    m_depthRange[0] = m_depthRange[1] = -1.0f;
    // These have no shadow, so they are set outright. Draw relies on finding the framebuffer
    // object and m_vao bound, the scissor off and all colour channels writable.
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glBindVertexArray(m_vao);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Clear and ApplyRenderStates both change the mask through here, which keeps the shadow true. The
// -1 of ForgetGLState matches neither on nor off.
void PlatGLBackend::SetDepthMask(bool on) {
    if (m_depthMask == static_cast<int>(on)) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    m_depthMask = on;
}

void PlatGLBackend::Clear(const PlatState& state, DWORD count, const D3DRECT* rects, DWORD flags,
                          D3DCOLOR colour, float z, DWORD stencil) {
    MakeCurrent();
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET) {
        mask |= GL_COLOR_BUFFER_BIT;
        // D3DCOLOR is 0xAARRGGBB. 0xFF804000 gives red 128/255, green 64/255, blue 0 and alpha 1.
        glClearColor(static_cast<float>((colour >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(colour & 0xFF) / 255.0f,
                     static_cast<float>((colour >> 24) & 0xFF) / 255.0f);
    }
    if (flags & D3DCLEAR_ZBUFFER) {
        mask |= GL_DEPTH_BUFFER_BIT;
        glClearDepth(z);
        // Direct3D clears depth whatever the write mask says; GL obeys it.
        SetDepthMask(true);
    }
    if (flags & D3DCLEAR_STENCIL) {
        mask |= GL_STENCIL_BUFFER_BIT;
        glClearStencil(static_cast<GLint>(stencil & 0xFF));
    }
    // Direct3D clears the viewport, or the given rectangles inside it.
    const D3DVIEWPORT8& vp = state.viewport;
    // The viewport becomes corner coordinates, with the right and bottom edges exclusive, so it
    // can be intersected with D3DRECTs.
    LONG vx1 = static_cast<LONG>(vp.X), vy1 = static_cast<LONG>(vp.Y);
    LONG vx2 = vx1 + static_cast<LONG>(vp.Width), vy2 = vy1 + static_cast<LONG>(vp.Height);
    // No rectangles still means one pass, over the whole viewport; rects is not read then and may
    // be null.
    DWORD n = count == 0 ? 1 : count;
    for (DWORD i = 0; i < n; ++i) {
        LONG x1 = vx1, y1 = vy1, x2 = vx2, y2 = vy2;
        if (count > 0) {
            // The overlap takes the larger left and top and the smaller right and bottom. A
            // viewport spanning x 0 to 640 and a rectangle from 600 to 700 leave 600 to 640.
            x1 = std::max(x1, rects[i].x1);
            y1 = std::max(y1, rects[i].y1);
            x2 = std::min(x2, rects[i].x2);
            y2 = std::min(y2, rects[i].y2);
        }
        // A rectangle outside the viewport comes out empty or inverted, and glScissor rejects a
        // negative size.
        if (x2 <= x1 || y2 <= y1) continue;
        // A clear of the whole target needs no scissor, and is much faster without one.
        bool whole =
            x1 == 0 && y1 == 0 && x2 == static_cast<LONG>(m_width) && y2 == static_cast<LONG>(m_height);
        if (!whole) {
            glEnable(GL_SCISSOR_TEST);
            // Row 0 of the framebuffer is the top of the picture, as in Direct3D.
            glScissor(x1, y1, x2 - x1, y2 - y1);
        }
        glClear(mask);
        if (!whole) glDisable(GL_SCISSOR_TEST);
    }
    // Puts the application's write mask back. Draw reapplies render states only when they are
    // dirty, so without this the next draw would write depth although D3DRS_ZWRITEENABLE is off.
    if ((flags & D3DCLEAR_ZBUFFER) && !state.renderStates[D3DRS_ZWRITEENABLE]) SetDepthMask(false);
}

// Programs are compared by address, so m_program must be cleared whenever a program is deleted or
// another one is made current behind it.
void PlatGLBackend::UseProgram(PlatGLProgram* program) {
    if (m_program == program) return;
    glUseProgram(program->name);
    m_program = program;
}

void PlatGLBackend::ActiveUnit(GLuint unit) {
    if (m_activeUnit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    m_activeUnit = unit;
}

// Each state is compared with its shadow and sent only when it differs, so calling this with
// nothing changed costs no GL calls.
void PlatGLBackend::ApplyRenderStates(const PlatState& s) {
    const DWORD* rs = s.renderStates;
    int depthTest = m_hasDepth && rs[D3DRS_ZENABLE] != D3DZB_FALSE;
    if (m_depthTest != depthTest) {
        depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        m_depthTest = depthTest;
    }
    GLenum depthFunc = CompareFunc(rs[D3DRS_ZFUNC]);
    if (m_depthFunc != depthFunc) {
        glDepthFunc(depthFunc);
        m_depthFunc = depthFunc;
    }
    // GL writes no depth while the depth test is disabled, so a mask left on has no effect when
    // ZENABLE is off.
    SetDepthMask(rs[D3DRS_ZWRITEENABLE] != FALSE);
    int blend = rs[D3DRS_ALPHABLENDENABLE] != FALSE;
    if (m_blend != blend) {
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        m_blend = blend;
    }
    GLenum src = BlendFactor(rs[D3DRS_SRCBLEND]), dst = BlendFactor(rs[D3DRS_DESTBLEND]);
    if (m_blendSrc != src || m_blendDst != dst) {
        glBlendFunc(src, dst);
        m_blendSrc = src;
        m_blendDst = dst;
    }
    // The picture is upside down in GL's window coordinates, so a triangle
    // counter-clockwise on screen is clockwise to GL: CULL_CCW culls GL's back faces.
    int cull = rs[D3DRS_CULLMODE] != D3DCULL_NONE;
    if (m_cull != cull) {
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        m_cull = cull;
    }
    GLenum face = rs[D3DRS_CULLMODE] == D3DCULL_CW ? GL_FRONT : GL_BACK;
    // The face matters only while culling is on, so a change made with culling off is sent once
    // culling returns.
    if (cull && m_cullFace != face) {
        glCullFace(face);
        m_cullFace = face;
    }
    // Every fill mode other than wireframe is drawn filled.
    GLenum polygonMode = rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL;
    if (m_polygonMode != polygonMode) {
        glPolygonMode(GL_FRONT_AND_BACK, polygonMode);
        m_polygonMode = polygonMode;
    }
    // ZBIAS pulls a polygon towards the viewer by that many depth steps.
    int offset = rs[D3DRS_ZBIAS] != 0;
    if (m_polygonOffset != offset) {
        if (offset) {
            // GL has a separate switch for filled and for line polygons; both are set so the bias
            // also holds in wireframe.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glEnable(GL_POLYGON_OFFSET_LINE);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_POLYGON_OFFSET_LINE);
        }
        m_polygonOffset = offset;
    }
    // GL adds the offset to the depth, and a smaller depth is nearer, hence the minus sign: a
    // ZBIAS of 3 gives -3 units. The factor of 0 leaves the polygon's slope out.
    GLfloat units = -static_cast<GLfloat>(rs[D3DRS_ZBIAS]);
    if (offset && m_offsetUnits != units) {
        glPolygonOffset(0.0f, units);
        m_offsetUnits = units;
    }
}

// X and Y go to GL unchanged, because the framebuffer object keeps the top of the picture in row
// 0.
void PlatGLBackend::ApplyViewport(const D3DVIEWPORT8& vp) {
    GLint v[4] = {static_cast<GLint>(vp.X), static_cast<GLint>(vp.Y), static_cast<GLint>(vp.Width),
                  static_cast<GLint>(vp.Height)};
    if (std::memcmp(v, m_viewport, sizeof(v)) != 0) {
        glViewport(v[0], v[1], v[2], v[3]);
        std::memcpy(m_viewport, v, sizeof(v));
    }
    if (m_depthRange[0] != vp.MinZ || m_depthRange[1] != vp.MaxZ) {
        glDepthRange(vp.MinZ, vp.MaxZ);
        m_depthRange[0] = vp.MinZ;
        m_depthRange[1] = vp.MaxZ;
    }
    // Half a pixel right and down, and the flip (see the vertex program).
    m_clip[0] = 1.0f / static_cast<float>(vp.Width);
    m_clip[1] = -1.0f;
    m_clip[2] = 1.0f / static_cast<float>(vp.Height);
    m_clip[3] = 0.0f;
}

void PlatGLBackend::ApplySamplers(const PlatState& s) {
    for (DWORD i = 0; i < PLAT_GL_SAMPLED_STAGES; ++i) {
        const DWORD* t = s.stageStates[i];
        // Direct3D sets the filter within a level and the one between levels separately; GL joins
        // them in one value. MINFILTER LINEAR with MIPFILTER POINT becomes
        // GL_LINEAR_MIPMAP_NEAREST, and with no mip filter only the base level is sampled.
        bool minLinear = t[D3DTSS_MINFILTER] == D3DTEXF_LINEAR;
        GLint minFilter;
        switch (t[D3DTSS_MIPFILTER]) {
        case D3DTEXF_POINT:
            minFilter = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
            break;
        case D3DTEXF_LINEAR:
            minFilter = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
            break;
        default:
            minFilter = minLinear ? GL_LINEAR : GL_NEAREST;
            break;
        }
        // Magnification has no mip part, so it is just linear or nearest. Address modes other than
        // clamp are sent as repeat.
        GLint wanted[4] = {minFilter, t[D3DTSS_MAGFILTER] == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST,
                           t[D3DTSS_ADDRESSU] == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT,
                           t[D3DTSS_ADDRESSV] == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT};
        static constexpr GLenum names[4] = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                            GL_TEXTURE_WRAP_T};
        for (int k = 0; k < 4; ++k) {
            if (m_samplerState[i][k] == wanted[k]) continue;
            glSamplerParameteri(m_samplers[i], names[k], wanted[k]);
            m_samplerState[i][k] = wanted[k];
        }
    }
}

// Returns the GL name of the texture, creating it with all its levels on first use and afterwards
// resending just the levels marked dirty. The system-memory bytes stay the master copy, so a
// deleted GL texture can be rebuilt from them.
GLuint PlatGLBackend::UploadTexture(PlatTexture* t) {
    if (t->backendName && !t->anyDirty) return t->backendName;
    // Uploads go through a unit no stage uses, so the stages' bindings stand.
    ActiveUnit(PLAT_GL_SAMPLED_STAGES);
    TextureFormat f = FormatOf(t->format);
    bool fresh = t->backendName == 0;
    if (fresh) {
        glGenTextures(1, &t->backendName);
        glBindTexture(GL_TEXTURE_2D, t->backendName);
        // GL expects a full chain down to 1 x 1 by default, and a texture with fewer levels would
        // count as incomplete. Three levels give a maximum level of 2.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(t->levels.size()) - 1);
        // X8R8G8B8's unused byte reads as opaque.
        if (t->format == D3DFMT_X8R8G8B8) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        // Records the swizzle the new texture now has, so BindTextures changes it only when the
        // stage uses the texture differently.
        t->backendMode = PLAT_GL_TEXTURE_ALL;
    } else {
        glBindTexture(GL_TEXTURE_2D, t->backendName);
    }
    for (size_t i = 0; i < t->levels.size(); ++i) {
        PlatTextureLevel& l = t->levels[i];
        if (!fresh && !l.dirty) continue;
        const BYTE* data = t->bytes.data() + l.offset;
        GLsizei w = static_cast<GLsizei>(l.width), h = static_cast<GLsizei>(l.height);
        if (fresh) {
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), static_cast<GLint>(f.internal), w, h, 0,
                         f.format, f.type, data);
        } else {
            // The storage from the first upload is reused, and a dirty level is sent whole even if
            // only part of it changed.
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, w, h, f.format, f.type, data);
        }
        l.dirty = false;
    }
    t->anyDirty = false;
    return t->backendName;
}

void PlatGLBackend::BindTextures(const PlatState& s) {
    PlatTexture* t = s.textures[0];
    // Comes from PlatGLComputeFrag, so Draw must have brought m_frag up to date before calling
    // this.
    PlatGLTextureUse use = m_frag.textureUse;
    // No texture, or none of it used: white, which the product leaves alone.
    GLuint name = (!t || use == PLAT_GL_TEXTURE_NONE) ? m_white : UploadTexture(t);
    if (m_boundTexture[0] != name) {
        ActiveUnit(0);
        glBindTexture(GL_TEXTURE_2D, name);
        m_boundTexture[0] = name;
    }
    // White is tested first because t may be null in that case. The swizzle belongs to the
    // texture, not to the stage, so it can be skipped while the use stays the same.
    if (name == m_white || t->backendMode == static_cast<unsigned>(use)) return;
    // The channels the stage leaves out read as 1.
    bool opaque = t->format == D3DFMT_X8R8G8B8 || use == PLAT_GL_TEXTURE_COLOUR;
    bool colour = use != PLAT_GL_TEXTURE_ALPHA;
    // A stage that takes only colour reads (R, G, B, 1). One that takes only alpha from an
    // A8R8G8B8 texture reads (1, 1, 1, A).
    const GLint swizzle[4] = {colour ? GL_RED : GL_ONE, colour ? GL_GREEN : GL_ONE, colour ? GL_BLUE : GL_ONE,
                              opaque ? GL_ONE : GL_ALPHA};
    // Needed even if the texture was already bound: the bind above may have been skipped, and
    // UploadTexture may have left its own unit active.
    ActiveUnit(0);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    t->backendMode = static_cast<unsigned>(use);
}

// Creates the buffer on first use, replaces it after a discarding lock, or sends only the changed
// bytes. Draw compares the name before and after to learn whether attribute pointers must be set
// again.
GLuint PlatGLBackend::UploadBuffer(PlatResourceCore* resource, PlatBufferBytes* store) {
    bool fresh = resource->backendName == 0;
    // An end at or before the beginning means that no bytes have changed since the last upload.
    if (!fresh && !store->discarded && store->dirtyEnd <= store->dirtyBegin) return resource->backendName;
    if (fresh) glGenBuffers(1, &resource->backendName);
    // The copy-write target leaves the vertex array's bindings alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, resource->backendName);
    if (fresh || store->discarded) {
        // A discarding lock gets a new store, so the GPU never waits on the old one.
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(store->bytes.size()), store->bytes.data(),
                     GL_DYNAMIC_DRAW);
    } else {
        // A dirty range from 96 to 128 sends 32 bytes, read from and written to offset 96.
        glBufferSubData(GL_COPY_WRITE_BUFFER, store->dirtyBegin, store->dirtyEnd - store->dirtyBegin,
                        store->bytes.data() + store->dirtyBegin);
    }
    store->MarkUploaded();
    return resource->backendName;
}

// Brings one attribute location to the wanted state, sending only what differs from the shadow. A
// shadow size of -1 means unknown and forces the calls.
void PlatGLBackend::SetAttrib(GLuint location, const PlatGLAttrib& w) {
    PlatGLAttrib& c = m_attribs[location];
    if (!w.enabled) {
        if (c.enabled || c.size == -1) glDisableVertexAttribArray(location);
        // The constant is also resent when the location last read from an array, and not only when
        // the value differs.
        if (c.enabled || c.size == -1 || std::memcmp(c.constant, w.constant, sizeof(w.constant)) != 0) {
            glVertexAttrib4fv(location, w.constant);
        }
        c = w;
        return;
    }
    if (!c.enabled || c.size == -1) glEnableVertexAttribArray(location);
    if (!c.enabled || c.buffer != w.buffer || c.size != w.size || c.type != w.type ||
        c.normalized != w.normalized || c.stride != w.stride || c.offset != w.offset) {
        // glVertexAttribPointer takes the buffer from the GL_ARRAY_BUFFER binding of the moment,
        // so the bind must come directly before it.
        glBindBuffer(GL_ARRAY_BUFFER, w.buffer);
        glVertexAttribPointer(location, w.size, w.type, w.normalized, w.stride,
                              reinterpret_cast<const void*>(w.offset));
    }
    // An enabled array leaves GL's constant value for the location as it was.
    GLfloat keep[4];
    // The entry for an array carries no meaningful constant. Copying it whole would overwrite the
    // record of what GL still holds, so the old constant is saved and put back.
    std::memcpy(keep, c.constant, sizeof(keep));
    c = w;
    std::memcpy(c.constant, keep, sizeof(keep));
}

void PlatGLBackend::SetupVertexInput(const PlatState& s, const PlatVertexShader* shader) {
    PlatGLAttrib wanted[PLAT_VS_INPUTS];
    for (PlatGLAttrib& a : wanted) {
        // Locations that no array feeds read as (0, 0, 0, 1), GL's own default for an attribute.
        a = PlatGLAttrib{false, 0, 0, GL_FLOAT, GL_FALSE, 0, 0, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    // Takes the stream's GL name as it is now, so the used streams must have gone through
    // UploadBuffer first; Draw keeps that order.
    auto array = [&](GLuint location, DWORD stream, GLint size, GLenum type, GLboolean normalized,
                     uintptr_t offset) {
        wanted[location] = PlatGLAttrib{true,       s.streams[stream]->backendName,          size,   type,
                                        normalized, static_cast<GLsizei>(s.strides[stream]), offset, {}};
    };
    if (shader) {
        for (const PlatVertexElement& e : shader->elements) {
            switch (e.type) {
            case D3DVSDT_D3DCOLOR:
                // GL_BGRA as the size makes GL swap the colour's bytes into red, green, blue,
                // alpha, and normalizing maps 0..255 to 0..1.
                array(e.reg, e.stream, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, e.offset);
                break;
            case D3DVSDT_UBYTE4:
                // Not normalized: the shader receives 0 to 255 as floats, as it does the raw
                // values of the SHORT types.
                array(e.reg, e.stream, 4, GL_UNSIGNED_BYTE, GL_FALSE, e.offset);
                break;
            case D3DVSDT_SHORT2:
                array(e.reg, e.stream, 2, GL_SHORT, GL_FALSE, e.offset);
                break;
            case D3DVSDT_SHORT4:
                array(e.reg, e.stream, 4, GL_SHORT, GL_FALSE, e.offset);
                break;
            default:  // FLOAT1..FLOAT4
                // The float types are numbered in sequence, so FLOAT3 lies 2 above FLOAT1 and
                // gives a size of 3.
                array(e.reg, e.stream, static_cast<GLint>(e.type - D3DVSDT_FLOAT1 + 1), GL_FLOAT, GL_FALSE,
                      e.offset);
                break;
            }
        }
    } else if ((s.vertexShader & D3DFVF_POSITION_MASK) == D3DFVF_XYZRHW) {
        // Already transformed vertices: x, y, z, rhw in 16 bytes, the diffuse colour in the next
        // 4, then the texture coordinates at 20. Only the position bits of the FVF choose between
        // this layout and the one below.
        array(0, 0, 4, GL_FLOAT, GL_FALSE, 0);
        array(2, 0, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 16);
        array(3, 0, 2, GL_FLOAT, GL_FALSE, 20);
    } else {
        // Untransformed vertices: position at 0, normal at 12 and texture coordinates at 24, three
        // floats being 12 bytes.
        array(0, 0, 3, GL_FLOAT, GL_FALSE, 0);
        array(1, 0, 3, GL_FLOAT, GL_FALSE, 12);
        array(3, 0, 2, GL_FLOAT, GL_FALSE, 24);
        // No colour in the vertex: diffuse reads as 0xFFFFFFFF.
        wanted[2].constant[0] = wanted[2].constant[1] = wanted[2].constant[2] = 1.0f;
    }
    // Every location is visited, so arrays left enabled by an earlier layout are switched off.
    for (GLuint i = 0; i < PLAT_VS_INPUTS; ++i) SetAttrib(i, wanted[i]);
}

// The order matters: render and stage states feed m_frag, which decides the texture use; buffers
// are uploaded before the attributes that name them. Each program keeps its own uniform values, so
// those are checked per program and not just against the dirty bits.
void PlatGLBackend::Draw(const PlatState& s, uint32_t dirty, const PlatVertexShader* shader,
                         const PlatDrawCall& call, bool) {
    MakeCurrent();
    if (m_forceAll) {
        dirty = PLAT_DIRTY_ALL;
        m_forceAll = false;
    }
    // Draws with a vertex shader do not consume the fixed-function inputs. Their dirty bits pile
    // up here until a draw without a shader recomputes m_vertex.
    m_fixedDirty |= dirty;
    PlatGLProgram* program = shader ? static_cast<PlatGLProgram*>(shader->backendData) : &m_fixed;
    UseProgram(program);
    if (dirty & PLAT_DIRTY_RENDER) ApplyRenderStates(s);
    if (dirty & PLAT_DIRTY_VIEWPORT) ApplyViewport(s.viewport);
    if (dirty & PLAT_DIRTY_STAGE) ApplySamplers(s);
    if (dirty & (PLAT_DIRTY_STAGE | PLAT_DIRTY_RENDER)) PlatGLComputeFrag(s, &m_frag);
    // The counter lets each program tell whether its constants are stale. If A was sent version 5
    // and B still has 4, switching to B uploads them although nothing is dirty in that draw.
    if (dirty & PLAT_DIRTY_CONSTANTS) ++m_constantsVersion;
    PlatGLUploadFrag(program, m_frag);
    if (!program->valid || std::memcmp(program->clip, m_clip, sizeof(m_clip)) != 0) {
        glUniform4fv(program->clipAdjust, 1, m_clip);
        std::memcpy(program->clip, m_clip, sizeof(m_clip));
    }
    if (!shader) {
        if (m_fixedDirty) PlatGLComputeVertex(s, m_fixedDirty, &m_vertex);
        m_fixedDirty = 0;
        PlatGLUploadVertex(program, m_vertex);
    } else if (!program->valid || program->constantsVersion != m_constantsVersion) {
        glUniform4fv(program->constants, program->constantsUsed, &s.constants[0][0]);
        program->constantsVersion = m_constantsVersion;
    }
    // Set only after the uploads above, which a new program needs in full whatever its stored
    // copies say.
    program->valid = true;
    BindTextures(s);

    bool relayout = (dirty & (PLAT_DIRTY_SHADER | PLAT_DIRTY_STREAMS)) != 0;
    for (DWORD i = 0; i < PLAT_MAX_STREAMS; ++i) {
        // Without a shader only stream 0 is read. Unused streams are skipped before their pointer
        // is touched.
        bool used = shader ? shader->usesStream[i] : i == 0;
        if (!used) continue;
        // A first upload gives the buffer a new name, which the attributes do not point to yet.
        // Refilling an existing buffer keeps its name, so the layout still holds.
        GLuint before = s.streams[i]->backendName;
        relayout |= UploadBuffer(s.streams[i], &s.streams[i]->store) != before;
    }
    if (relayout) SetupVertexInput(s, shader);

    // Each primitive is one triangle of a list: 100 primitives need 300 vertices or indices.
    GLsizei count = static_cast<GLsizei>(call.primitiveCount * 3);
    if (call.indexed) {
        // The element buffer binding is part of the vertex array, so this has to happen with m_vao
        // bound.
        GLuint name = UploadBuffer(s.indices, &s.indices->store);
        if (m_elementBuffer != name) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
            m_elementBuffer = name;
        }
        // The start is passed as a byte offset into 16-bit indices: index 12 lies at byte 24. GL
        // adds baseVertexIndex to each index it reads.
        glDrawElementsBaseVertex(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                                 reinterpret_cast<const void*>(static_cast<uintptr_t>(call.startIndex) * 2),
                                 static_cast<GLint>(s.baseVertexIndex));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(call.startVertex), count);
    }
}

// Draws the back-buffer texture, scaled to fit, into the window, then the overlay on top, and
// swaps. It sets GL state directly, past the shadows, and so must end with ForgetGLState.
HRESULT PlatGLBackend::Present() {
    MakeCurrent();
    int drawableWidth = 0, drawableHeight = 0;
    // The size in pixels, which can differ from the window's size on a high-density display.
    SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Blackens the whole window first, so the area outside the fitted picture holds no old image.
    glClear(GL_COLOR_BUFFER_BIT);
    RECT fit =
        PlatFitRect(drawableWidth, drawableHeight, static_cast<int>(m_width), static_cast<int>(m_height));
    // The fitted rectangle counts from the top, while GL's window coordinates count from the
    // bottom. In a drawable 1000 high, a bottom edge at 900 puts the viewport at y 100.
    glViewport(fit.left, drawableHeight - fit.bottom, fit.right - fit.left, fit.bottom - fit.top);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glUseProgram(m_present.name);
    glActiveTexture(GL_TEXTURE0);
    // With no sampler object on the unit, the filter and clamp settings from CreateTarget apply
    // instead of those of stage 0.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, m_colour);
    glBindVertexArray(m_emptyVao);
    // Four vertices without any attribute data; the present vertex program has to derive the
    // corners itself.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    PlatGLDrawOverlay(this, drawableWidth, drawableHeight);
    SDL_GL_SwapWindow(m_window);
    // ForgetGLState does not bind samplers again, so stage 0 gets its own back here.
    glBindSampler(0, m_samplers[0]);
    ForgetGLState();
    // Once a frame: everything the frame's draws and this Present raised.
    ReportGLErrors("the frame");
    return D3D_OK;
}

// Translates the tokens to GLSL, appends the epilogue that calls the translated code, and links it
// with the shared fragment shader. Nothing is stored in the shader until all steps have succeeded.
HRESULT PlatGLBackend::CreateShader(PlatVertexShader* shader) {
    MakeCurrent();
    PlatVertexShaderInfo info;
    std::string error;
    if (!PlatTranslateVertexShader(shader->tokens.data(), shader->tokens.size(), &info, &error)) {
        PlatD3DDebug("CreateVertexShader: tokens refused (%s)", error.c_str());
        return D3DERR_INVALIDCALL;
    }
    // The translated main becomes a function the epilogue calls.
    size_t main = info.glsl.find("void main()");
    // Exactly one main must exist: with none there is nothing to rename, and a second one would
    // clash with the main of the epilogue.
    if (main == std::string::npos || info.glsl.find("void main()", main + 1) != std::string::npos) {
        PlatD3DDebug("CreateVertexShader: translated shader has no single main");
        return D3DERR_INVALIDCALL;
    }
    std::string source = info.glsl;
    // 11 is the length of "void main()".
    source.replace(main, 11, "void rv_translatedMain()");
    source += kPlatGLShaderEpilogue;
    auto program = std::make_unique<PlatGLProgram>();
    if (!PlatGLLinkProgram(source.c_str(), m_fragmentShader, program.get(), &error)) {
        PlatD3DDebug("CreateVertexShader: translated shader does not build: %s", error.c_str());
        // A failed link may also have changed the current program, so the next UseProgram must not
        // trust its shadow.
        m_program = nullptr;
        return D3DERR_INVALIDCALL;
    }
    // Draw uploads this many constants from the state's array, so the count must not exceed
    // PLAT_VS_CONSTANTS.
    program->constantsUsed = std::min<int>(info.constantsUsed, PLAT_VS_CONSTANTS);
    m_program = nullptr;  // linking made the new program current
    // The shader now owns the program through an untyped pointer; DeleteShader casts it back and
    // frees it.
    shader->backendData = program.release();
    ReportGLErrors("CreateVertexShader");
    return D3D_OK;
}

void PlatGLBackend::DeleteShader(PlatVertexShader* shader) {
    auto* program = static_cast<PlatGLProgram*>(shader->backendData);
    if (!program) return;
    MakeCurrent();
    // A later program could be allocated at the same address, and UseProgram would then take it
    // for the current one.
    if (m_program == program) m_program = nullptr;
    glDeleteProgram(program->name);
    delete program;
    shader->backendData = nullptr;
}

// Releases the GL copy and sets the name to 0, which makes the next use create and upload it anew.
// A resource that was never drawn with has no name and needs nothing.
void PlatGLBackend::DestroyResource(PlatResourceCore* r) {
    GLuint name = r->backendName;
    if (!name) return;
    MakeCurrent();
    if (r->Type() == D3DRTYPE_TEXTURE) {
        // GL may hand the freed name to the next texture. A stale shadow entry would match it and
        // the bind would be skipped.
        for (GLuint& t : m_boundTexture) {
            if (t == name) t = ~0u;
        }
        glDeleteTextures(1, &name);
    } else if (r->Type() == D3DRTYPE_VERTEXBUFFER || r->Type() == D3DRTYPE_INDEXBUFFER) {
        // GL unbinds a deleted buffer everywhere; the shadow must follow.
        if (m_elementBuffer == name) m_elementBuffer = ~0u;
        for (PlatGLAttrib& a : m_attribs) {
            if (a.buffer == name) a.size = -1;
        }
        glDeleteBuffers(1, &name);
        // The next Draw must set up the vertex input again even if no stream or shader changes
        // before it.
        m_forceAll = true;
    }
    r->backendName = 0;
}

// The system-memory contents remain, so each resource is uploaded again when a draw next needs it.
void PlatGLBackend::DropCaches(const std::vector<PlatResourceCore*>& resources) {
    for (PlatResourceCore* r : resources) DestroyResource(r);
    ForgetGLState();
}

bool PlatGLBackend::ReadBackBuffer(std::vector<uint32_t>* pixels, UINT* width, UINT* height) {
    MakeCurrent();
    std::vector<uint8_t> bytes(static_cast<size_t>(m_width) * m_height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glReadPixels(0, 0, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height), GL_BGRA,
                 GL_UNSIGNED_BYTE, bytes.data());
    // No flip: row 0 of the framebuffer object is already the top of the picture.
    ToArgb(bytes, m_width, m_height, false, pixels);
    *width = m_width;
    *height = m_height;
    return true;
}

bool PlatGLBackend::ReadPresented(std::vector<uint32_t>* pixels, UINT* width, UINT* height) {
    MakeCurrent();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    // A window without drawable area has nothing to read; the outputs are left untouched.
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, bytes.data());
    // Draws and ReadBackBuffer expect the framebuffer object, so the read binding is put back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    // The window's rows run bottom-up.
    ToArgb(bytes, static_cast<size_t>(w), static_cast<size_t>(h), true, pixels);
    *width = static_cast<UINT>(w);
    *height = static_cast<UINT>(h);
    return true;
}
