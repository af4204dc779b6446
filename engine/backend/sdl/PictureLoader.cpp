#include "eng/PictureLoader.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#ifdef __linux__
#include <sched.h>
#endif
#include <thread>

#include "eng/ImageIO.h"

namespace eng {
namespace {

constexpr unsigned kMaxWorkers = 3;

std::atomic<bool> aheadFlag{true};

// The cores this process may run on, which may be fewer than the machine has.
unsigned usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// One core is left to the frame loop.
unsigned workerCount() {
    const unsigned cores = usableCores();
    return std::min(kMaxWorkers, std::max(1u, cores > 1 ? cores - 1 : 1u));
}

}  // namespace

struct PictureLoader::Job {
    enum class Stage { QUEUED, DECODING, DONE, TAKEN };
    std::string encoded;
    std::string name;
    PixelImage image;
    Stage stage = Stage::QUEUED;
    std::atomic<bool> abandoned{false};
    const void* owner = nullptr;  // the state it was queued on
};

struct PictureLoader::State {
    pid_t pid = getpid();
    std::mutex lock;
    std::condition_variable queued;   // workers wait on it
    std::condition_variable decoded;  // takers and waiters
    std::deque<Ticket> queue;
    std::vector<std::vector<uint8_t>> discarded;  // freed by the next worker that wakes
    size_t decoding = 0;
    size_t stalls = 0;
    size_t submissions = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};

PictureLoader& PictureLoader::getInstance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::PictureLoader() : state_(new State()) {}

PictureLoader::~PictureLoader() {
    State& s = state();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.stopping = true;
    }
    s.queued.notify_all();
    for (std::thread& worker : s.workers) worker.join();
    delete state_;
}

void PictureLoader::setDecodesAhead(bool on) { aheadFlag = on; }
bool PictureLoader::decodesAhead() { return aheadFlag; }

PictureLoader::State& PictureLoader::state() const {
    if (state_->pid != getpid()) {
        orphans_.push_back(state_);
        state_ = new State();
    }
    return *state_;
}

void PictureLoader::startWorkers(State& s) {
    if (!s.workers.empty()) return;
    for (unsigned i = workerCount(); i > 0; --i) s.workers.emplace_back(&PictureLoader::runWorker, &s);
}

namespace {

// Decodes outside the lock; the job's bytes go once it is decoded.
void decode(PictureLoader::Job& job) {
    PixelImage image = ImageIO::decode(job.encoded, job.name);
    job.image = std::move(image);
    std::string().swap(job.encoded);
}

}  // namespace

void PictureLoader::runWorker(State* s) {
    std::unique_lock<std::mutex> guard(s->lock);
    for (;;) {
        s->queued.wait(guard, [s] { return s->stopping || !s->queue.empty() || !s->discarded.empty(); });
        if (s->stopping) return;
        if (!s->discarded.empty()) {
            std::vector<std::vector<uint8_t>> freed = std::move(s->discarded);
            s->discarded.clear();
            guard.unlock();
            freed.clear();
            guard.lock();
            continue;
        }
        Ticket job = std::move(s->queue.front());
        s->queue.pop_front();
        if (job->abandoned) continue;
        job->stage = Job::Stage::DECODING;
        ++s->decoding;
        guard.unlock();
        decode(*job);
        guard.lock();
        job->stage = Job::Stage::DONE;
        --s->decoding;
        s->decoded.notify_all();
    }
}

PictureLoader::Ticket PictureLoader::submit(std::string encoded, std::string name) {
    auto job = std::make_shared<Job>();
    job->encoded = std::move(encoded);
    job->name = std::move(name);
    State& s = state();
    job->owner = &s;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        startWorkers(s);
        s.queue.push_back(job);
        ++s.submissions;
    }
    s.queued.notify_one();
    return job;
}

PixelImage PictureLoader::take(const Ticket& ticket) {
    State& s = state();
    Job& job = *ticket;
    std::unique_lock<std::mutex> guard(s.lock);
    if (job.owner != &s) {
        // Queued before a fork: whatever stage the parent left it in, its bytes are still here
        // unless it was done.
        if (job.stage != Job::Stage::DONE) decode(job);
    } else if (job.stage == Job::Stage::QUEUED) {
        std::erase(s.queue, ticket);
        ++s.stalls;
        guard.unlock();
        decode(job);
        guard.lock();
    } else if (job.stage == Job::Stage::DECODING) {
        ++s.stalls;
        s.decoded.wait(guard, [&job] { return job.stage == Job::Stage::DONE; });
    }
    job.stage = Job::Stage::TAKEN;
    return std::move(job.image);
}

bool PictureLoader::isDone(const Ticket& ticket) const {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return ticket->stage == Job::Stage::DONE || ticket->stage == Job::Stage::TAKEN || ticket->owner != &s;
}

void PictureLoader::abandon(const Ticket& ticket) { ticket->abandoned = true; }

void PictureLoader::release(const PixelImage&) {}  // the desktop's pixels are all in memory

void PictureLoader::discard(std::vector<uint8_t> pixels) {
    if (pixels.capacity() == 0) return;
    State& s = state();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (s.workers.empty() || s.stopping) return;  // freed here, as the pixels go out of scope
        s.discarded.push_back(std::move(pixels));
    }
    s.queued.notify_one();
}

bool PictureLoader::idle(const State& s) {
    return s.decoding == 0 &&
           std::none_of(s.queue.begin(), s.queue.end(), [](const Ticket& job) { return !job->abandoned; });
}

bool PictureLoader::busy() const {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return !idle(s);
}

void PictureLoader::work(double) {}  // called every frame; the workers do it

bool PictureLoader::waitUntilIdle(double seconds) {
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.decoded.wait_for(guard, std::chrono::duration<double>(seconds), [&s] { return idle(s); });
}

size_t PictureLoader::stalls() const {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.stalls;
}

size_t PictureLoader::submissions() const {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.submissions;
}

}  // namespace eng
