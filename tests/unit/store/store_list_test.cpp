// Resource lists into the store: line ends, mesh or holder by the last
// character, the alternative texture folder, failed names, counting passes,
// and finding slots by name.
#include <cstring>

#include "unit/store/store_fixture.h"

namespace {

// What one accepted list line must leave in the store: its name as stored and its kind. The
// position in the vector is the slot expected to hold it.
struct Loaded {
    std::string name;
    int32_t kind;
};

// The frame handler is a plain function with no object to count in, so the count lives here. A
// test that uses it must set it to zero first, as it carries over from one test to the next.
int g_framesRun = 0;
void CountFrame(float) { ++g_framesRun; }

}  // namespace

TEST_F(StoreTest, ListLinesAndKinds) {
    // These two names straddle the length limit: 260 characters is one too many, while 255 plus
    // the four of ".tga" makes 259, the longest name still accepted.
    const std::string longName(260, 'a');
    const std::string longestName = std::string(255, 'b') + ".tga";
    struct ListCase {
        const char* what;
        std::string text;
        std::vector<Loaded> loaded;
    };
    // An empty expected list means that the load succeeds with no resource. A line counts only
    // once its carriage return is reached, so text with line feeds alone never completes a name.
    const std::vector<ListCase> cases = {
        {"CR LF lines", "xdata\\hq.x\r\ntextures\\sold1.tga\r\n",
         {{"xdata\\hq.x", RESOURCE_KIND_MESH}, {"textures\\sold1.tga", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"CR only", "xdata\\hq.x\rtextures\\sold1.tga\r",
         {{"xdata\\hq.x", RESOURCE_KIND_MESH}, {"textures\\sold1.tga", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"blank lines between", "xdata\\hq.x\r\n\r\n\n\r\ntextures\\sold1.tga\r\n",
         {{"xdata\\hq.x", RESOURCE_KIND_MESH}, {"textures\\sold1.tga", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"line feeds only: one unterminated line", "xdata\\hq.x\ntextures\\sold1.tga\n", {}},
        {"a last line without CR is ignored", "xdata\\hq.x\r\ntextures\\sold1.tga",
         {{"xdata\\hq.x", RESOURCE_KIND_MESH}}},
        {"upper-case X is a holder", "xdata\\hq.X\r\n", {{"xdata\\hq.X", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"trailing blank is a holder", "xdata\\hq.x \r\n", {{"xdata\\hq.x ", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"a holder whose texture is missing still loads", "textures\\none.tga\r\n",
         {{"textures\\none.tga", RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"259 characters is a name", longestName + "\r\n", {{longestName, RESOURCE_KIND_TEXTURE_HOLDER}}},
        {"a longer line is skipped", longName + "\r\nxdata\\hq.x\r\n", {{"xdata\\hq.x", RESOURCE_KIND_MESH}}},
    };
    // LoadList empties the store and makes each text the only list of its pass, so slots start at
    // 0 again and the device step runs every time. Two names therefore end with a load count of 4,
    // and a list that yields none still finishes the pass with a count of 0.
    for (const ListCase& list : cases) {
        SCOPED_TRACE(list.what);
        ASSERT_EQ(LoadList(list.text), 0);
        ASSERT_EQ(g_app.resourceCount, static_cast<int32_t>(list.loaded.size()));
        for (size_t slot = 0; slot < list.loaded.size(); ++slot) {
            EXPECT_EQ(std::string(Slot(static_cast<int32_t>(slot))->name), list.loaded[slot].name);
            EXPECT_EQ(Slot(static_cast<int32_t>(slot))->kind, list.loaded[slot].kind);
        }
        // One for the load and one for the device, per resource.
        EXPECT_EQ(g_loadCount, 2 * static_cast<int32_t>(list.loaded.size()));
        EXPECT_EQ(g_loadFinished, 1);
        EXPECT_EQ(g_loadListsLeft, 0);
    }
    // The captured text is not cleared between cases, so the message left by the 260-character
    // line can be looked for once, after the loop.
    EXPECT_NE(debug.text().find("Name too long in resource list level\\list.txt"), std::string::npos) << debug.text();
}

TEST_F(StoreTest, AlternativeTexturesInTheListAndInTheLookup) {
    struct AltCase {
        int32_t altTextures;
        const char* stored;
        int32_t textureWidth;
    };
    // The two copies of the texture differ in width, 2 against 4, so the width shows which file
    // was really read, not merely which name was stored.
    const AltCase cases[] = {
        {0, "textures\\sold1.tga", 2},
        {1, "texture2\\sold1.tga", 4},
    };
    for (const AltCase& alt : cases) {
        SCOPED_TRACE(alt.altTextures);
        g_options.altTextures = alt.altTextures;
        ASSERT_EQ(LoadList("textures\\sold1.tga\r\nxdata\\hq.x\r\n"), 0);
        EXPECT_STREQ(Slot(0)->name, alt.stored);
        EXPECT_EQ(Slot(0)->textureWidth, alt.textureWidth);
        // Meshes keep their names.
        EXPECT_STREQ(Slot(1)->name, "xdata\\hq.x");

        // The caller's text (here a string literal's copy) never changes.
        char asked[] = "textures\\sold1.tga";
        // The filler text shows that the lookup writes the name out even when the option is off
        // and nothing is replaced.
        char mapped[RESOURCE_NAME_SIZE] = "unset";
        EXPECT_EQ(FIND_RESOURCE(asked, mapped), 0);
        EXPECT_STREQ(asked, "textures\\sold1.tga");
        EXPECT_STREQ(mapped, alt.stored);
        // Callers ask for the "textures" name under either setting. The lookup maps it as the list
        // loader did, so slot 0 is found although its stored name may start with "texture2".
        EXPECT_EQ(FIND_RESOURCE("textures\\sold1.tga"), 0);
        EXPECT_EQ(FIND_RESOURCE("xdata\\hq.x"), 1);
    }
    // Short names starting "tex" are left as they are.
    g_options.altTextures = 1;
    // Slot 5 lies beyond the two loaded resources and is still found, so the search is not bounded
    // by resourceCount.
    std::strcpy(Slot(5)->name, "texab");
    char mapped[RESOURCE_NAME_SIZE];
    EXPECT_EQ(FIND_RESOURCE("texab", mapped), 5);
    EXPECT_STREQ(mapped, "texab");
}

TEST_F(StoreTest, FindingSlotsByName) {
    // A name listed twice is loaded twice and takes two slots, hence a count of 3.
    ASSERT_EQ(LoadList("xdata\\hq.x\r\nxdata\\bare.x\r\nxdata\\hq.x\r\n"), 0);
    ASSERT_EQ(g_app.resourceCount, 3);
    // The lower slot wins.
    EXPECT_EQ(FIND_RESOURCE("xdata\\hq.x"), 0);
    EXPECT_EQ(FIND_RESOURCE("xdata\\bare.x"), 1);
    struct MissCase {
        const char* name;
    };
    // Names are compared whole and with regard to letter case, so "HQ" for "hq" or a name without
    // its extension finds nothing.
    const MissCase misses[] = {{"xdata\\never.x"}, {"xdata\\HQ.x"}, {"xdata\\hq"}, {""}};
    for (const MissCase& miss : misses) {
        EXPECT_EQ(FIND_RESOURCE(miss.name), RESOURCE_NONE) << miss.name;
    }
    EXPECT_EQ(FIND_RESOURCE(std::string(600, 'a').c_str()), RESOURCE_NONE);
    // Unloading keeps the names until the slots are loaded again.
    g_app.FreeResources();
    EXPECT_EQ(g_app.resourceCount, 0);
    // A slot found by name is no proof that its resource is loaded: here slot 1 still answers to
    // its name while its mesh is gone.
    EXPECT_EQ(FIND_RESOURCE("xdata\\bare.x"), 1);
    EXPECT_EQ(Slot(1)->systemMesh, nullptr);
}

TEST_F(StoreTest, NamesOutsideTheGameFoldersAreRefused) {
    struct OutsideCase {
        const char* name;
        bool refused;
    };
    // A name is refused when it starts with a slash of either kind or when one whole part of its
    // path is "..". Two dots inside a longer part, or a single dot as a part, are accepted.
    const OutsideCase cases[] = {
        {"/etc/hostname", true},
        {"\\textures\\sold1.tga", true},
        {"..\\textures\\sold1.tga", true},
        {"textures\\..\\..\\sold1.tga", true},
        {"textures/../sold1.tga", true},
        {"textures\\..", true},
        {"textures\\..sold1.tga", false},
        {"textures\\sold1..tga", false},
        {".\\textures\\sold1.tga", false},
    };
    for (const OutsideCase& outside : cases) {
        SCOPED_TRACE(outside.name);
        debug.clear();
        // The mesh after the tested name shows the outcome by its slot: 0 when the name before it
        // was refused, 1 when it was taken. The accepted names need no file behind them, since a
        // holder loads without its texture.
        const std::string list = std::string(outside.name) + "\r\nxdata\\hq.x\r\n";
        ASSERT_EQ(LoadList(list), 0);
        const std::string refusal =
            std::string("Resource name outside the game's folders, not loaded: ") + outside.name + "\n";
        if (outside.refused) {
            ASSERT_EQ(g_app.resourceCount, 1);
            EXPECT_STREQ(Slot(0)->name, "xdata\\hq.x");
            EXPECT_NE(debug.text().find(refusal), std::string::npos) << debug.text();
        } else {
            ASSERT_EQ(g_app.resourceCount, 2);
            EXPECT_STREQ(Slot(0)->name, outside.name);
            EXPECT_EQ(debug.text().find("outside the game's folders"), std::string::npos) << debug.text();
        }
        // A refused name is not counted either.
        g_loadTotal = 0;
        g_loadListsLeft = 1;
        ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 1, 0), 0);
        // At two per name, a refused name leaves only the mesh, which gives 2; otherwise both
        // names count, which gives 4.
        EXPECT_EQ(g_loadTotal, outside.refused ? 2 : 4);
    }
}

TEST_F(StoreTest, FailedNameShiftsTheFollowingSlots) {
    Write("level/list.txt", "xdata\\hq.x\r\nxdata\\missing.x\r\ntextures\\sold1.tga\r\n");
    // A further list is to come, so nothing goes on the device yet.
    g_loadListsLeft = 2;
    ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 0, 0), 0);
    EXPECT_EQ(g_app.resourceCount, 2);
    // Each of the two loaded names adds one; the second one per name comes with the device step,
    // which has not run.
    EXPECT_EQ(g_loadCount, 2);
    EXPECT_EQ(g_loadListsLeft, 1);
    EXPECT_EQ(g_loadFinished, 0);
    EXPECT_STREQ(Slot(0)->name, "xdata\\hq.x");
    EXPECT_STREQ(Slot(1)->name, "textures\\sold1.tga");
    // The failed name takes no slot, so the texture moves up from the third line to slot 1, and
    // slot 2 keeps the name of an unused slot. Slot numbers therefore can't be taken from line
    // numbers.
    EXPECT_STREQ(Slot(2)->name, "CD3DFile_Mesh");
    EXPECT_EQ(Slot(0)->clone, nullptr);
    EXPECT_NE(debug.text().find("Unable to load xdata\\missing.x\n"), std::string::npos) << debug.text();
}

TEST_F(StoreTest, CountingPassAddsTwoPerNameAndLoadsNothing) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += "xdata\\hq.x\r\n";
    }
    text += std::string(300, 'c') + "\r\n";  // too long: not counted
    text += "xdata\\hq.x";                    // no carriage return: not counted
    Write("level/list.txt", text);
    // Starting from 4 shows that the pass adds to the total: 4 + 10 * 2 = 24.
    g_loadTotal = 4;
    g_loadListsLeft = 2;
    ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 1, 0), 0);
    EXPECT_EQ(g_loadTotal, 24);
    EXPECT_EQ(g_loadListsLeft, 1);
    EXPECT_EQ(g_app.resourceCount, 0);
    EXPECT_EQ(g_loadCount, 0);
    EXPECT_STREQ(Slot(0)->name, "CD3DFile_Mesh");
    // The counting pass never puts the store on the device.
    g_loadListsLeft = 1;
    ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 1, 0), 0);
    EXPECT_EQ(g_loadFinished, 0);
}

TEST_F(StoreTest, UnreadableListLoadsNothing) {
    Write("level/empty.txt", "");
    // An empty file is reported just like an absent one. In both cases the number of lists left is
    // not lowered, so the pass does not end by itself.
    const char* const lists[] = {"level\\absent.txt", "level\\empty.txt"};
    for (const char* list : lists) {
        g_loadListsLeft = 1;
        EXPECT_EQ(g_app.LoadResourceList(list, 0, 0), APPERR_MEDIA_NOT_FOUND) << list;
        EXPECT_EQ(g_loadListsLeft, 1) << list;
        EXPECT_EQ(g_loadFinished, 0) << list;
    }
}

TEST_F(StoreTest, DrawnFramesPaceTheLoad) {
    g_framesRun = 0;
    g_frameHandler = CountFrame;
    // Two resources give two frames while loading and two during the device step. With the last
    // argument 0, the handler is not called even though it is still set.
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\n", 1), 0);
    // A frame after each load and after each resource put on the device.
    EXPECT_EQ(g_framesRun, 4);
    g_framesRun = 0;
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\n", 0), 0);
    EXPECT_EQ(g_framesRun, 0);
}

TEST_F(StoreTest, ShippedHolderQuadReadsInBothReaders) {
    CMeshObject quad("CD3DFile_Mesh");
    D3DMATERIAL8 material{};
    int32_t found = 0;
    // The same file goes through the text parser and then the D3DX loader, and both must agree: 6
    // indices are the 2 faces counted further down.
    ASSERT_EQ(quad.ParseXText(TEXTURE_HOLDER_MESH, &material, &found), 1) << debug.text();
    EXPECT_EQ(quad.vertexCount, 4);
    EXPECT_EQ(quad.indexCount, 6);
    EXPECT_EQ(quad.boundsMin[0], -0.5f);
    EXPECT_EQ(quad.boundsMax[1], 0.5f);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(material.Diffuse.r, 1.0f);
    EXPECT_EQ(material.Diffuse.a, 1.0f);

    ID3DXMesh* mesh = nullptr;
    ID3DXBuffer* materials = nullptr;
    DWORD count = 0;
    ASSERT_EQ(D3DXLoadMeshFromX(TEXTURE_HOLDER_MESH, D3DXMESH_SYSTEMMEM, device, nullptr, &materials, &count,
                                &mesh),
              D3D_OK)
        << debug.text();
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(mesh->GetNumVertices(), 4u);
    EXPECT_EQ(mesh->GetNumFaces(), 2u);
    EXPECT_EQ(mesh->GetFVF(), static_cast<DWORD>(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1));
    // Both objects belong to the caller and are released before TearDown takes the device down.
    materials->Release();
    mesh->Release();
    EXPECT_EQ(debug.text(), "");
}

TEST_F(StoreTest, FullStoreLoadsNoMore) {
    Write("level/list.txt", "xdata\\hq.x\r\n");
    // Only the count is raised; the slots keep their unused names. The lookup at the end can thus
    // show that no slot was written.
    g_app.resourceCount = RESOURCE_COUNT;
    // With a further list to come, the device step does not run over slots that were never loaded.
    g_loadListsLeft = 2;
    ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 0, 0), 0);
    EXPECT_EQ(g_app.resourceCount, RESOURCE_COUNT);
    EXPECT_EQ(g_loadCount, 0);
    EXPECT_EQ(FIND_RESOURCE("xdata\\hq.x"), RESOURCE_NONE);
    EXPECT_NE(debug.text().find("Resource store full, not loaded: xdata\\hq.x"), std::string::npos) << debug.text();
}
