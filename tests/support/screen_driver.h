// The screen driver: what every screen test stands on. It opens the
// application object in a temporary working folder the way the program does
// (fonts loaded by the device, the cursor sprites made), optionally fills the
// resource store from level\mesh3D.txt, sends input through
// CGameApp::HandleMessage so that the text field and the function keys are
// routed as in the game, and reads back what a slot holds. On the null device
// (label unit) by default; screen_driver_gl.h is its GL twin.
//
//   class MyScreenTest : public ScreenTest {};
//   TEST_F(MyScreenTest, Something) {
//       WriteScreenTga("interface\\bar.tga", 8, 8, pixels);   // own pictures
//       WriteStoreList({"interface\\bar.tga"});               // level\mesh3D.txt
//       ASSERT_TRUE(driver.FillStore());
//       // or the shipped pictures of the shipped list:
//       //   ASSERT_TRUE(CopyListedGameFiles("level\\mesh3D.txt"));
//       //   ASSERT_TRUE(driver.FillStore());
//       OPEN_SCREEN(...);
//       ASSERT_TRUE(driver.ClickSlot(310));
//       EXPECT_EQ(ScreenDriver::Text(311), "...");
//   }
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/options.h"
#include "game/data_files.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/sprite_object.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "support/empty_game.h"
#include "support/test_folder.h"
#include "ui/building_map.h"
#include "ui/global_input.h"
#include "ui/modes.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

// A name as the game spells it ('\' separators) as a path under the working folder.
inline std::filesystem::path ScreenGamePath(const std::string& gameName) {
    std::string path = gameName;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

// Copies one file of the runtime folder the build assembles into the working
// folder under the same name. The source is found as the game opens files,
// without regard to case: a list may spell a name otherwise than its file
// (the store list's interface\pEpic.tga is the file interface/pepic.tga).
inline ::testing::AssertionResult CopyGameFile(const std::string& gameName) {
    char found[PLAT_PATH_MAX];
    const std::string spelled = std::string(ROSTAVELL_GAME_DIR) + "/" + gameName;
    if (!PlatResolvePath(spelled.c_str(), PLAT_PATH_READ, found, sizeof(found))) {
        return ::testing::AssertionFailure() << "no file " << spelled;
    }
    const std::filesystem::path from = found;
    const std::filesystem::path to = ScreenGamePath(gameName);
    std::error_code error;
    if (to.has_parent_path()) {
        std::filesystem::create_directories(to.parent_path(), error);
    }
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        return ::testing::AssertionFailure() << "cannot copy " << from << ": " << error.message();
    }
    return ::testing::AssertionSuccess();
}

// Copies every name of a list in the working folder (one name a line, as
// the resource lists are) from the runtime folder: the shipped pictures a
// FillStore of that list loads.
inline ::testing::AssertionResult CopyListedGameFiles(const std::string& listName) {
    std::ifstream list(ScreenGamePath(listName), std::ios::binary);
    if (!list) {
        return ::testing::AssertionFailure() << "no list " << listName;
    }
    std::string line;
    while (std::getline(list, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        ::testing::AssertionResult copied = CopyGameFile(line);
        if (!copied) {
            return copied;
        }
    }
    return ::testing::AssertionSuccess();
}

// Writes an uncompressed TGA, top row first, of 0xAARRGGBB pixels: 32 bits
// with 8 alpha bits (the loaders make it A8R8G8B8), or 24 bits (R5G6B5).
inline void WriteScreenTga(const std::string& gameName, int width, int height,
                           const std::vector<uint32_t>& pixels, int bits = 32) {
    const std::filesystem::path path = ScreenGamePath(gameName);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = static_cast<uint8_t>(width & 0xFF);
    bytes[13] = static_cast<uint8_t>(width >> 8);
    bytes[14] = static_cast<uint8_t>(height & 0xFF);
    bytes[15] = static_cast<uint8_t>(height >> 8);
    bytes[16] = static_cast<uint8_t>(bits);
    bytes[17] = static_cast<uint8_t>(0x20 | (bits == 32 ? 8 : 0));
    for (uint32_t p : pixels) {
        bytes.push_back(static_cast<uint8_t>(p));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
        bytes.push_back(static_cast<uint8_t>(p >> 16));
        if (bits == 32) {
            bytes.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// One colour all over.
inline std::vector<uint32_t> ScreenFill(int width, int height, uint32_t argb) {
    return std::vector<uint32_t>(static_cast<size_t>(width) * height, argb);
}

// Writes level\mesh3D.txt, the list FillStore loads, one name a line (CR LF).
inline void WriteStoreList(std::initializer_list<std::string> names) {
    std::filesystem::create_directories("level");
    std::ofstream out("level/mesh3D.txt", std::ios::binary);
    for (const std::string& name : names) {
        out << name << "\r\n";
    }
}

struct ScreenPoint {
    float x;
    float y;
};

class ScreenDriver {
public:
    ScreenDriver() = default;
    ~ScreenDriver() {
        if (open_) {
            Close();
        }
    }
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // In the working folder (a TempFolder, made before): copies english.txt,
    // the fonts, the cursor pictures, xdata\dummy.x, the level lists and the
    // extra files from the runtime folder, then builds the application
    // object and opens its device on the backend (with the window for GL),
    // which loads the fonts, and makes the cursor sprites. The user
    // interface's globals start as at a fresh start; the clock is manual.
    ::testing::AssertionResult Open(PlatDeviceBackend backend = PLAT_DEVICE_NULL,
                                    HWND window = nullptr,
                                    std::initializer_list<std::string> extraFiles = {}) {
        for (const char* name : {"english.txt", "interface\\Font1E.tga", "interface\\Font1F.tga",
                                 "interface\\Font1G.tga", "interface\\cursor.tga",
                                 "interface\\cursor2.tga", "xdata\\dummy.x"}) {
            ::testing::AssertionResult copied = CopyGameFile(name);
            if (!copied) {
                return copied;
            }
        }
        const std::filesystem::path levels = std::filesystem::path(ROSTAVELL_GAME_DIR) / "level";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(levels, error)) {
            if (entry.is_regular_file()) {
                ::testing::AssertionResult copied =
                    CopyGameFile("level\\" + entry.path().filename().string());
                if (!copied) {
                    return copied;
                }
            }
        }
        for (const std::string& name : extraFiles) {
            ::testing::AssertionResult copied = CopyGameFile(name);
            if (!copied) {
                return copied;
            }
        }

        savedOptions_ = g_options;
        g_options = OptionsBlock{};
        ResetInterfaceGlobals();
        previousBackend_ = PlatGetDeviceBackend();
        PlatSetDeviceBackend(backend);
        PlatUseManualClock(1000ull * 1'000'000'000ull);
        for (int key : {VK_SHIFT, VK_CAPITAL, VK_INSERT}) {
            PlatSetKeyState(key, false, false);
        }

        CONSTRUCT_GAME_APP();
        open_ = true;
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        if (g_app.direct3d == nullptr) {
            return ::testing::AssertionFailure() << "no Direct3D";
        }
        if (g_app.ListAdaptersAndModes() != 0) {
            return ::testing::AssertionFailure() << "no device to choose";
        }
        g_app.window = window;
        g_app.focusWindow = window;
        g_app.windowStyle = WS_POPUP | WS_VISIBLE;
        g_app.clientRect = {0, 0, 800, 600};
        g_app.windowRect = g_app.clientRect;
        const HRESULT opened = g_app.OpenDevice();
        if (opened != 0) {
            return ::testing::AssertionFailure() << "OpenDevice failed with " << opened;
        }
        g_app.ready = 1;
        g_app.MakeCursorSprites();
        return ::testing::AssertionSuccess();
    }

    // Loads level\mesh3D.txt into the emptied store as the loading screen's
    // load pass does, and puts the store on the device.
    ::testing::AssertionResult FillStore() {
        g_app.FreeResources();
        g_loadListsLeft = 1;
        g_loadTotal = 0;
        g_loadCount = 0;
        g_loadFinished = 0;
        const HRESULT result = g_app.LoadResourceList("level\\mesh3D.txt", 0, 0);
        if (result != 0) {
            return ::testing::AssertionFailure() << "level\\mesh3D.txt cannot be read";
        }
        if (!g_loadFinished) {
            return ::testing::AssertionFailure() << "the store did not go on the device";
        }
        return ::testing::AssertionSuccess();
    }

    // Takes everything off the device and checks that its last reference
    // goes with it, then ends the application object.
    void Close() {
        if (!open_) {
            return;
        }
        open_ = false;
        if (IDirect3DDevice8* device = g_app.device) {
            g_app.ReleaseDeviceResources();
            g_app.UnloadDeviceResources();
            const ULONG left = device->Release();
            g_app.device = nullptr;
            EXPECT_EQ(left, 0u) << "something made through the device is still alive";
        }
        g_app.TearDownDirect3D();
        DESTROY_GAME_APP();
        ResetInterfaceGlobals();
        g_options = savedOptions_;
        PlatUseRealClock();
        PlatSetDeviceBackend(previousBackend_);
    }

    // ---- Input, through the window procedure ----
    // The pointer to (x, y): SetCursorPos first, since that is what
    // TrackMouse reads when there is no window to take it from.
    void MoveTo(int x, int y) {
        SetCursorPos(x, y);
        Send(WM_MOUSEMOVE, 0);
    }
    void LeftPress() { Send(WM_LBUTTONDOWN, MK_LBUTTON); }
    void LeftRelease() { Send(WM_LBUTTONUP, 0); }
    void RightPress() { Send(WM_RBUTTONDOWN, MK_RBUTTON); }
    void RightRelease() { Send(WM_RBUTTONUP, 0); }
    void Click(int x, int y) {
        MoveTo(x, y);
        LeftPress();
        LeftRelease();
    }
    // A left click at the centre of the slot's hit rectangle: whatever slot
    // the hit test finds there gets it (the lowest clickable one).
    ::testing::AssertionResult ClickSlot(int32_t slot) {
        const ScreenPoint centre = Centre(slot);
        if (!Loaded(slot)) {
            return ::testing::AssertionFailure() << "slot " << slot << " is not loaded";
        }
        Click(static_cast<int>(centre.x), static_cast<int>(centre.y));
        return ::testing::AssertionSuccess();
    }
    // The same with the right button (pressed only, as the screens act on the press).
    ::testing::AssertionResult RightClickSlot(int32_t slot) {
        const ScreenPoint centre = Centre(slot);
        if (!Loaded(slot)) {
            return ::testing::AssertionFailure() << "slot " << slot << " is not loaded";
        }
        MoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
        RightPress();
        RightRelease();
        return ::testing::AssertionSuccess();
    }
    void KeyDown(int virtualKey) { SendKey(WM_KEYDOWN, virtualKey, 1); }
    void KeyUp(int virtualKey) { SendKey(WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u)); }
    void KeyPress(int virtualKey) {
        KeyDown(virtualKey);
        KeyUp(virtualKey);
    }
    // Held and toggled keys (Shift, Caps Lock, Insert) as GetKeyState and
    // GetAsyncKeyState see them; the other half of the state is kept.
    static void HoldKey(int virtualKey, bool held) {
        PlatSetKeyState(virtualKey, held, (GetKeyState(virtualKey) & 1) != 0);
    }
    static void SetKeyToggled(int virtualKey, bool toggled) {
        PlatSetKeyState(virtualKey, GetKeyState(virtualKey) < 0, toggled);
    }

    // ---- What a slot holds ----
    static CSpriteObject* Sprite(int32_t slot) { return g_app.sprites[slot]; }
    static bool Loaded(int32_t slot) { return Sprite(slot)->device != nullptr; }
    static bool Shown(int32_t slot) { return Sprite(slot)->shown != 0; }
    static bool Clickable(int32_t slot) { return Sprite(slot)->clickable != 0; }
    static std::string Text(int32_t slot) { return Sprite(slot)->text; }
    static ScreenPoint Position(int32_t slot) { return {Sprite(slot)->x, Sprite(slot)->y}; }
    static SpriteHitRect HitRect(int32_t slot) { return Sprite(slot)->hitRect; }
    static ScreenPoint Centre(int32_t slot) {
        const SpriteHitRect& r = Sprite(slot)->hitRect;
        return {static_cast<float>(r.left + r.right) / 2.0f,
                static_cast<float>(r.top + r.bottom) / 2.0f};
    }
    // The source rectangle in pixels of the stated texture size.
    static SpriteRect SourceRect(int32_t slot) {
        const CSpriteObject* s = Sprite(slot);
        const float w = static_cast<float>(s->imageWidth);
        const float h = static_cast<float>(s->imageHeight);
        return {static_cast<int32_t>(std::lround(s->texLeft * w)),
                static_cast<int32_t>(std::lround(s->texBottom * h)),
                static_cast<int32_t>(std::lround(s->texRight * w)),
                static_cast<int32_t>(std::lround(s->texTop * h))};
    }
    // The resource-store slot a picture shows, -1 when it shows no store texture.
    static int32_t StoreIndex(int32_t slot) {
        const CSpriteObject* s = Sprite(slot);
        return (s->fromStore && !s->isText) ? s->storeIndex : -1;
    }
    // The colour of the text's glyphs as last built, and of its shadow copy
    // (0 when it has none); 0 for a slot with no glyphs.
    static uint32_t TextColour(int32_t slot) {
        const std::vector<ScreenVertex>& v = Sprite(slot)->keptScreenGeometry;
        return v.empty() ? 0u : v.back().colour;
    }
    static uint32_t ShadowColour(int32_t slot) {
        const CSpriteObject* s = Sprite(slot);
        return (s->hasShadow && !s->keptScreenGeometry.empty())
                   ? s->keptScreenGeometry.front().colour
                   : 0u;
    }

private:
    void Send(UINT message, WPARAM wParam) {
        g_app.HandleMessage(g_app.window, message, wParam, MAKELPARAM(g_mouseX, g_mouseY));
    }
    void SendKey(UINT message, int virtualKey, LPARAM bits) {
        g_app.HandleMessage(g_app.window, message, static_cast<WPARAM>(virtualKey), bits);
    }

    // What the input routing and the widget layer read, as at a fresh start.
    static void ResetInterfaceGlobals() {
        g_mode = 0;
        g_modeReady = 0;
        g_screenOpen = 0;
        g_messageHandler = nullptr;
        g_frameHandler = nullptr;
        g_textEntryActive = 0;
        g_buildingMapOpen = 0;
        g_gameVariant = 0;
        g_debugMode = 0;
        g_useWindowsCursor = 0;
        g_leftButton = 0;
        g_rightButton = 0;
        g_mouseX = 0;
        g_mouseY = 0;
        g_textColours = {};
        g_imageWidth = 256;
        g_imageHeight = 256;
    }

    bool open_ = false;
    OptionsBlock savedOptions_{};
    PlatDeviceBackend previousBackend_ = PLAT_DEVICE_GL;
};

// The fixture of a screen test on the null device: the shared empty game, a
// temporary working folder, the debug output captured, the driver open.
class ScreenTest : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ASSERT_TRUE(driver.Open());
        debug.clear();
    }
    void TearDown() override {
        driver.Close();
        EmptyGame::TearDown();
    }

    TempFolder folder{"rostavell_screen"};
    DebugCapture debug;
    ScreenDriver driver;
};

// The handler of a stand-in lot or building screen, in the order every
// screen's handler keeps: the top bar first, the global keys last.
inline void STAND_IN_SCREEN_INPUT(int32_t) {
    HANDLE_TOP_BAR_INPUT();
    HANDLE_GLOBAL_INPUT();
}

// Stand-in builders a test puts into the registry; each is put back, last
// first, when Restore runs or the swaps go.
class BuilderSwaps {
public:
    BuilderSwaps() = default;
    BuilderSwaps(const BuilderSwaps&) = delete;
    BuilderSwaps& operator=(const BuilderSwaps&) = delete;
    ~BuilderSwaps() { Restore(); }

    void Use(UiBuilderKind kind, int32_t code, UiBuilder builder) {
        swaps_.push_back({kind, code, SET_UI_BUILDER(kind, code, builder)});
    }
    void Restore() {
        for (auto it = swaps_.rbegin(); it != swaps_.rend(); ++it) {
            SET_UI_BUILDER(it->kind, it->code, it->previous);
        }
        swaps_.clear();
    }

private:
    struct Swap {
        UiBuilderKind kind;
        int32_t code;
        UiBuilder previous;
    };
    std::vector<Swap> swaps_;
};
