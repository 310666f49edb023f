// The cached blend-mode setter and the scene's lights, on the null device.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "media/render_states.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"

namespace {

class RenderStates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(null_.Create(params));
        ASSERT_EQ(device->GetDeviceCaps(&caps), D3D_OK);
        // The tests expect the alpha test to be switched on, which depends on this capability bit,
        // so a device without it stops them here.
        ASSERT_NE(caps.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL, 0u);
        // g_blendMode is a global and keeps its value from test to test, while each test gets a
        // new device with blending off. Without this line a leftover BLEND_ALPHA would make the
        // first such request be skipped.
        g_blendMode = BLEND_OFF;
    }
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    DWORD State(D3DRENDERSTATETYPE state) {
        DWORD value = 0xDEADBEEF;
        EXPECT_EQ(device->GetRenderState(state, &value), D3D_OK);
        return value;
    }

    void ExpectBlend(DWORD enable, DWORD source, DWORD destination) {
        EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), enable);
        EXPECT_EQ(State(D3DRS_SRCBLEND), source);
        EXPECT_EQ(State(D3DRS_DESTBLEND), destination);
    }
    void ExpectAlphaTest(DWORD enable, DWORD reference, DWORD function) {
        EXPECT_EQ(State(D3DRS_ALPHATESTENABLE), enable);
        EXPECT_EQ(State(D3DRS_ALPHAREF), reference);
        EXPECT_EQ(State(D3DRS_ALPHAFUNC), function);
    }

    NullDeviceHolder null_;
    // A reference to the holder's pointer, bound before SetUp runs, so it shows the device as soon
    // as Create stores it. It must stay declared after null_, which it refers to.
    IDirect3DDevice8*& device = null_.device;
    D3DPRESENT_PARAMETERS params = NullDeviceParams(D3DFMT_D24S8);
    D3DCAPS8 caps{};
};

TEST_F(RenderStates, RepeatedRequestSetsTheStatesOnce) {
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    ExpectBlend(TRUE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    ExpectAlphaTest(TRUE, 8, D3DCMP_GREATEREQUAL);
    // Changed behind the cache's back: a second request must not touch them.
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    // FALSE and ONE are the values forced in just above, while INVSRCALPHA is left from the first
    // request. Had the second request been carried out, all three would be back at alpha blending.
    ExpectBlend(FALSE, D3DBLEND_ONE, D3DBLEND_INVSRCALPHA);
    EXPECT_EQ(State(D3DRS_ALPHATESTENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(g_blendMode, BLEND_ALPHA);
}

TEST_F(RenderStates, AlphaThenAdditiveKeepsTheAlphaTestAndOffClearsBoth) {
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    SET_BLEND_MODE(device, &caps, BLEND_ADDITIVE);
    ExpectBlend(TRUE, D3DBLEND_ONE, D3DBLEND_ONE);
    ExpectAlphaTest(TRUE, 8, D3DCMP_GREATEREQUAL);
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(State(D3DRS_ALPHATESTENABLE), static_cast<DWORD>(FALSE));
}

TEST_F(RenderStates, NoAlphaTestWithoutTheGreaterOrEqualComparison) {
    D3DCAPS8 limited = caps;
    limited.AlphaCmpCaps &= ~D3DPCMPCAPS_GREATEREQUAL;
    // Read beforehand because the setter must leave both as they are when the comparison isn't
    // supported; only blending itself is set up.
    const DWORD reference = State(D3DRS_ALPHAREF);
    const DWORD function = State(D3DRS_ALPHAFUNC);
    SET_BLEND_MODE(device, &limited, BLEND_ALPHA);
    ExpectBlend(TRUE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    ExpectAlphaTest(FALSE, reference, function);
}

TEST_F(RenderStates, UnknownModeActsAsOffButIsCachedAsGiven) {
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    SET_BLEND_MODE(device, &caps, 5);
    EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(State(D3DRS_ALPHATESTENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(g_blendMode, 5);
    // Both flags are forced on to see whether BLEND_OFF reaches the device. The cache holds 5,
    // which differs from BLEND_OFF, so it does; had mode 5 been stored as BLEND_OFF, the request
    // would be skipped and the flags would stay TRUE.
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(State(D3DRS_ALPHATESTENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(g_blendMode, BLEND_OFF);
}

TEST_F(RenderStates, CacheOutlivesADeviceReset) {
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    // Reset puts the render states back to their defaults, but g_blendMode is the program's own
    // variable and still says BLEND_ALPHA.
    ASSERT_EQ(device->Reset(&params), D3D_OK);
    EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    // The cache still says alpha, so the same request is skipped...
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    EXPECT_EQ(State(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    // ...and the frame's opening BLEND_OFF puts cache and device in step again.
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
    ExpectBlend(TRUE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
}

TEST_F(RenderStates, ResetLightsLeavesOnlyTheSunLitAndAmbientZero) {
    PlatSetDebugToStderr(false);
    CONSTRUCT_GAME_APP();
    PlatSetDebugToStderr(true);
    g_app.device = device;
    device->LightEnable(3, TRUE);
    device->LightEnable(49, TRUE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_AMBIENT, 0x00404040);
    // Device and variable both start from the same non-zero colour, so the two zeros checked later
    // can only come from RESET_LIGHTS.
    g_ambientColour = 0x00404040;

    RESET_LIGHTS();

    for (DWORD index = 0; index < LIGHT_SLOT_COUNT; ++index) {
        // Neither TRUE nor FALSE, so a call that reports success without writing the answer is
        // noticed.
        BOOL enabled = -1;
        ASSERT_EQ(device->GetLightEnable(index, &enabled), D3D_OK) << index;
        EXPECT_EQ(enabled, index == 0 ? TRUE : FALSE) << index;
    }
    D3DLIGHT8 sun{};
    ASSERT_EQ(device->GetLight(0, &sun), D3D_OK);
    EXPECT_EQ(sun.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(sun.Diffuse.r, 0.91f);
    EXPECT_FLOAT_EQ(sun.Diffuse.a, 0.91f);
    EXPECT_FLOAT_EQ(sun.Ambient.g, 0.7f);
    EXPECT_FLOAT_EQ(sun.Specular.b, 0.0f);
    EXPECT_FLOAT_EQ(sun.Direction.x, 0.5f);
    EXPECT_FLOAT_EQ(sun.Direction.y, -0.5f);
    EXPECT_FLOAT_EQ(sun.Direction.z, -0.5f);
    EXPECT_FLOAT_EQ(sun.Range, 0.0f);
    EXPECT_EQ(State(D3DRS_LIGHTING), static_cast<DWORD>(TRUE));
    EXPECT_EQ(State(D3DRS_AMBIENT), 0u);
    EXPECT_EQ(g_ambientColour, 0u);

    // The fixture still owns the device and releases it in TearDown, so the pointer is taken out
    // of g_app before the app is destroyed.
    g_app.device = nullptr;
    DESTROY_GAME_APP();
}

}  // namespace
