#include "platform/film_recorder.h"

#include <utility>

namespace pc {

namespace {

// Pictures waiting for the codec: enough for a moment's hiccup of the
// encoder, few enough that a slow one is noticed at once.
const size_t QUEUE_LENGTH = 8;

}  // namespace

FilmRecorder::~FilmRecorder() {
    std::string why;
    if (running()) stop(why);
}

bool FilmRecorder::start(const std::string& path, FilmKind kind, const FilmOptions& options, std::string& why) {
    if (running()) {
        why = "a film is being recorded already";
        return false;
    }
    if (!encoder_.open(path, kind, options, why)) return false;
    queue_.clear();
    stopping_ = failed_ = failure_told_ = ended_ = ended_whole_ = false;
    failure_.clear();
    end_why_.clear();
    dropped_ = 0;
    worker_ = std::thread(&FilmRecorder::run, this);
    return true;
}

void FilmRecorder::add(FilmPicture&& picture, int64_t time, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!running() || failed_) return;
    if (queue_.size() >= QUEUE_LENGTH) {
        if (!wait) {
            ++dropped_;
            return;
        }
        changed_.wait(lock, [this] { return queue_.size() < QUEUE_LENGTH || failed_; });
        if (failed_) return;
    }
    queue_.push_back(Item{std::move(picture), time});
    changed_.notify_all();
}

bool FilmRecorder::failed(std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failed_ || failure_told_) return false;
    failure_told_ = true;
    why = failure_;
    return true;
}

void FilmRecorder::run() {
    for (;;) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) break;               // stopping, and all is encoded
        Item item = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::string why;
        bool ok = encoder_.add(item.picture, item.time, why);
        lock.lock();
        changed_.notify_all();
        if (!ok) {
            failed_ = true;
            failure_ = why;
            queue_.clear();
            break;
        }
    }
    // The end of the file here too: after a failure what can still be
    // written helps players.
    std::string why;
    const bool whole = encoder_.finish(why);
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    ended_whole_ = whole;
    end_why_ = why;
}

void FilmRecorder::stop_soon() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

bool FilmRecorder::ended() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

bool FilmRecorder::stop(std::string& why) {
    if (!running()) return true;
    stop_soon();
    worker_.join();
    const bool ended = ended_whole_;
    const std::string end_why = end_why_;
    if (failed_) {
        why = failure_;
        return false;
    }
    if (!ended) why = end_why;
    return ended;
}

}  // namespace pc
