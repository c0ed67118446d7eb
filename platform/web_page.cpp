#include "platform/web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pc {

namespace {

// The page (index.html) wakes a waiting program through Module.telura_wake
// when input arrives; the wait ends at the latest after `ms`.
EM_ASYNC_JS(void, wait_on_page, (int ms), {
    await new Promise((resolve) => {
        const timer = setTimeout(done, ms);
        function done() {
            clearTimeout(timer);
            if (Module.telura_wake === done) Module.telura_wake = null;
            resolve();
        }
        Module.telura_wake = done;
    });
});

EM_ASYNC_JS(void, next_animation_frame, (), {
    await new Promise((resolve) => requestAnimationFrame(() => resolve()));
});

EM_ASYNC_JS(void, yield_to_page, (), {
    if (!Module.telura_channel) {
        Module.telura_channel = new MessageChannel();
        Module.telura_channel.port1.onmessage = () => Module.telura_resume();
    }
    await new Promise((resolve) => {
        Module.telura_resume = resolve;
        Module.telura_channel.port2.postMessage(0);
    });
});

EM_JS(void, set_tone, (int hz), {
    if (!Module.telura_audio) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (hz <= 0 || !Context) return;
        const context = new Context();
        const gain = context.createGain();
        gain.gain.value = 0.1;
        gain.connect(context.destination);
        Module.telura_audio = {context : context, gain : gain, wave : null};
        const resume = () => { if (context.state !== "running") context.resume(); };
        for (const type of ["keydown", "mousedown", "touchstart"]) window.addEventListener(type, resume, true);
    }
    const audio = Module.telura_audio;
    if (audio.wave) {
        audio.wave.stop();
        audio.wave.disconnect();
        audio.wave = null;
    }
    if (hz > 0) {
        const wave = audio.context.createOscillator();
        wave.type = "square";
        wave.frequency.value = hz;
        wave.connect(audio.gain);
        wave.start();
        audio.wave = wave;
    }
});

EM_JS(void, download_file, (const char* path), {
    const name = UTF8ToString(path);
    const bytes = FS.readFile(name);
    const type = name.toLowerCase().endsWith(".png") ? "image/png" : "application/pdf";
    const url = URL.createObjectURL(new Blob([bytes], {type : type}));
    const link = document.createElement("a");
    link.href = url;
    link.download = name.substring(name.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
});

EM_JS(int, in_browser_storage, (const char* path), {
    try {
        return FS.lookupPath(UTF8ToString(path)).node.mount.type === IDBFS ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

// "NAME: message" of the error, or null when the storage took everything.
// emscripten's IDBFS never calls back when the browser aborts its
// transaction (a full storage aborts it as it commits): the abort, which
// reaches the database, ends the wait as well.
EM_ASYNC_JS(char*, sync_storage, (), {
    const error = await new Promise((resolve) => {
        const databases = Object.values(IDBFS.dbs);
        const aborted = (event) => done(event.target.error || new DOMException("the copy was aborted", "AbortError"));
        function done(e) {
            for (const database of databases) database.removeEventListener("abort", aborted);
            resolve(e);
        }
        for (const database of databases) database.addEventListener("abort", aborted);
        FS.syncfs(false, done);
    });
    if (!error) return 0;
    const text = error.name && error.message ? error.name + ": " + error.message : String(error.message || error);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, pointer_released, (), {
    const released = !!Module.telura_pointer_released;
    Module.telura_pointer_released = false;
    return released;
});

EM_JS(int, letter_country, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    const region = (language.split("-")[1] || "").toUpperCase();
    return ["US", "CA", "MX", "PH", "CL", "CO", "VE", "GT", "CR", "PR"].includes(region) ? 1 : 0;
});

}  // namespace

void page_wait(int ms) { wait_on_page(ms < 0 ? 0 : ms); }

void page_yield() { yield_to_page(); }

void page_next_frame() { next_animation_frame(); }

void page_tone(int hz) { set_tone(hz); }

void page_download(const std::string& path) { download_file(path.c_str()); }

bool page_keep_stored(const std::string& path, int& error, std::string& why) {
    if (!in_browser_storage(path.c_str())) return true;
    char* refused = sync_storage();
    if (!refused) return true;
    why = std::string("the browser did not keep it: ") + refused;
    // A full storage is a full disk; any other refusal (a window that keeps
    // nothing, storage turned off) a folder the program may not write.
    error = std::strncmp(refused, "QuotaExceededError", 18) == 0 ? ENOSPC : EACCES;
    std::free(refused);
    return false;
}

bool page_pointer_released() { return pointer_released() != 0; }

std::string page_paper_name() { return letter_country() ? "letter" : "a4"; }

}  // namespace pc
#endif
