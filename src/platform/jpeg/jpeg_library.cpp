// The JPEG library over libjpeg-turbo. Every libjpeg error, and every warning
// about the data (libjpeg's way of saying it was corrupt or cut short and it
// filled in the rest), ends the decode through setjmp, so a damaged file fails
// instead of handing back a half-grey picture. Warnings that only inform (a
// JFIF revision it does not know) leave the picture whole and are passed over.
#include "platform/jpeg/jpeg_library.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/jpeg/jpeg_decode.h"

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    ErrorManager* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// A warning that says nothing about the image data.
bool IsInformational(int code) {
    return code == JWRN_JFIF_MAJOR;
}

void OnMessage(j_common_ptr cinfo, int level) {
    // Level -1 is a warning: mostly corrupt or missing data that libjpeg
    // papered over. Levels 0 and up are trace messages.
    if (level < 0 && !IsInformational(cinfo->err->msg_code)) {
        OnError(cinfo);
    }
}

void Report(const char* name, const char* what) {
    const std::string line = std::string("JPEG: ") + (name != nullptr ? name : "(memory)") + ": " +
                             what + "\n";
    OutputDebugString(line.c_str());
}

// The decode itself, kept free of C++ objects with destructors so that the
// longjmp out of libjpeg skips nothing that needed cleaning up.
bool DecodeInto(const uint8_t* data, size_t size, bool headerOnly, PlatJpegImageInfo* info,
                uint8_t* out, int32_t outWidth, int32_t outHeight, char* failure) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    err.message[0] = '\0';
    if (setjmp(err.jump) != 0) {
        std::snprintf(failure, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    info->width = static_cast<int32_t>(cinfo.image_width);
    info->height = static_cast<int32_t>(cinfo.image_height);
    info->channels = cinfo.num_components;
    if (headerOnly) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    if (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr &&
        cinfo.jpeg_color_space != JCS_RGB) {
        std::snprintf(failure, JMSG_LENGTH_MAX, "colour space %d is not grey or colour",
                      static_cast<int>(cinfo.jpeg_color_space));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (info->width != outWidth || info->height != outHeight) {
        std::snprintf(failure, JMSG_LENGTH_MAX, "the output is %dx%d, the image %dx%d", outWidth,
                      outHeight, info->width, info->height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    const size_t stride = static_cast<size_t>(outWidth) * 3;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out + static_cast<size_t>(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool PlatJpegReadInfo(const uint8_t* data, size_t size, const char* name, PlatJpegImageInfo* info) {
    char failure[JMSG_LENGTH_MAX];
    if (!DecodeInto(data, size, true, info, nullptr, 0, 0, failure)) {
        Report(name, failure);
        return false;
    }
    return true;
}

bool PlatJpegDecodeBgr(const uint8_t* data, size_t size, const char* name, uint8_t* out,
                       int32_t width, int32_t height) {
    char failure[JMSG_LENGTH_MAX];
    PlatJpegImageInfo info;
    // DecodeInto refuses, with its reason, any size but the image's own.
    if (out == nullptr || !DecodeInto(data, size, false, &info, out, width, height, failure)) {
        Report(name, out == nullptr ? "no output buffer" : failure);
        return false;
    }
    return true;
}

int PlatJpegInit(PlatJpegProperties* props) {
    if (props == nullptr) {
        return PLAT_JPEG_ERR_ARGUMENTS;
    }
    std::memset(props, 0, sizeof(*props));
    props->ready = 1;
    return PLAT_JPEG_OK;
}

int PlatJpegRead(PlatJpegProperties* props, int mode) {
    if (props == nullptr || props->ready != 1 || props->jpegFile == nullptr ||
        (mode != PLAT_JPEG_READ_PARAMS && mode != PLAT_JPEG_READ_WHOLE_IMAGE)) {
        return PLAT_JPEG_ERR_ARGUMENTS;
    }
    if (mode == PLAT_JPEG_READ_WHOLE_IMAGE) {
        if (props->jpegColor == PLAT_JPEG_COLOR_OTHER ||
            (props->jpegChannels != 1 && props->jpegChannels != 3)) {
            Report(props->jpegFile, "only grey and colour images are decoded (not CMYK)");
            return PLAT_JPEG_ERR_DATA;
        }
        const bool colourMatches =
            (props->jpegChannels == 1 && props->jpegColor == PLAT_JPEG_COLOR_GREY) ||
            (props->jpegChannels == 3 && props->jpegColor == PLAT_JPEG_COLOR_YCBCR);
        if (props->outBytes == nullptr || props->outChannels != 3 ||
            props->outColor != PLAT_JPEG_COLOR_BGR || props->outPadBytes != 0 || !colourMatches) {
            Report(props->jpegFile, "the output must be 3-channel blue, green, red rows without "
                                    "padding, and the colour code the file's");
            return PLAT_JPEG_ERR_ARGUMENTS;
        }
    }
    std::vector<uint8_t> file;
    if (!PlatReadWholeFile(props->jpegFile, &file)) {
        Report(props->jpegFile, "cannot read the file");
        return PLAT_JPEG_ERR_FILE;
    }
    // The file layer appends one zero byte that is not part of the file.
    const size_t size = file.size() - 1;
    if (mode == PLAT_JPEG_READ_PARAMS) {
        PlatJpegImageInfo info;
        if (!PlatJpegReadInfo(file.data(), size, props->jpegFile, &info)) {
            return PLAT_JPEG_ERR_DATA;
        }
        props->jpegWidth = info.width;
        props->jpegHeight = info.height;
        props->jpegChannels = info.channels;
        return PLAT_JPEG_OK;
    }
    if (!PlatJpegDecodeBgr(file.data(), size, props->jpegFile, props->outBytes, props->outWidth,
                           props->outHeight)) {
        return PLAT_JPEG_ERR_DATA;
    }
    return PLAT_JPEG_OK;
}

int PlatJpegFree(PlatJpegProperties* props) {
    if (props == nullptr || props->ready != 1) {
        return PLAT_JPEG_ERR_ARGUMENTS;
    }
    props->ready = 0;
    return PLAT_JPEG_OK;
}
