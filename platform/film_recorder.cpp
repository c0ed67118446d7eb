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
    stopping_ = failed_ = failure_told_ = false;
    failure_.clear();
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
        if (queue_.empty()) return;              // stopping, and all is encoded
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
            return;
        }
    }
}

bool FilmRecorder::stop(std::string& why) {
    if (!running()) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    worker_.join();
    std::string end_why;
    bool ended = encoder_.finish(end_why);
    if (failed_) {
        why = failure_;
        return false;
    }
    if (!ended) why = end_why;
    return ended;
}

}  // namespace pc
