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

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/pc_system.h"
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
    AVPixelFormat pixels;
    const char* what;
};

const KindInfo KINDS[] = {
    {FilmKind::MP4, ".mp4", "mp4", "libx264", AV_PIX_FMT_YUV420P, "H.264"},
    {FilmKind::WEBM, ".webm", "webm", "libvpx-vp9", AV_PIX_FMT_YUV420P, "VP9"},
    {FilmKind::MKV, ".mkv", "matroska", "ffv1", AV_PIX_FMT_BGR0, "FFV1"},
    {FilmKind::GIF, ".gif", "gif", "gif", AV_PIX_FMT_PAL8, "GIF"},
};

const KindInfo& info_of(FilmKind kind) {
    for (const KindInfo& k : KINDS)
        if (k.kind == kind) return k;
    return KINDS[0];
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

bool valid_film_name(const std::string& name) {
    FilmKind kind;
    return film_kind_of(name, kind);
}

FilmPlacement film_placement(int width, int height) {
    if (width <= 0 || height <= 0) return FilmPlacement{1, 0, 0};
    int factor = std::max(1, std::min(FILM_WIDTH / width, FILM_HEIGHT / height));
    int w = std::min(width * factor, FILM_WIDTH), h = std::min(height * factor, FILM_HEIGHT);
    // Even offsets keep each enlarged pixel whole in the halved colour planes.
    return FilmPlacement{factor, ((FILM_WIDTH - w) / 2) & ~1, ((FILM_HEIGHT - h) / 2) & ~1};
}

struct FilmEncoder::Impl {
    std::string path;
    FilmKind kind = FilmKind::MP4;
    bool repeatable = true;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* canvas = nullptr;                   // indexed, the film's size
    AVFrame* converted = nullptr;                // the codec's pixels, when not indexed
    SwsContext* scaler = nullptr;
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

    // The picture into the indexed frame, and its palette as the frame's.
    void lay_out(const FilmPicture& p) {
        const uint8_t(*dac)[3] = p.palette;
        int entries = p.entries, w = p.width, h = p.height;
        const uint8_t* pixels = p.pixels.data();
        if (p.text) {
            draw_text_cells(p.chars, p.attrs, text_pixels);
            dac = EGA_PALETTE;
            entries = 16;
            w = TEXT_PICTURE_W;
            h = TEXT_PICTURE_H;
            pixels = text_pixels.data();
        }
        if (!p.text && p.pixels.size() < static_cast<size_t>(std::max(w, 0)) * std::max(h, 0)) w = h = 0;
        entries = std::clamp(entries, 1, 256);
        auto* colours = reinterpret_cast<uint32_t*>(canvas->data[1]);
        int black = -1;
        for (int i = 0; i < 256; ++i) {
            uint32_t r = 0, g = 0, b = 0;
            if (i < entries) {
                r = (dac[i][0] & 63) * 255 / 63;
                g = (dac[i][1] & 63) * 255 / 63;
                b = (dac[i][2] & 63) * 255 / 63;
                if (black < 0 && r == 0 && g == 0 && b == 0) black = i;
            }
            colours[i] = 0xFF000000u | r << 16 | g << 8 | b;
        }
        // The border: a black of the palette, else a free entry made black.
        if (black < 0) black = entries < 256 ? entries : 0;
        FilmPlacement at = film_placement(w, h);
        const int k = at.factor;
        for (int y = 0; y < FILM_HEIGHT; ++y) {
            uint8_t* line = canvas->data[0] + static_cast<size_t>(y) * canvas->linesize[0];
            int sy = (y - at.y) / k;
            if (w <= 0 || y < at.y || sy >= h) {
                std::memset(line, black, FILM_WIDTH);
                continue;
            }
            const uint8_t* src = pixels + static_cast<size_t>(sy) * w;
            std::memset(line, black, at.x);
            uint8_t* out = line + at.x;
            int x = 0;
            for (; x < w && at.x + (x + 1) * k <= FILM_WIDTH; ++x)
                for (int j = 0; j < k; ++j) *out++ = src[x];
            std::memset(out, black, static_cast<size_t>(line + FILM_WIDTH - out));
        }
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
    c->pix_fmt = info.pixels;
    c->gop_size = 2 * fps;                       // a key frame (and an .mp4 fragment) every 2 seconds
    if (options.repeatable) c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (info.pixels == AV_PIX_FMT_YUV420P) {
        c->color_range = AVCOL_RANGE_MPEG;
        c->colorspace = AVCOL_SPC_BT709;
        c->color_primaries = AVCOL_PRI_BT709;
        c->color_trc = AVCOL_TRC_BT709;
    }
    // A fixed number of threads: the same frames give the same film anywhere.
    c->thread_count = 4;
    switch (kind) {
        case FilmKind::MP4:
            av_opt_set(c->priv_data, "preset", options.live ? "superfast" : "veryfast", 0);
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
    if (info.pixels != AV_PIX_FMT_PAL8) {
        m.converted = av_frame_alloc();
        m.scaler = sws_getContext(FILM_WIDTH, FILM_HEIGHT, AV_PIX_FMT_PAL8, FILM_WIDTH, FILM_HEIGHT, info.pixels,
                                  SWS_POINT, nullptr, nullptr, nullptr);
        if (!m.converted || !m.scaler) return fail("no memory for the film " + path);
        m.converted->format = info.pixels;
        m.converted->width = FILM_WIDTH;
        m.converted->height = FILM_HEIGHT;
        if (av_frame_get_buffer(m.converted, 0) < 0) return fail("no memory for the film " + path);
        if (info.pixels == AV_PIX_FMT_YUV420P) {
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(m.scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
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
    if (av_frame_make_writable(m.canvas) < 0) {
        why = "no memory for the film " + m.path;
        m.failed = true;
        return false;
    }
    m.lay_out(picture);
    AVFrame* frame = m.canvas;
    if (m.scaler) {
        if (av_frame_make_writable(m.converted) < 0) {
            why = "no memory for the film " + m.path;
            m.failed = true;
            return false;
        }
        sws_scale(m.scaler, m.canvas->data, m.canvas->linesize, 0, FILM_HEIGHT, m.converted->data,
                  m.converted->linesize);
        frame = m.converted;
    }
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

}  // namespace pc
