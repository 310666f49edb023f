// The GL backend's parts shared by its two files: the programs with their
// uniform caches, and the backend object with its shadow of GL state.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include "platform/d3d/d3d8_internal.h"

// Only stage 0 ever samples: stage 1 can only be disabled.
constexpr GLuint PLAT_GL_SAMPLED_STAGES = 1;

// Which channels of stage 0's texture a draw uses.
enum PlatGLTextureUse {
    PLAT_GL_TEXTURE_ALL,
    PLAT_GL_TEXTURE_COLOUR,
    PLAT_GL_TEXTURE_ALPHA,
    PLAT_GL_TEXTURE_NONE
};

// What stage 0 and the alpha test call for; the same in every program.
struct PlatGLFragValues {
    GLfloat diffuseWeight[4];     // uniform
    GLfloat alphaPass;            // uniform
    PlatGLTextureUse textureUse;  // carried out by the texture binding
};

// Uniform values of the fixed-function vertex program.
struct PlatGLVertexValues {
    GLint mode;  // 0 pre-transformed, 1 transformed unlit, 2 lit
    GLfloat wvp[16];
    GLfloat normalMatrix[9];
    GLfloat screenToClip[4];
    GLfloat zToClip[2];
    GLfloat lightBase[3];
    GLfloat lightAlpha;
    GLint lightCount;
    GLfloat lightDir[PLAT_MAX_ACTIVE_LIGHTS][3];
    GLfloat lightColour[PLAT_MAX_ACTIVE_LIGHTS][3];
    GLint normalize;
    GLint texCoordIndex[PLAT_MAX_STAGES];
};

struct PlatGLProgram {
    GLuint name = 0;
    bool fixedFunction = false;
    // Uniform locations (-1 when the program has none).
    GLint diffuseWeight = -1, alphaPass = -1;
    GLint clipAdjust = -1;
    GLint constants = -1;
    int constantsUsed = 0;
    GLint mode = -1, wvp = -1, normalMatrix = -1, screenToClip = -1, zToClip = -1, lightBase = -1,
          lightAlpha = -1, lightCount = -1, lightDir = -1, lightColour = -1, normalize = -1,
          texCoordIndex = -1;
    // What this program was last given; a value is uploaded only when it differs.
    bool valid = false;
    PlatGLFragValues frag{};
    GLfloat clip[4] = {};
    PlatGLVertexValues vertex{};
    uint64_t constantsVersion = 0;
};

// Builds a program from a vertex shader's source and the one fragment shader;
// false with the GL log in error.
bool PlatGLLinkProgram(const char* vertexSource, GLuint fragmentShader, PlatGLProgram* program,
                       std::string* error);
GLuint PlatGLCompile(GLenum kind, const char* source, std::string* error);
extern const char* const kPlatGLFixedVertexSource;
extern const char* const kPlatGLFragmentSource;
extern const char* const kPlatGLShaderEpilogue;
extern const char* const kPlatGLPresentVertexSource;
extern const char* const kPlatGLPresentFragmentSource;

// Uploads what differs between wanted and the program's cache.
void PlatGLUploadFrag(PlatGLProgram* program, const PlatGLFragValues& wanted);
void PlatGLUploadVertex(PlatGLProgram* program, const PlatGLVertexValues& wanted);
// The uniform values the device's tables call for.
void PlatGLComputeFrag(const PlatState& state, PlatGLFragValues* out);
void PlatGLComputeVertex(const PlatState& state, uint32_t dirty, PlatGLVertexValues* out);

struct PlatGLAttrib {
    bool enabled;
    GLuint buffer;
    GLint size;
    GLenum type;
    GLboolean normalized;
    GLsizei stride;
    uintptr_t offset;
    GLfloat constant[4];
};

class PlatGLBackend;
// d3d8_overlay.cpp: the GL devices drawing into each window, and the overlay
// Present draws over the picture.
void PlatGLAddWindowBackend(HWND window, PlatGLBackend* backend);
void PlatGLRemoveWindowBackend(PlatGLBackend* backend);
void PlatGLDrawOverlay(PlatGLBackend* backend, int drawableWidth, int drawableHeight);

class PlatGLBackend final : public PlatBackend {
public:
    ~PlatGLBackend() override;
    void MakeCurrent();
    HRESULT Open(HWND window, const D3DPRESENT_PARAMETERS& params) override;
    void WindowSize(HWND window, UINT* width, UINT* height) override;
    HRESULT Resize(const D3DPRESENT_PARAMETERS& params) override;
    void Clear(const PlatState& state, DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour,
               float z, DWORD stencil) override;
    void Draw(const PlatState& state, uint32_t dirty, const PlatVertexShader* shader,
              const PlatDrawCall& call, bool inScene) override;
    HRESULT Present() override;
    UINT RefreshRate() override { return m_refreshHz; }
    HRESULT CreateShader(PlatVertexShader* shader) override;
    void DeleteShader(PlatVertexShader* shader) override;
    void DestroyResource(PlatResourceCore* resource) override;
    void DropCaches(const std::vector<PlatResourceCore*>& resources) override;
    bool ReadBackBuffer(std::vector<uint32_t>* pixels, UINT* width, UINT* height) override;
    bool ReadPresented(std::vector<uint32_t>* pixels, UINT* width, UINT* height) override;

private:
    bool CreateTarget(const D3DPRESENT_PARAMETERS& params);
    // Reads every GL error raised since the last read and reports them in one line.
    void ReportGLErrors(const char* where);
    void ReadRefreshRate();
    void DeleteTarget();
    void ForgetGLState();
    void UseProgram(PlatGLProgram* program);
    void ActiveUnit(GLuint unit);
    void ApplyRenderStates(const PlatState& state);
    void ApplyViewport(const D3DVIEWPORT8& viewport);
    void ApplySamplers(const PlatState& state);
    void BindTextures(const PlatState& state);
    GLuint UploadTexture(PlatTexture* texture);
    GLuint UploadBuffer(PlatResourceCore* resource, PlatBufferBytes* store);
    void SetupVertexInput(const PlatState& state, const PlatVertexShader* shader);
    void SetAttrib(GLuint location, const PlatGLAttrib& wanted);
    void SetDepthMask(bool on);

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    HWND m_hwnd = nullptr;
    UINT m_width = 0;
    UINT m_height = 0;
    UINT m_refreshHz = 0;  // of the window's display; 0 when it does not say
    bool m_hasDepth = false;
    GLuint m_fbo = 0, m_colour = 0, m_depth = 0;
    GLuint m_vao = 0, m_emptyVao = 0;
    GLuint m_white = 0;
    GLuint m_samplers[PLAT_GL_SAMPLED_STAGES] = {};
    GLuint m_fragmentShader = 0;
    PlatGLProgram m_fixed;
    PlatGLProgram m_present;

    // The values the current tables call for, kept between draws.
    PlatGLFragValues m_frag{};
    PlatGLVertexValues m_vertex{};
    GLfloat m_clip[4] = {};
    uint64_t m_constantsVersion = 1;
    uint32_t m_fixedDirty = PLAT_DIRTY_ALL;  // changes the fixed-function values have not seen

    // What GL has now; -1 or ~0 stands for "unknown" after ForgetGLState.
    bool m_forceAll = true;
    PlatGLProgram* m_program = nullptr;
    GLuint m_activeUnit = ~0u;
    GLuint m_boundTexture[PLAT_GL_SAMPLED_STAGES] = {};
    GLint m_samplerState[PLAT_GL_SAMPLED_STAGES][4] = {};
    GLuint m_elementBuffer = ~0u;
    PlatGLAttrib m_attribs[PLAT_VS_INPUTS] = {};
    int m_depthTest = -1, m_depthMask = -1, m_blend = -1, m_cull = -1, m_polygonOffset = -1;
    GLenum m_depthFunc = 0, m_blendSrc = 0, m_blendDst = 0, m_cullFace = 0, m_polygonMode = 0;
    GLfloat m_offsetUnits = 0.0f;
    GLint m_viewport[4] = {-1, -1, -1, -1};
    GLfloat m_depthRange[2] = {-1.0f, -1.0f};
};
