#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "eng/RenderDevice.h"

namespace eng {

// Decodes pictures away from the frame: on the desktop on worker threads, in the browser by the
// browser's own decoders (which also fetch the pictures of the pack that have not arrived yet).
// Results are taken on the thread that asked for them; a job nobody wants any more is skipped.
class PictureLoader {
public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;

    static PictureLoader& getInstance();
    ~PictureLoader();

    // Off: nothing is decoded ahead; pictures decode when first drawn or read (tests that never
    // draw decode nothing).
    static void setDecodesAhead(bool on);
    static bool decodesAhead();

    // `name` labels the log line if the bytes do not decode. Without bytes, `name` is the full path
    // of a remote file of the pack (FileUtils::remoteFile), fetched first.
    Ticket submit(std::string encoded, std::string name);
    // The pixels, once: waits for a worker that is decoding them, else decodes them on this thread.
    PixelImage take(const Ticket& ticket);
    bool isDone(const Ticket& ticket) const;
    // The job will not be taken: a worker that has not started it skips it.
    static void abandon(const Ticket& ticket);
    // Lets go of the pixels the platform holds for a picture that was taken but never uploaded.
    static void release(const PixelImage& image);

    // Lets go of pixels that were uploaded, on a worker when there is one: giving a large picture's
    // memory back to the system takes a good part of a millisecond the frame need not wait for.
    void discard(std::vector<uint8_t> pixels);

    // True while a submitted job is queued or being decoded.
    bool busy() const;
    // Without workers of its own: decodes queued jobs on this thread for up to `seconds` (at least one).
    void work(double seconds);
    // Waits up to `seconds` for the queue to empty; true when it has.
    bool waitUntilIdle(double seconds);
    // How many takes had to wait for a decode or do it themselves: frames that stalled on a picture.
    size_t stalls() const;
    // How many jobs were ever submitted: a count that moves whenever a picture starts to decode.
    size_t submissions() const;

private:
    struct State;
    // What hands the answers of a platform decoder that answers later (the browser's) to its jobs.
    friend struct PlatformDecoder;
    PictureLoader();
    State& state() const;
    void startWorkers(State& s);
    static void runWorker(State* s);
    static bool idle(const State& s);

    mutable State* state_ = nullptr;
    // After a fork the parent's workers are gone and its lock may be held: the child starts a state
    // of its own and leaves the parent's alone, never destroyed.
    mutable std::vector<State*> orphans_;
};

}  // namespace eng
