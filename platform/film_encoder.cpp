// Films through FFmpeg's libraries (libavformat, libavcodec, libswscale).
// The screen's picture is laid into an indexed frame of the film's size;
// an animated picture takes it as it is, the other kinds through swscale
// (exact for FFV1's RGB, BT.709 limited range for H.264 and VP9).
//
// An .mp4 is written fragmented, so that the part written before a full
// disk or a killed program still plays; a film that ends well is then
// copied once more with its index at the front, as players and web pages
// like it best.
#include "platform/film_encoder.h"

#ifdef TELURA_FILMS
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/screen.h"
#include "platform/screen_dump.h"

namespace pc {

const char* const FILM_ENDINGS = ".mp4, .webm, .mkv or .gif";

namespace {

struct KindInfo {
    FilmKind kind;
    const char* ending;
    const char* muxer;
    const char* encoder;
    const char* what;
};

const KindInfo KINDS[] = {
    {FilmKind::MP4, ".mp4", "mp4", "libx264", "H.264"},
    {FilmKind::WEBM, ".webm", "webm", "libvpx-vp9", "VP9"},
    {FilmKind::MKV, ".mkv", "matroska", "ffv1", "FFV1"},
    {FilmKind::GIF, ".gif", "gif", "gif", "GIF"},
};

#ifdef TELURA_FILMS

const KindInfo& info_of(FilmKind kind) {
    for (const KindInfo& k : KINDS)
        if (k.kind == kind) return k;
    return KINDS[0];
}

// The pixels each codec takes.
AVPixelFormat codec_pixels(FilmKind kind) {
    switch (kind) {
        case FilmKind::MKV: return AV_PIX_FMT_BGR0;
        case FilmKind::GIF: return AV_PIX_FMT_PAL8;
        default: return AV_PIX_FMT_YUV420P;
    }
}

std::string av_error_text(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Codec and muxer messages stay off the error output: a failure is told by
// the recording, once.
void quiet_libraries() {
    static bool done = false;
    if (!done) av_log_set_level(AV_LOG_QUIET);
    done = true;
}

// A copy of a fragmented .mp4 with its index at the front; false when any
// step fails (the fragmented film is then kept as it is).
bool copy_with_index_first(const std::string& from, const std::string& to, bool repeatable) {
    AVFormatContext* in = nullptr;
    AVFormatContext* out = nullptr;
    AVPacket* packet = av_packet_alloc();
    bool ok = packet && avformat_open_input(&in, from.c_str(), nullptr, nullptr) == 0 &&
              avformat_find_stream_info(in, nullptr) >= 0 &&
              avformat_alloc_output_context2(&out, nullptr, "mp4", to.c_str()) >= 0;
    for (unsigned i = 0; ok && i < in->nb_streams; ++i) {
        AVStream* s = avformat_new_stream(out, nullptr);
        ok = s && avcodec_parameters_copy(s->codecpar, in->streams[i]->codecpar) >= 0;
        if (!ok) break;
        s->codecpar->codec_tag = 0;
        s->time_base = in->streams[i]->time_base;
        s->avg_frame_rate = in->streams[i]->avg_frame_rate;
    }
    if (ok && repeatable) out->flags |= AVFMT_FLAG_BITEXACT;
    ok = ok && avio_open(&out->pb, to.c_str(), AVIO_FLAG_WRITE) >= 0;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "faststart", 0);
    bool header = ok && avformat_write_header(out, &options) >= 0;
    av_dict_free(&options);
    ok = header;
    while (ok && av_read_frame(in, packet) >= 0) {
        AVStream* a = in->streams[packet->stream_index];
        AVStream* b = out->streams[packet->stream_index];
        av_packet_rescale_ts(packet, a->time_base, b->time_base);
        packet->pos = -1;
        ok = av_interleaved_write_frame(out, packet) >= 0;
        av_packet_unref(packet);
    }
    if (header) ok = av_write_trailer(out) >= 0 && ok;
    if (out && out->pb) {
        ok = out->pb->error == 0 && ok;
        ok = avio_closep(&out->pb) >= 0 && ok;
    }
    avformat_free_context(out);
    avformat_close_input(&in);
    av_packet_free(&packet);
    return ok;
}

#endif

}  // namespace

bool film_kind_of(const std::string& path, FilmKind& kind) {
    std::string lower;
    for (char c : path) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const KindInfo& k : KINDS) {
        size_t n = std::strlen(k.ending);
        size_t slash = lower.rfind('/');
        size_t base = slash == std::string::npos ? 0 : slash + 1;
        if (lower.size() - base > n && lower.compare(lower.size() - n, n, k.ending) == 0) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

FilmPlacement film_placement(int width, int height) {
    if (width <= 0 || height <= 0) return FilmPlacement{1, 0, 0};
    int factor = std::max(1, std::min(FILM_WIDTH / width, FILM_HEIGHT / height));
    int w = std::min(width * factor, FILM_WIDTH), h = std::min(height * factor, FILM_HEIGHT);
    // Even offsets keep each enlarged pixel whole in the halved colour planes.
    return FilmPlacement{factor, ((FILM_WIDTH - w) / 2) & ~1, ((FILM_HEIGHT - h) / 2) & ~1};
}

#ifdef TELURA_FILMS

struct FilmEncoder::Impl {
    std::string path;
    FilmKind kind = FilmKind::MP4;
    bool repeatable = true;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* canvas = nullptr;                   // indexed, the film's size
    AVFrame* converted = nullptr;                // the codec's pixels, when not indexed
    SwsContext* scaler = nullptr;                // indexed to the codec's pixels
    SwsContext* palette_scaler = nullptr;        // the palette to Y, U and V
    uint32_t lut_colours[256] = {};
    uint8_t lut[3][256] = {};                    // Y, U, V of each entry of lut_colours
    AVPacket* packet = nullptr;
    int64_t last_time = -1;
    bool header_written = false;
    bool failed = false;
    bool finished = false;
    std::vector<uint8_t> text_pixels;

    ~Impl() {
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&codec);
        av_frame_free(&canvas);
        av_frame_free(&converted);
        sws_freeContext(scaler);
        sws_freeContext(palette_scaler);
        av_packet_free(&packet);
    }

    bool write_packets(std::string& why) {
        for (;;) {
            int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) {
                why = "the " + std::string(info_of(kind).what) + " encoder failed: " + av_error_text(r);
                return false;
            }
            if (packet->duration <= 0) packet->duration = 1;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            r = av_interleaved_write_frame(format, packet);
            if (r >= 0 && format->pb && format->pb->error < 0) r = format->pb->error;
            if (r < 0) {
                why = "cannot write the film " + path + ": " + av_error_text(r);
                return false;
            }
        }
    }

    // The picture to show: its indices at its own size, and the film's
    // palette (8-bit, with the index the black border takes).
    struct Shown {
        const uint8_t* pixels = nullptr;
        int width = 0, height = 0;
        uint32_t colours[256] = {};              // 0xAARRGGBB
        int black = 0;
        FilmPlacement at{1, 0, 0};
    };

    Shown shown_of(const FilmPicture& p) {
        Shown s;
        const uint8_t(*dac)[3] = p.palette;
        int entries = p.entries;
        s.pixels = p.pixels.data();
        s.width = p.width;
        s.height = p.height;
        if (p.text) {
            draw_text_cells(p.chars, p.attrs, text_pixels);
            dac = EGA_PALETTE;
            entries = 16;
            s.width = TEXT_PICTURE_W;
            s.height = TEXT_PICTURE_H;
            s.pixels = text_pixels.data();
        } else if (p.pixels.size() < static_cast<size_t>(std::max(p.width, 0)) * std::max(p.height, 0)) {
            s.width = s.height = 0;
        }
        entries = std::clamp(entries, 1, 256);
        int black = -1;
        for (int i = 0; i < 256; ++i) {
            uint32_t r = 0, g = 0, b = 0;
            if (i < entries) {
                r = (dac[i][0] & 63) * 255 / 63;
                g = (dac[i][1] & 63) * 255 / 63;
                b = (dac[i][2] & 63) * 255 / 63;
                if (black < 0 && r == 0 && g == 0 && b == 0) black = i;
            }
            s.colours[i] = 0xFF000000u | r << 16 | g << 8 | b;
        }
        // The border: a black of the palette, else a free entry made black.
        s.black = black >= 0 ? black : entries < 256 ? entries : 0;
        s.at = film_placement(s.width, s.height);
        return s;
    }

    // One plane of the frame (`width` x `height`, each value `value[index]`):
    // the picture enlarged `factor` times from (`x0`, `y0`), the rest border.
    // Each picture row is made once and copied to the rows that repeat it.
    template <typename Value>
    static void enlarge(const Shown& s, const Value* value, int factor, int x0, int y0, uint8_t* plane,
                        int linesize, int width, int height) {
        const Value border = value[s.black];
        auto line = [&](int y) { return reinterpret_cast<Value*>(plane + static_cast<size_t>(y) * linesize); };
        const int top = s.width > 0 ? std::min(y0, height) : height;
        const int rows = s.width > 0 ? std::min(s.height, (height - top) / factor) : 0;
        for (int y = 0; y < top; ++y) std::fill_n(line(y), width, border);
        const int columns = std::min(s.width, (width - x0) / factor);
        for (int sy = 0; sy < rows; ++sy) {
            const uint8_t* src = s.pixels + static_cast<size_t>(sy) * s.width;
            Value* first = line(top + sy * factor);
            Value* out = std::fill_n(first, x0, border);
            switch (factor) {
                case 1:
                    for (int x = 0; x < columns; ++x) *out++ = value[src[x]];
                    break;
                case 2:
                    for (int x = 0; x < columns; ++x, out += 2) out[0] = out[1] = value[src[x]];
                    break;
                default:
                    for (int x = 0; x < columns; ++x, out += factor) {
                        const Value v = value[src[x]];
                        for (int j = 0; j < factor; ++j) out[j] = v;
                    }
            }
            std::fill(out, first + width, border);
            for (int r = 1; r < factor; ++r) std::memcpy(line(top + sy * factor + r), first, sizeof(Value) * width);
        }
        for (int y = top + rows * factor; y < height; ++y) std::fill_n(line(y), width, border);
    }

    // The picture as the frame the codec takes.
    AVFrame* frame_of(const FilmPicture& picture) {
        const Shown s = shown_of(picture);
        const int k = s.at.factor;
        if (codec_pixels(kind) == AV_PIX_FMT_BGR0) {          // exact colours, one word a pixel
            uint32_t value[256];
            for (int i = 0; i < 256; ++i) value[i] = s.colours[i] & 0xFFFFFFu;
            enlarge(s, value, k, s.at.x, s.at.y, converted->data[0], converted->linesize[0], FILM_WIDTH,
                    FILM_HEIGHT);
            return converted;
        }
        if (scaler && k % 2 == 0) {
            // An even factor: every enlarged pixel is whole in the halved
            // colour planes, so each plane takes the palette's own values
            // (converted by swscale once a palette).
            if (std::memcmp(s.colours, lut_colours, sizeof lut_colours) != 0) convert_palette(s.colours);
            enlarge(s, lut[0], k, s.at.x, s.at.y, converted->data[0], converted->linesize[0], FILM_WIDTH,
                    FILM_HEIGHT);
            for (int c = 1; c < 3; ++c)
                enlarge(s, lut[c], k / 2, s.at.x / 2, s.at.y / 2, converted->data[c], converted->linesize[c],
                        FILM_WIDTH / 2, FILM_HEIGHT / 2);
            return converted;
        }
        std::memcpy(canvas->data[1], s.colours, sizeof s.colours);
        uint8_t index[256];
        for (int i = 0; i < 256; ++i) index[i] = static_cast<uint8_t>(i);
        enlarge(s, index, k, s.at.x, s.at.y, canvas->data[0], canvas->linesize[0], FILM_WIDTH, FILM_HEIGHT);
        if (!scaler) return canvas;
        sws_scale(scaler, canvas->data, canvas->linesize, 0, FILM_HEIGHT, converted->data, converted->linesize);
        return converted;
    }

    // The Y, U and V values of every palette entry, by swscale.
    void convert_palette(const uint32_t (&colours)[256]) {
        std::memcpy(lut_colours, colours, sizeof lut_colours);
        alignas(64) uint8_t indices[2][256];
        alignas(64) uint8_t planes[3][2][256];
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 256; ++i) indices[r][i] = static_cast<uint8_t>(i);
        const uint8_t* src[4] = {indices[0], reinterpret_cast<const uint8_t*>(lut_colours), nullptr, nullptr};
        const int src_stride[4] = {256, 0, 0, 0};
        uint8_t* dst[4] = {planes[0][0], planes[1][0], planes[2][0], nullptr};
        const int dst_stride[4] = {256, 256, 256, 0};
        sws_scale(palette_scaler, src, src_stride, 0, 2, dst, dst_stride);
        for (int c = 0; c < 3; ++c) std::memcpy(lut[c], planes[c][0], 256);
    }
};

FilmEncoder::FilmEncoder() = default;

FilmEncoder::~FilmEncoder() {
    std::string why;
    if (impl_ && !impl_->finished) finish(why);
}

bool FilmEncoder::open(const std::string& path, FilmKind kind, const FilmOptions& options, std::string& why) {
    quiet_libraries();
    impl_.reset(new Impl);
    Impl& m = *impl_;
    m.path = path;
    m.kind = kind;
    m.repeatable = options.repeatable;
    const KindInfo& info = info_of(kind);
    const std::string encoder_name = options.encoder.empty() ? info.encoder : options.encoder;
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoder_name.c_str());
    const int fps = std::clamp(options.fps, 1, 1000);
    auto fail = [&](const std::string& text) {
        why = text;
        impl_.reset();
        return false;
    };
    if (!encoder)
        return fail("this system's FFmpeg libraries have no " + std::string(info.what) + " encoder (" +
                    encoder_name + ") for the film " + path);
    if (avformat_alloc_output_context2(&m.format, nullptr, info.muxer, path.c_str()) < 0 || !m.format)
        return fail("this system's FFmpeg libraries cannot write " + std::string(info.ending) + " files");
    m.codec = avcodec_alloc_context3(encoder);
    m.packet = av_packet_alloc();
    m.canvas = av_frame_alloc();
    if (!m.codec || !m.packet || !m.canvas) return fail("no memory for the film " + path);
    AVCodecContext* c = m.codec;
    c->width = FILM_WIDTH;
    c->height = FILM_HEIGHT;
    c->time_base = AVRational{1, fps};
    c->framerate = AVRational{fps, 1};
    c->sample_aspect_ratio = AVRational{1, 1};
    c->pix_fmt = codec_pixels(kind);
    c->gop_size = 2 * fps;                       // a key frame (and an .mp4 fragment) every 2 seconds
    if (options.repeatable) c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codec_pixels(kind) == AV_PIX_FMT_YUV420P) {
        c->color_range = AVCOL_RANGE_MPEG;
        c->colorspace = AVCOL_SPC_BT709;
        c->color_primaries = AVCOL_PRI_BT709;
        c->color_trc = AVCOL_TRC_BT709;
    }
    // A fixed number of threads: the same frames give the same film anywhere.
    c->thread_count = 4;
    switch (kind) {
        case FilmKind::MP4:
            // Fast enough that a headless run pays a few milliseconds a
            // frame and a window keeps its pace (tools/bench_recording.sh).
            av_opt_set(c->priv_data, "preset", "ultrafast", 0);
            av_opt_set(c->priv_data, "crf", "20", 0);
            // A window's frames come at uneven times, each shown until the
            // next: frames in their own order keep every time where it was
            // (the last picture, held until the key, included).
            if (options.live) c->max_b_frames = 0;
            break;
        case FilmKind::WEBM:
            c->bit_rate = 0;
            av_opt_set(c->priv_data, "deadline", "realtime", 0);
            av_opt_set_int(c->priv_data, "cpu-used", 8, 0);
            av_opt_set_int(c->priv_data, "row-mt", 1, 0);
            av_opt_set_int(c->priv_data, "crf", 30, 0);
            av_opt_set_int(c->priv_data, "lag-in-frames", 0, 0);
            break;
        case FilmKind::MKV:
            c->level = 3;
            c->slices = 4;
            c->gop_size = fps;
            break;
        case FilmKind::GIF: break;
    }
    int r = avcodec_open2(c, encoder, nullptr);
    if (r < 0)
        return fail("the " + std::string(info.what) + " encoder cannot start for the film " + path + ": " +
                    av_error_text(r));
    m.stream = avformat_new_stream(m.format, nullptr);
    if (!m.stream || avcodec_parameters_from_context(m.stream->codecpar, c) < 0)
        return fail("no memory for the film " + path);
    m.stream->time_base = c->time_base;
    m.stream->avg_frame_rate = c->framerate;
    m.canvas->format = AV_PIX_FMT_PAL8;
    m.canvas->width = FILM_WIDTH;
    m.canvas->height = FILM_HEIGHT;
    if (av_frame_get_buffer(m.canvas, 0) < 0) return fail("no memory for the film " + path);
    if (codec_pixels(kind) != AV_PIX_FMT_PAL8) {
        m.converted = av_frame_alloc();
        if (!m.converted) return fail("no memory for the film " + path);
        m.converted->format = codec_pixels(kind);
        m.converted->width = FILM_WIDTH;
        m.converted->height = FILM_HEIGHT;
        if (av_frame_get_buffer(m.converted, 0) < 0) return fail("no memory for the film " + path);
    }
    if (codec_pixels(kind) == AV_PIX_FMT_YUV420P) {
        m.scaler = sws_getContext(FILM_WIDTH, FILM_HEIGHT, AV_PIX_FMT_PAL8, FILM_WIDTH, FILM_HEIGHT, codec_pixels(kind),
                                  SWS_POINT, nullptr, nullptr, nullptr);
        m.palette_scaler = sws_getContext(256, 2, AV_PIX_FMT_PAL8, 256, 2, AV_PIX_FMT_YUV444P, SWS_POINT, nullptr,
                                          nullptr, nullptr);
        if (!m.scaler || !m.palette_scaler) return fail("no memory for the film " + path);
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        for (SwsContext* to_yuv : {m.scaler, m.palette_scaler})
            sws_setColorspaceDetails(to_yuv, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        m.lut_colours[0] = 1;                    // not a palette: the first one is converted
    }
    if (options.repeatable) m.format->flags |= AVFMT_FLAG_BITEXACT;
    r = avio_open(&m.format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) return fail("cannot write the film " + path + ": " + av_error_text(r));
    AVDictionary* muxing = nullptr;
    if (kind == FilmKind::MP4) av_dict_set(&muxing, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    if (kind == FilmKind::GIF) av_dict_set(&muxing, "loop", "0", 0);
    r = avformat_write_header(m.format, &muxing);
    av_dict_free(&muxing);
    if (r >= 0 && m.format->pb->error < 0) r = m.format->pb->error;
    if (r < 0) {
        avio_closep(&m.format->pb);
        std::remove(path.c_str());
        return fail("cannot write the film " + path + ": " + av_error_text(r));
    }
    m.header_written = true;
    return true;
}

bool FilmEncoder::add(const FilmPicture& picture, int64_t time, std::string& why) {
    if (!impl_ || impl_->failed || impl_->finished) {
        why = "the film is not open";
        return false;
    }
    Impl& m = *impl_;
    if (av_frame_make_writable(m.canvas) < 0 || (m.converted && av_frame_make_writable(m.converted) < 0)) {
        why = "no memory for the film " + m.path;
        m.failed = true;
        return false;
    }
    AVFrame* frame = m.frame_of(picture);
    m.last_time = std::max(time, m.last_time + 1);
    frame->pts = m.last_time;
    int r = avcodec_send_frame(m.codec, frame);
    if (r < 0) {
        why = "the " + std::string(info_of(m.kind).what) + " encoder failed: " + av_error_text(r);
        m.failed = true;
        return false;
    }
    if (!m.write_packets(why)) {
        m.failed = true;
        return false;
    }
    return true;
}

bool FilmEncoder::finish(std::string& why) {
    if (!impl_ || impl_->finished) return true;
    Impl& m = *impl_;
    m.finished = true;
    bool ok = !m.failed;
    if (ok && avcodec_send_frame(m.codec, nullptr) >= 0) ok = m.write_packets(why);
    // The trailer even after a failure: what can still be written helps players.
    int r = av_write_trailer(m.format);
    if (ok && r >= 0 && m.format->pb->error < 0) r = m.format->pb->error;
    if (ok && r < 0) {
        why = "cannot write the end of the film " + m.path + ": " + av_error_text(r);
        ok = false;
    }
    r = avio_closep(&m.format->pb);
    if (ok && r < 0) {
        why = "cannot write the film " + m.path + ": " + av_error_text(r);
        ok = false;
    }
    if (ok && m.kind == FilmKind::MP4) {
        // Without room for the copy the fragmented film stays: it plays as well.
        std::string copy = m.path + ".part";
        bool copied = copy_with_index_first(m.path, copy, m.repeatable);
        if (!copied || std::rename(copy.c_str(), m.path.c_str()) != 0) std::remove(copy.c_str());
    }
    return ok && !m.failed;
}

#else  // a build without FFmpeg's libraries

struct FilmEncoder::Impl {};

FilmEncoder::FilmEncoder() = default;
FilmEncoder::~FilmEncoder() = default;

bool FilmEncoder::open(const std::string& path, FilmKind, const FilmOptions&, std::string& why) {
    why = "this TELURA was built without FFmpeg's libraries and records no films (" + path + ")";
    return false;
}

bool FilmEncoder::add(const FilmPicture&, int64_t, std::string& why) {
    why = "the film is not open";
    return false;
}

bool FilmEncoder::finish(std::string&) { return true; }

#endif

}  // namespace pc
