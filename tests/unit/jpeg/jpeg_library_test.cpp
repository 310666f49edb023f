// The JPEG library contract: parameters, then whole top-down B,G,R rows, and
// clean failures. Fixtures are encoded here with libjpeg.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/base/win_base.h"
#include "platform/jpeg/jpeg_library.h"
#include "support/test_folder.h"

namespace {

// Compresses rows held top-down without padding; pixels must have width * height * components
// bytes, as nothing here checks it. The result is lossy even at quality 95, so the tests compare
// decoded colours within limits and never for equality.
std::vector<uint8_t> Encode(int width, int height, int components, J_COLOR_SPACE space,
                            const std::vector<uint8_t>& pixels) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so a bad fixture does not
    // return from here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so that is set before; they also reset the quality,
    // so the call for 95 comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes rows through a non-const pointer but does not write to them when
        // compressing. jpeg_write_scanlines advances next_scanline, which both picks the row and
        // ends the loop.
        JSAMPROW row = const_cast<uint8_t*>(pixels.data()) +
                       static_cast<size_t>(cinfo.next_scanline) * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // buffer and size are final only once jpeg_finish_compress has flushed the output. The memory
    // comes from malloc inside libjpeg and is not released by jpeg_destroy_compress, hence the
    // copy here and the free below.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// 32 x 32, red over blue: the halves tell the row order and the byte order.
std::vector<uint8_t> RedOverBlue() {
    std::vector<uint8_t> rgb(32 * 32 * 3, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Channel 0 is red and channel 2 blue. The border at row 16 falls between two of the
            // 16-row blocks that libjpeg uses with its default colour subsampling, so neither half
            // is mixed into the other's blocks.
            rgb[(y * 32 + x) * 3 + (y < 16 ? 0 : 2)] = 255;
        }
    }
    return Encode(32, 32, 3, JCS_RGB, rgb);
}

class JpegLibrary : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory("interface"); }

    static void Write(const char* name, const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        // An empty vector may have a null data pointer, so nothing is written for it; the file
        // still exists with length 0, which the empty.jpg case needs.
        if (!bytes.empty()) {
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }

    // The loaders' sequence: init, parameters, whole image, free.
    int Load(const char* name, PlatJpegProperties* props, std::vector<uint8_t>* pixels) {
        // The first read fills in the size and channel count, from which the buffer and the output
        // fields are set for the second. If the first read fails, pixels stays as it was.
        // PlatJpegFree runs on either path, so props can be used for another Load, which
        // initialises it again.
        EXPECT_EQ(PlatJpegInit(props), PLAT_JPEG_OK);
        props->jpegFile = name;
        int result = PlatJpegRead(props, PLAT_JPEG_READ_PARAMS);
        if (result == PLAT_JPEG_OK) {
            // Three bytes a pixel whatever the file holds, to match outChannels; the cast makes
            // the product a size_t, so it cannot overflow an int.
            pixels->assign(static_cast<size_t>(props->jpegWidth) * props->jpegHeight * 3, 0);
            props->outBytes = pixels->data();
            props->outWidth = props->jpegWidth;
            props->outHeight = props->jpegHeight;
            props->outChannels = 3;
            props->outPadBytes = 0;
            if (props->jpegChannels == 1) {
                props->jpegColor = PLAT_JPEG_COLOR_GREY;
                props->outColor = PLAT_JPEG_COLOR_BGR;
            } else if (props->jpegChannels == 3) {
                props->jpegColor = PLAT_JPEG_COLOR_YCBCR;
                props->outColor = PLAT_JPEG_COLOR_BGR;
            } else {
                props->jpegColor = PLAT_JPEG_COLOR_OTHER;
                props->outColor = PLAT_JPEG_COLOR_OTHER;
            }
            result = PlatJpegRead(props, PLAT_JPEG_READ_WHOLE_IMAGE);
        }
        EXPECT_EQ(PlatJpegFree(props), PLAT_JPEG_OK);
        return result;
    }

    TempFolder folder_{"rostavell_jpeg"};
    DebugCapture debug_;
};

TEST_F(JpegLibrary, ColourImageArrivesAsTopDownBlueGreenRed) {
    // Written with a forward slash and loaded with a backslash, so the library has to find the
    // file by a name in the game's spelling.
    Write("interface/loading.jpg", RedOverBlue());
    PlatJpegProperties props;
    std::vector<uint8_t> pixels;
    ASSERT_EQ(Load("interface\\loading.jpg", &props, &pixels), PLAT_JPEG_OK);
    EXPECT_EQ(props.jpegWidth, 32);
    EXPECT_EQ(props.jpegHeight, 32);
    EXPECT_EQ(props.jpegChannels, 3);
    ASSERT_EQ(pixels.size(), 32u * 32u * 3u);
    // Samples are taken well away from the border at row 16 and from the sides. Blue is byte 0 and
    // red byte 2, so swapped channels or flipped rows would fail the limits below, which leave 40
    // steps for compression loss.
    const uint8_t* top = &pixels[(4 * 32 + 16) * 3];      // row 4: red
    const uint8_t* bottom = &pixels[(27 * 32 + 16) * 3];  // row 27: blue
    EXPECT_LT(top[0], 40);
    EXPECT_GT(top[2], 215);
    EXPECT_GT(bottom[0], 215);
    EXPECT_LT(bottom[2], 40);
    EXPECT_LT(top[1], 40);
    EXPECT_LT(bottom[1], 40);
}

TEST_F(JpegLibrary, GreyImageIsExpandedToThreeChannels) {
    std::vector<uint8_t> grey(24 * 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Three bands, each as wide as one 8 x 8 JPEG block. Every block is flat, so the grey
            // levels survive compression almost exactly and a tolerance of 3 is enough.
            grey[y * 24 + x] = x < 8 ? 40 : (x < 16 ? 128 : 220);
        }
    }
    Write("grey.jpg", Encode(24, 8, 1, JCS_GRAYSCALE, grey));
    PlatJpegProperties props;
    std::vector<uint8_t> pixels;
    ASSERT_EQ(Load("grey.jpg", &props, &pixels), PLAT_JPEG_OK);
    EXPECT_EQ(props.jpegChannels, 1);
    const int expected[3] = {40, 128, 220};
    for (int block = 0; block < 3; ++block) {
        // Row 3 and the middle of each band: columns 4, 12 and 20, so the first sample starts at
        // byte (72 + 4) * 3 = 228.
        const uint8_t* p = &pixels[(3 * 24 + block * 8 + 4) * 3];
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        EXPECT_NEAR(p[0], expected[block], 3) << "block " << block;
    }
}

// libjpeg only warns about a JFIF revision it does not know; the picture is
// whole and loads. A warning about the data itself still refuses it.
TEST_F(JpegLibrary, UnknownJfifRevisionLoads) {
    std::vector<uint8_t> bytes = RedOverBlue();
    // Start of image, then the JFIF segment: marker, length, "JFIF\0", major, minor.
    ASSERT_GT(bytes.size(), 12u);
    // The explicit length of 5 keeps the closing zero in the comparison. The check makes sure that
    // byte 11 really is the major revision before it is changed.
    ASSERT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 11), std::string("JFIF\0", 5));
    bytes[11] = 2;
    Write("revision.jpg", bytes);
    PlatJpegProperties props;
    std::vector<uint8_t> pixels;
    ASSERT_EQ(Load("revision.jpg", &props, &pixels), PLAT_JPEG_OK) << debug_.text();
    EXPECT_EQ(debug_.text(), "");
    EXPECT_GT(pixels[(4 * 32 + 16) * 3 + 2], 215);  // the red top half

    // The same file with its scan cut short is refused.
    bytes.resize(bytes.size() * 2 / 3);
    Write("revision_cut.jpg", bytes);
    EXPECT_EQ(Load("revision_cut.jpg", &props, &pixels), PLAT_JPEG_ERR_DATA);
    EXPECT_NE(debug_.text().find("revision_cut.jpg"), std::string::npos) << debug_.text();
}

TEST_F(JpegLibrary, BadFilesFailWithADebugLine) {
    const std::vector<uint8_t> good = RedOverBlue();
    std::vector<uint8_t> cmykPixels(16 * 16 * 4, 100);
    // Each case has an exact result code, and the debug output must name the file. The 20 bytes of
    // header_only.jpg are the start marker and the 18-byte JFIF segment, so that file ends before
    // any image size is given.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int result;
    } cases[] = {
        {"truncated.jpg", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         PLAT_JPEG_ERR_DATA},
        {"header_only.jpg", std::vector<uint8_t>(good.begin(), good.begin() + 20),
         PLAT_JPEG_ERR_DATA},
        {"not_jpeg.jpg", std::vector<uint8_t>(200, 0x55), PLAT_JPEG_ERR_DATA},
        {"empty.jpg", {}, PLAT_JPEG_ERR_DATA},
        {"cmyk.jpg", Encode(16, 16, 4, JCS_CMYK, cmykPixels), PLAT_JPEG_ERR_DATA},
    };
    // A stray marker in the middle of the compressed scan of an intact file.
    std::vector<uint8_t> corrupt = good;
    size_t scan = 0;
    for (size_t i = 0; i + 3 < corrupt.size(); ++i) {
        if (corrupt[i] == 0xFF && corrupt[i + 1] == 0xDA) {
            // The two bytes after the start-of-scan marker are a big-endian length that counts
            // itself, so i + 2 plus that length is the first compressed byte.
            scan = i + 2 + (corrupt[i + 2] << 8 | corrupt[i + 3]);
            break;
        }
    }
    ASSERT_GT(scan, 0u);
    // Halfway through the compressed data, leaving out the two-byte end marker. Inside a scan,
    // 0xFF followed by neither zero nor a restart code is read as a marker.
    const size_t middle = (scan + corrupt.size() - 2) / 2;
    corrupt[middle] = 0xFF;
    corrupt[middle + 1] = 0xC8;
    Write("corrupt.jpg", corrupt);
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        // Without this, text from an earlier case would still be there when the output is
        // searched.
        debug_.clear();
        PlatJpegProperties props;
        std::vector<uint8_t> pixels;
        EXPECT_EQ(Load(c.name, &props, &pixels), c.result) << c.name;
        EXPECT_NE(debug_.text().find(c.name), std::string::npos) << c.name << ": " << debug_.text();
    }
    PlatJpegProperties props;
    std::vector<uint8_t> pixels;
    // Any failure code will do here, unlike in the table. The missing file below has its own code,
    // which tells it apart from bad data.
    EXPECT_NE(Load("corrupt.jpg", &props, &pixels), PLAT_JPEG_OK);
    EXPECT_EQ(Load("missing.jpg", &props, &pixels), PLAT_JPEG_ERR_FILE);
}

TEST_F(JpegLibrary, OutputMustDescribeTheWholeImage) {
    Write("a.jpg", RedOverBlue());
    PlatJpegProperties props;
    ASSERT_EQ(PlatJpegInit(&props), PLAT_JPEG_OK);
    props.jpegFile = "a.jpg";
    ASSERT_EQ(PlatJpegRead(&props, PLAT_JPEG_READ_PARAMS), PLAT_JPEG_OK);
    std::vector<uint8_t> pixels(32 * 32 * 3);
    props.outBytes = pixels.data();
    props.outChannels = 3;
    props.outColor = PLAT_JPEG_COLOR_BGR;
    props.jpegColor = PLAT_JPEG_COLOR_YCBCR;
    struct Case {
        int32_t width, height, padBytes;
    } refused[] = {{16, 32, 0}, {32, 64, 0}, {32, -32, 0}, {32, 32, 4}};
    for (const Case& c : refused) {
        props.outWidth = c.width;
        props.outHeight = c.height;
        props.outPadBytes = c.padBytes;
        EXPECT_NE(PlatJpegRead(&props, PLAT_JPEG_READ_WHOLE_IMAGE), PLAT_JPEG_OK)
            << c.width << "x" << c.height << " pad " << c.padBytes;
    }
    props.outWidth = 32;
    props.outHeight = 32;
    props.outPadBytes = 0;
    // The output fields are valid again at this point, so the read mode alone is the reason for
    // the refusal. The full read that follows also shows that the refused calls left the record
    // usable without reading the parameters again.
    EXPECT_EQ(PlatJpegRead(&props, 1), PLAT_JPEG_ERR_ARGUMENTS);
    EXPECT_EQ(PlatJpegRead(&props, PLAT_JPEG_READ_WHOLE_IMAGE), PLAT_JPEG_OK);
    EXPECT_EQ(PlatJpegFree(&props), PLAT_JPEG_OK);

    // A freed record reads nothing until it is initialised again.
    EXPECT_EQ(PlatJpegRead(&props, PLAT_JPEG_READ_PARAMS), PLAT_JPEG_ERR_ARGUMENTS);
    EXPECT_EQ(PlatJpegInit(nullptr), PLAT_JPEG_ERR_ARGUMENTS);
}

}  // namespace
