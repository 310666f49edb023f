// The device against plain OpenGL, drawing the same frames in the same run.
//
// Scene: 300 lit, textured, depth-tested patches (19,800 triangles) at
// 800x600, switching texture every second draw and blending every tenth, as
// the lot's world pass does. Sprites: 2,000 screen quads, each in its own
// small buffer, in one batch as the 2D pass draws them. The plain-GL baseline
// uploads the same geometry once and issues the same draws with the same
// texture and blend changes through one fixed shader, in a context of its own.
// Each benchmark's time is the device's; the counters give the baseline's and
// the ratio device / baseline (the goal is at most 1.3).
#include <benchmark/benchmark.h>

// glcorearb.h declares the GL functions themselves only when this macro is set before the include;
// without it the direct gl calls below would not compile.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8math.h"
#include "platform/win/win32.h"

namespace {

// The 4:3 aspect in BuildData's projection is written out by hand, so a change of these two must
// be carried there as well.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kDraws = 300;
constexpr int kMeshes = 10;
// Cells, not vertices: a patch has 12 x 4 = 48 vertices and 11 x 3 x 2 = 66 triangles, hence 198
// indices.
constexpr int kGridX = 11, kGridZ = 3;  // 66 triangles a patch
constexpr int kTextures = 8;
constexpr int kSprites = 2000;
constexpr int kSpriteTextures = 40;

// The layout is fixed by its users: 32 bytes with the normal at 12 and the uv at 24. The device's
// format 0x112, its stream stride and the baseline's attribute pointers repeat these numbers by
// hand.
struct MeshVertex {
    float x, y, z, nx, ny, nz, u, v;
};
// A vertex already in pixels, 28 bytes with the colour at 16 and the uv at 20. Both paths write
// the stride as 28 and a sprite's buffer size as 6 x 28 = 168, so a new field means changing those
// too.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

LRESULT BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// The same data for both paths.
struct SceneData {
    std::vector<MeshVertex> vertices[kMeshes];
    std::vector<uint16_t> indices;
    std::vector<uint32_t> texels[kTextures];
    std::vector<uint32_t> spriteTexels[kSpriteTextures];
    std::vector<ScreenVertex> sprites[kSprites];
    D3DXMATRIX worlds[kDraws];
    D3DXMATRIX view, projection;
    D3DMATERIAL8 material;
    D3DLIGHT8 sun;
};

// Fills a fresh SceneData. Vertices and indices are appended, so a second call on the same object
// would double them, and it must run before either path's Open, which uploads from here.
void BuildData(SceneData* d) {
    for (int m = 0; m < kMeshes; ++m) {
        for (int z = 0; z <= kGridZ; ++z) {
            for (int x = 0; x <= kGridX; ++x) {
                float h = std::sin(x * 0.9f + m) * std::cos(z * 1.3f) * 2.0f;
                // The normal of a height field is (-dh/dx, 1, -dh/dz), with the slopes taken per
                // grid step. The cosine in z turns into a minus sine when derived, which is why nz
                // comes out positive. Dividing by len then gives unit length.
                float nx = -std::cos(x * 0.9f + m) * 0.9f * std::cos(z * 1.3f) * 2.0f;
                float nz = std::sin(x * 0.9f + m) * std::sin(z * 1.3f) * 1.3f * 2.0f;
                float len = std::sqrt(nx * nx + 1.0f + nz * nz);
                d->vertices[m].push_back({x * 5.0f, h, z * 5.0f, nx / len, 1.0f / len, nz / len,
                                          x / static_cast<float>(kGridX), z / static_cast<float>(kGridZ)});
            }
        }
    }
    for (int z = 0; z < kGridZ; ++z) {
        for (int x = 0; x < kGridX; ++x) {
            uint16_t a = static_cast<uint16_t>(z * (kGridX + 1) + x), b = a + 1;
            uint16_t c = static_cast<uint16_t>(a + kGridX + 1), e = c + 1;
            // Two triangles a cell, clockwise when seen from above, which is the front side for
            // both paths. The first cell gives 0, 12, 1 and 1, 12, 13. The highest index is 47, so
            // 16 bits are ample.
            for (uint16_t i : {a, c, b, b, c, e}) d->indices.push_back(i);
        }
    }
    for (int t = 0; t < kTextures; ++t) {
        d->texels[t].resize(128 * 128);
        for (int i = 0; i < 128 * 128; ++i) {
            int x = i % 128, y = i / 128;
            // Blocks of 16 texels, with every third diagonal fully transparent: block (0,0) gets
            // alpha 0, block (1,0) gets 255. This gives the alpha test something to reject in the
            // blended draws.
            uint32_t alpha = ((x / 16 + y / 16) % 3 == 0) ? 0 : 255;
            // Packed as alpha, red, green, blue from the top byte down. Red and green are masked
            // to stay inside their bytes; blue needs no mask, since its largest value is 7 x 32 =
            // 224.
            d->texels[t][i] = alpha << 24 | static_cast<uint32_t>((x * 2 + t * 30) & 255) << 16 |
                              static_cast<uint32_t>((y * 2) & 255) << 8 | static_cast<uint32_t>(t * 32);
        }
    }
    for (int t = 0; t < kSpriteTextures; ++t) {
        d->spriteTexels[t].resize(32 * 32);
        for (int i = 0; i < 32 * 32; ++i) {
            // Every seventh texel is transparent. The colour part may run from blue into green,
            // but at most it is 39 x 6 + 1023 = 1257, far below the alpha byte.
            d->spriteTexels[t][i] = ((i % 7) ? 0xFF000000u : 0x00000000u) | static_cast<uint32_t>(t * 6 + i);
        }
    }
    for (int s = 0; s < kSprites; ++s) {
        // The remainders keep the whole 32-pixel quad on the screen and scatter the sprites the
        // same way in each run. Sprite 100 lands at x = 3700 % 768 = 628 and y = 5300 % 568 = 188.
        float x = static_cast<float>((s * 37) % (kWidth - 32)),
              y = static_cast<float>((s * 53) % (kHeight - 32));
        const float w = 32, h = 32;
        // Direct3D 8 puts pixel centres on whole coordinates, so the quad is moved by half a pixel
        // to lay texels exactly on pixels; the baseline's vertex shader adds the half back. Both
        // triangles run clockwise on the screen.
        d->sprites[s] = {{x - 0.5f, y + h - 0.5f, 0.9f, 1, 0xFFFFFFFF, 0, 1},
                         {x - 0.5f, y - 0.5f, 0.9f, 1, 0xFFFFFFFF, 0, 0},
                         {x + w - 0.5f, y + h - 0.5f, 0.9f, 1, 0xFFFFFFFF, 1, 1},
                         {x + w - 0.5f, y - 0.5f, 0.9f, 1, 0xFFFFFFFF, 1, 0},
                         {x + w - 0.5f, y + h - 0.5f, 0.9f, 1, 0xFFFFFFFF, 1, 1},
                         {x - 0.5f, y - 0.5f, 0.9f, 1, 0xFFFFFFFF, 0, 0}};
    }
    for (int i = 0; i < kDraws; ++i) {
        // Fifteen rows of twenty patches. Draw 47 is column 7 of row 2, so it sits at x = 210 -
        // 300 = -90, z = 24. A patch is 55 wide and 15 deep while the spacing is 30 and 12, so
        // neighbours overlap and the depth test has work to do.
        D3DXMatrixTranslation(&d->worlds[i], (i % 20) * 30.0f - 300.0f, 0.0f, (i / 20) * 12.0f);
    }
    D3DXVECTOR3 eye(0, 160, -120), at(0, 0, 80), up(0, 1, 0);
    D3DXMatrixLookAtLH(&d->view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&d->projection, 0.7853982f, 4.0f / 3.0f, 1.0f, 10000.0f);
    // The baseline's SceneFrame repeats the material and sun colours below as multiplied literals,
    // so a change here must be made there too, or the two paths would no longer light the scene
    // alike.
    d->material = D3DMATERIAL8{};
    d->material.Diffuse = {0.9f, 0.8f, 0.7f, 1.0f};
    d->material.Ambient = d->material.Diffuse;
    d->sun = D3DLIGHT8{};
    d->sun.Type = D3DLIGHT_DIRECTIONAL;
    d->sun.Diffuse = {0.91f, 0.91f, 0.91f, 0.91f};
    d->sun.Ambient = {0.7f, 0.7f, 0.7f, 0.7f};
    // The direction in which the light travels, as Direct3D takes it. The baseline negates it to
    // get the direction towards the light. It need not be of unit length, since the baseline
    // normalizes it.
    d->sun.Direction = {0.5f, -0.5f, -0.5f};
}

// ---- Through the device ----------------------------------------------------------------------

struct DevicePath {
    // The path owns these interfaces: Open creates them and Close releases them. A non-null device
    // is what Close takes as the sign that there is something to release.
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    IDirect3DVertexBuffer8* meshes[kMeshes] = {};
    IDirect3DIndexBuffer8* indices = nullptr;
    IDirect3DTexture8* textures[kTextures] = {};
    IDirect3DTexture8* spriteTextures[kSpriteTextures] = {};
    IDirect3DVertexBuffer8* sprites[kSprites] = {};
    // Handles of two state blocks that cover the same states: one keeps the values from before the
    // sprite batch, the other holds the batch's own values.
    DWORD savedStates = 0, spriteStates = 0;

    // Works for vertex and index buffers alike, as both have the same Lock. Offset 0 and size 0
    // lock the whole buffer, so size must not exceed what the buffer was created with.
    template <class T>
    static void Fill(T* buffer, const void* bytes, size_t size) {
        BYTE* p = nullptr;
        buffer->Lock(0, 0, &p, 0);
        std::memcpy(p, bytes, size);
        buffer->Unlock();
    }
    // Creates a texture with a single level and copies the texels in one go, which relies on the
    // locked pitch being size * 4 bytes with no padding between rows. The caller owns the result.
    IDirect3DTexture8* Texture(UINT size, const std::vector<uint32_t>& texels) {
        IDirect3DTexture8* t = nullptr;
        device->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t);
        D3DLOCKED_RECT locked{};
        t->LockRect(0, &locked, nullptr, 0);
        std::memcpy(locked.pBits, texels.data(), texels.size() * 4);
        t->UnlockRect(0);
        return t;
    }
    // Called between BeginStateBlock and EndStateBlock, where these calls are recorded into the
    // block instead of changing the device. The list therefore decides both what the batch sets
    // and what is put back after it.
    void SpriteStateList() {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        // With GREATEREQUAL an alpha of 7 is rejected and 8 is kept. The baseline's fragment
        // shader draws the same line at 7.5.
        device->SetRenderState(D3DRS_ALPHAREF, 8);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    }

    // Creates the device and uploads the geometry and textures once, so that the frames only set
    // state and draw. Returns false when the device cannot be created.
    bool Open(HWND window, const SceneData& d) {
        d3d = Direct3DCreate8(120);
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = kWidth;
        p.BackBufferHeight = kHeight;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.BackBufferCount = 2;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        p.Windowed = TRUE;
        p.EnableAutoDepthStencil = TRUE;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        if (FAILED(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                                     &device))) {
            return false;
        }
        for (int m = 0; m < kMeshes; ++m) {
            UINT size = static_cast<UINT>(d.vertices[m].size() * sizeof(MeshVertex));
            device->CreateVertexBuffer(size, D3DUSAGE_WRITEONLY, 0x112, D3DPOOL_MANAGED, &meshes[m]);
            Fill(meshes[m], d.vertices[m].data(), size);
        }
        device->CreateIndexBuffer(static_cast<UINT>(d.indices.size() * 2), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                  D3DPOOL_MANAGED, &indices);
        Fill(indices, d.indices.data(), d.indices.size() * 2);
        for (int t = 0; t < kTextures; ++t) textures[t] = Texture(128, d.texels[t]);
        for (int t = 0; t < kSpriteTextures; ++t) spriteTextures[t] = Texture(32, d.spriteTexels[t]);
        for (int s = 0; s < kSprites; ++s) {
            // 168 bytes are the six 28-byte vertices of one quad, and 0x144 is the format used
            // again when the sprites are drawn.
            device->CreateVertexBuffer(168, D3DUSAGE_WRITEONLY, 0x144, D3DPOOL_MANAGED, &sprites[s]);
            Fill(sprites[s], d.sprites[s].data(), 168);
        }
        // Both blocks are recorded from the same list, but only spriteStates keeps the recorded
        // values. For savedStates the recording merely fixes which states it covers; SpriteFrame
        // captures the current values into it before each batch.
        for (DWORD* block : {&savedStates, &spriteStates}) {
            device->BeginStateBlock();
            SpriteStateList();
            device->EndStateBlock(block);
        }
        return true;
    }

    // Does nothing if Open made no device or Close has already run. The texture, stream and
    // indices are unbound first so that the device holds no reference to them when they are
    // released, and the device goes after its resources.
    void Close() {
        if (!device) return;
        device->DeleteStateBlock(savedStates);
        device->DeleteStateBlock(spriteStates);
        device->SetTexture(0, nullptr);
        device->SetStreamSource(0, nullptr, 0);
        device->SetIndices(nullptr, 0);
        for (auto* m : meshes) m->Release();
        indices->Release();
        for (auto* t : textures) t->Release();
        for (auto* t : spriteTextures) t->Release();
        for (auto* s : sprites) s->Release();
        device->Release();
        d3d->Release();
        device = nullptr;
    }

    void SceneFrame(const SceneData& d) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF406080, 1.0f, 0);
        device->BeginScene();
        device->SetTransform(D3DTS_VIEW, &d.view);
        device->SetTransform(D3DTS_PROJECTION, &d.projection);
        device->SetLight(0, &d.sun);
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        device->SetRenderState(D3DRS_ZENABLE, TRUE);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
        device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
        device->SetVertexShader(0x112);
        // Neither 0 nor 1, so the first draw sets the whole blend group whatever the previous
        // frame left behind.
        int blend = -1;
        for (int i = 0; i < kDraws; ++i) {
            // Draws 0 to 9 are opaque, 10 to 19 blended and alpha tested, and so on, so the group
            // of states below is set 30 times in a frame.
            int wanted = (i / 10) % 2;
            if (wanted != blend) {
                blend = wanted;
                device->SetRenderState(D3DRS_ALPHABLENDENABLE, wanted);
                device->SetRenderState(D3DRS_SRCBLEND, wanted ? D3DBLEND_SRCALPHA : D3DBLEND_ONE);
                device->SetRenderState(D3DRS_DESTBLEND, wanted ? D3DBLEND_INVSRCALPHA : D3DBLEND_ZERO);
                device->SetRenderState(D3DRS_ALPHATESTENABLE, wanted);
                device->SetRenderState(D3DRS_ALPHAREF, 8);
                device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
            }
            // Draws 0 and 1 use texture 0, draws 2 and 3 texture 1, and draw 16 is back at texture
            // 0. The call is made for each draw, even when the texture stays the same.
            device->SetTexture(0, textures[(i / 2) % kTextures]);
            device->SetTransform(D3DTS_WORLD, &d.worlds[i]);
            // The material and the index buffer are the same for each draw and are set again all
            // the same, so what the device spends on repeated calls is part of the measured time.
            device->SetMaterial(&d.material);
            device->SetStreamSource(0, meshes[i % kMeshes], 32);
            device->SetIndices(indices, 0);
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, (kGridX + 1) * (kGridZ + 1), 0,
                                         kGridX * kGridZ * 2);
        }
        device->EndScene();
    }

    // The order matters: the current states are captured before the sprite states are applied, and
    // applied again after the last quad, so the batch leaves the states it covers as it found
    // them.
    void SpriteFrame() {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        device->CaptureStateBlock(savedStates);
        device->ApplyStateBlock(spriteStates);
        IDirect3DTexture8* last = nullptr;
        for (int s = 0; s < kSprites; ++s) {
            // Ten sprites in a row share a texture, which makes 200 texture changes a frame;
            // sprite 400 starts again at texture 0.
            IDirect3DTexture8* t = spriteTextures[(s / 10) % kSpriteTextures];
            if (t != last) {
                device->SetTexture(0, t);
                last = t;
            }
            device->SetVertexShader(0x144);
            device->SetStreamSource(0, sprites[s], 28);
            device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2);
        }
        device->ApplyStateBlock(savedStates);
        device->EndScene();
    }
};

// ---- Plain OpenGL ------------------------------------------------------------------------------

const char* kBaseVertex = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
uniform mat4 wvp;
uniform mat3 normalMatrix;
uniform vec3 lightDir;
uniform vec3 base;
uniform vec3 diffuse;
uniform int screen;
uniform vec2 screenScale;
out vec4 shade;
out vec2 texcoord;
void main() {
    if (screen != 0) {
        gl_Position = vec4((position.xy + 0.5) * screenScale + vec2(-1.0, 1.0), 0.0, 1.0);
        shade = colour;
    } else {
        gl_Position = wvp * vec4(position.xyz, 1.0);
        float nl = max(dot(normalMatrix * normal, lightDir), 0.0);
        shade = vec4(clamp(base + diffuse * nl, 0.0, 1.0), 1.0);
    }
    texcoord = uv;
}
)";

// Scaled to bytes, an alpha of 7 falls below 7.5 and is discarded while 8 passes, which matches
// the device's reference of 8 with GREATEREQUAL.
const char* kBaseFragment = R"(#version 330 core
in vec4 shade;
in vec2 texcoord;
uniform sampler2D image;
uniform int alphaTest;
layout(location = 0) out vec4 result;
void main() {
    vec4 c = texture(image, texcoord) * shade;
    if (alphaTest != 0 && c.a * 255.0 < 7.5) discard;
    result = c;
}
)";

// The yardstick: geometry is uploaded once and each frame does little more than uniforms, binds
// and draws. Its program and framebuffer stay bound in its context from Open on, so the frame
// methods need only make the context current.
struct BaselinePath {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0, fbo = 0, colour = 0, depth = 0;
    GLuint meshVao[kMeshes] = {}, meshVbo[kMeshes] = {}, ibo = 0;
    GLuint textures[kTextures] = {}, spriteTextures[kSpriteTextures] = {};
    GLuint spriteVao[kSprites] = {}, spriteVbo[kSprites] = {};
    GLint wvp = -1, normalMatrix = -1, lightDir = -1, base = -1, diffuse = -1, screen = -1, screenScale = -1,
          alphaTest = -1;

    static GLuint Shader(GLenum kind, const char* source) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        return s;
    }
    // GL_BGRA with unsigned bytes reads the packed 32-bit texels as they lie in little-endian
    // memory. A maximum level of 0 makes the texture complete without mipmaps. The new texture is
    // left bound.
    static GLuint Texture(GLsizei size, const std::vector<uint32_t>& texels, GLint filter) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        return t;
    }

    bool Open(HWND hwnd, const SceneData& d) {
        // The context is made on the same window that the device was opened on, so the window must
        // exist before this and outlive both paths.
        window = static_cast<SDL_Window*>(PlatGetSDLWindow(hwnd));
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) return false;
        SDL_GL_MakeCurrent(window, context);
        program = glCreateProgram();
        GLuint vs = Shader(GL_VERTEX_SHADER, kBaseVertex), fs = Shader(GL_FRAGMENT_SHADER, kBaseFragment);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // The program keeps the attached shaders alive, so deleting them after the link only gives
        // up these names; they go when the program is deleted.
        glDeleteShader(vs);
        glDeleteShader(fs);
        // The program must be linked before its uniform locations can be asked for. It stays in
        // use, which the glUniform calls in the frame methods depend on.
        glUseProgram(program);
        wvp = glGetUniformLocation(program, "wvp");
        normalMatrix = glGetUniformLocation(program, "normalMatrix");
        lightDir = glGetUniformLocation(program, "lightDir");
        base = glGetUniformLocation(program, "base");
        diffuse = glGetUniformLocation(program, "diffuse");
        screen = glGetUniformLocation(program, "screen");
        screenScale = glGetUniformLocation(program, "screenScale");
        alphaTest = glGetUniformLocation(program, "alphaTest");

        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
        // The frames are drawn into this 800x600 texture instead of the window, with a 24-bit
        // depth and 8-bit stencil buffer like the device's. The binding lasts as long as the
        // context does.
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        glViewport(0, 0, kWidth, kHeight);

        glGenBuffers(1, &ibo);
        glGenVertexArrays(kMeshes, meshVao);
        glGenBuffers(kMeshes, meshVbo);
        // Each vertex array stores the attribute layout together with the buffer bound to
        // GL_ARRAY_BUFFER when the pointer is set, so the buffer must be bound first. A frame then
        // needs a single bind per patch.
        for (int m = 0; m < kMeshes; ++m) {
            glBindVertexArray(meshVao[m]);
            glBindBuffer(GL_ARRAY_BUFFER, meshVbo[m]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices[m].size() * sizeof(MeshVertex)),
                         d.vertices[m].data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(12));
            glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
            // Attribute 2 has no array here, so it takes this constant white. The lit branch of
            // the shader does not read it.
            glVertexAttrib4f(2, 1, 1, 1, 1);
            // The index buffer binding is part of the vertex array, so it is repeated for each
            // patch. The data goes up only once, because the patches share one index list.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            if (m == 0) {
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * 2),
                             d.indices.data(), GL_STATIC_DRAW);
            }
        }
        glGenVertexArrays(kSprites, spriteVao);
        glGenBuffers(kSprites, spriteVbo);
        for (int s = 0; s < kSprites; ++s) {
            glBindVertexArray(spriteVao[s]);
            glBindBuffer(GL_ARRAY_BUFFER, spriteVbo[s]);
            glBufferData(GL_ARRAY_BUFFER, 168, d.sprites[s].data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(2);
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 28, nullptr);
            // GL_BGRA reads the packed colour in the right channel order, and normalizing maps its
            // bytes to 0..1. Attribute 1 stays off, as screen quads have no normal.
            glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 28, reinterpret_cast<void*>(16));
            glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(20));
        }
        for (int t = 0; t < kTextures; ++t) textures[t] = Texture(128, d.texels[t], GL_LINEAR);
        for (int t = 0; t < kSpriteTextures; ++t)
            spriteTextures[t] = Texture(32, d.spriteTexels[t], GL_NEAREST);
        // Both the patches and the quads are wound clockwise on their front side, whereas OpenGL
        // takes counter-clockwise as front by default. Without the change of front face, culling
        // would drop them.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        return true;
    }

    // Object names belong to a context, so this one is made current before the deletes; otherwise
    // they would hit whichever context was current. Without a context there is nothing to do.
    void Close() {
        if (!context) return;
        SDL_GL_MakeCurrent(window, context);
        glDeleteProgram(program);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &colour);
        glDeleteRenderbuffers(1, &depth);
        glDeleteVertexArrays(kMeshes, meshVao);
        glDeleteBuffers(kMeshes, meshVbo);
        glDeleteBuffers(1, &ibo);
        glDeleteTextures(kTextures, textures);
        glDeleteTextures(kSpriteTextures, spriteTextures);
        glDeleteVertexArrays(kSprites, spriteVao);
        glDeleteBuffers(kSprites, spriteVbo);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }

    // Draws the same 300 patches as the device's SceneFrame. Depth testing and the shader's screen
    // flag are set anew because the sprite frame leaves both changed.
    void SceneFrame(const SceneData& d) {
        SDL_GL_MakeCurrent(window, context);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glClearColor(0.25f, 0.375f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniform1i(screen, 0);
        D3DXVECTOR3 l(-d.sun.Direction.x, -d.sun.Direction.y, -d.sun.Direction.z);
        // Turns the direction towards the light into view space, where the shader's normals are.
        // Only the 3x3 part of the view matrix is used, since a direction is not moved by
        // translation.
        D3DXVECTOR3 lv(l.x * d.view._11 + l.y * d.view._21 + l.z * d.view._31,
                       l.x * d.view._12 + l.y * d.view._22 + l.z * d.view._32,
                       l.x * d.view._13 + l.y * d.view._23 + l.z * d.view._33);
        float len = std::sqrt(lv.x * lv.x + lv.y * lv.y + lv.z * lv.z);
        glUniform3f(lightDir, lv.x / len, lv.y / len, lv.z / len);
        // Material times light, worked out beforehand: 0.9 x 0.7 = 0.63 for ambient red here, and
        // 0.9 x 0.91 = 0.819 for diffuse red below.
        glUniform3f(base, 0.9f * 0.7f, 0.8f * 0.7f, 0.7f * 0.7f);
        glUniform3f(diffuse, 0.9f * 0.91f, 0.8f * 0.91f, 0.7f * 0.91f);
        // Forces the first draw to set blending and the alpha test, which the baseline's sprite
        // frame leaves switched on.
        int blend = -1;
        // glGenTextures never returns 0, so the first draw always binds its texture.
        GLuint lastTexture = 0;
        for (int i = 0; i < kDraws; ++i) {
            int wanted = (i / 10) % 2;
            if (wanted != blend) {
                blend = wanted;
                if (wanted) {
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                } else {
                    glDisable(GL_BLEND);
                }
                glUniform1i(alphaTest, wanted);
            }
            GLuint t = textures[(i / 2) % kTextures];
            if (t != lastTexture) {
                glBindTexture(GL_TEXTURE_2D, t);
                lastTexture = t;
            }
            D3DXMATRIX wv, m, inverse, normal;
            D3DXMatrixMultiply(&wv, &d.worlds[i], &d.view);
            D3DXMatrixMultiply(&m, &wv, &d.projection);
            // Normals need the inverse transpose of the world-view matrix to stay perpendicular to
            // the surface under uneven scaling.
            D3DXMatrixInverse(&inverse, nullptr, &wv);
            D3DXMatrixTranspose(&normal, &inverse);
            const float n3[9] = {normal._11, normal._12, normal._13, normal._21, normal._22,
                                 normal._23, normal._31, normal._32, normal._33};
            // D3DX matrices are stored by rows for row vectors, while GL reads columns for column
            // vectors. The two differences cancel out, so the matrix is passed without a
            // transpose.
            glUniformMatrix4fv(wvp, 1, GL_FALSE, &m._11);
            glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, n3);
            glBindVertexArray(meshVao[i % kMeshes]);
            glDrawElements(GL_TRIANGLES, kGridX * kGridZ * 6, GL_UNSIGNED_SHORT, nullptr);
        }
    }

    void SpriteFrame() {
        SDL_GL_MakeCurrent(window, context);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(alphaTest, 1);
        glUniform1i(screen, 1);
        // Takes pixels to clip space with y flipped. After the shader adds 0.5, x = -0.5 becomes
        // -1 and x = 799.5 becomes 800 x 2 / 800 - 1 = 1.
        glUniform2f(screenScale, 2.0f / kWidth, -2.0f / kHeight);
        GLuint lastTexture = 0;
        for (int s = 0; s < kSprites; ++s) {
            GLuint t = spriteTextures[(s / 10) % kSpriteTextures];
            if (t != lastTexture) {
                glBindTexture(GL_TEXTURE_2D, t);
                lastTexture = t;
            }
            glBindVertexArray(spriteVao[s]);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }
};

// The one set-up that both benchmarks share. When ready is false, the frame methods must not be
// called.
struct Bench {
    HWND window = nullptr;
    SceneData data;
    DevicePath device;
    BaselinePath baseline;
    bool ready = false;

    Bench() {
        // Nothing timed here waits for a display.
        PlatSetPresentPacing(false);
        WNDCLASS wc{};
        wc.lpfnWndProc = BenchWindowProc;
        wc.lpszClassName = "D3D Bench Window";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "D3D Bench Window", "device benchmark", WS_POPUP | WS_VISIBLE, 0, 0,
                                kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
        BuildData(&data);
        // The device opens first, and a failure stops the chain. Whatever did open is still closed
        // by the destructor, since each path's Close checks for itself whether it has anything.
        ready = window && device.Open(window, data) && baseline.Open(window, data);
    }
    // Takes things down in the reverse order of opening; the window goes only after both paths
    // that draw with it.
    ~Bench() {
        baseline.Close();
        device.Close();
        if (window) DestroyWindow(window);
        PlatShutdownWindows();
    }
};

// Built on the first call, not when the program starts, so no window or device is opened unless a
// benchmark really runs. It lives until the program exits.
Bench& TheBench() {
    static Bench bench;
    return bench;
}

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Times the two frames alternately within each iteration, so that a drift in the machine's speed
// falls on both. Each timing ends with glFinish, because the draw calls may return before the GPU
// has done the work; it waits only for the context that is current.
template <class DeviceFrame, class BaselineFrame>
void Compare(benchmark::State& state, DeviceFrame deviceFrame, BaselineFrame baselineFrame) {
    Bench& b = TheBench();
    if (!b.ready) {
        state.SkipWithError("no GL device");
        return;
    }
    // One frame of each first: uploads and shader compiles stay out of the timing.
    deviceFrame();
    glFinish();
    baselineFrame();
    glFinish();
    double deviceTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        deviceFrame();
        glFinish();
        double deviceTime = Seconds(start);
        start = std::chrono::steady_clock::now();
        baselineFrame();
        glFinish();
        double baselineTime = Seconds(start);
        // Only the device's time is reported to the library, which also uses it to decide how many
        // iterations to run. The baseline shows up in the counters alone.
        state.SetIterationTime(deviceTime);
        deviceTotal += deviceTime;
        baselineTotal += baselineTime;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineTotal / n * 1000.0;
    state.counters["device_ms"] = deviceTotal / n * 1000.0;
    // A ratio of the totals: 10 ms for the device over 8 ms for the baseline gives 1.25. The check
    // avoids a division by zero.
    state.counters["ratio"] = baselineTotal > 0 ? deviceTotal / baselineTotal : 0.0;
}

void BM_LitScene300Draws(benchmark::State& state) {
    Bench& b = TheBench();
    Compare(
        state, [&] { b.device.SceneFrame(b.data); }, [&] { b.baseline.SceneFrame(b.data); });
}
// UseManualTime makes the library take the time given to SetIterationTime; otherwise the
// baseline's frame would be counted too.
BENCHMARK(BM_LitScene300Draws)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Sprites2000(benchmark::State& state) {
    Bench& b = TheBench();
    Compare(
        state, [&] { b.device.SpriteFrame(); }, [&] { b.baseline.SpriteFrame(); });
}
BENCHMARK(BM_Sprites2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace. The benchmarks above have
// registered themselves by the time it runs.
BENCHMARK_MAIN();
