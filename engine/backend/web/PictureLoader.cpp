// Pictures in the browser are decoded by the browser, off the page's thread and faster than the
// module could: the bytes (or the pack's file, fetched first) go to createImageBitmap, and the
// decoded picture stays with the page until WebGL uploads it straight from there. The formats the
// pack ships (lossless WebP among them) need no decoder in the module.
#include "eng/PictureLoader.h"

#include <emscripten.h>

#include <unordered_map>

#include "eng/Log.h"
#include "eng/PictureHeader.h"

namespace eng {

struct PictureLoader::Job {
    enum class Stage { QUEUED, DONE, TAKEN };
    uint32_t number = 0;
    std::string name;
    Stage stage = Stage::QUEUED;
    PixelImage image;
    bool abandoned = false;
};

struct PictureLoader::State {
    std::unordered_map<uint32_t, Ticket> pending;  // asked of the page, not answered yet
    uint32_t lastNumber = 0;
    size_t submissions = 0;
    size_t stalls = 0;
};

namespace {

// clang-format off
EM_JS(void, decodeInPage, (uint32_t number, const uint8_t* bytes, int length, const char* name), {
    var pictures = Module.pellowinPictures;
    var path = UTF8ToString(name);
    var source = length > 0 ? Promise.resolve(new Blob([HEAPU8.slice(bytes, bytes + length)]))
                            : null;
    pictures.decode(number, path, source);
});

EM_JS(void, forgetInPage, (uint32_t number), { Module.pellowinPictures.forget(number); });
// clang-format on

}  // namespace

PictureLoader& PictureLoader::getInstance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::PictureLoader() : state_(new State()) {}

PictureLoader::~PictureLoader() { delete state_; }

PictureLoader::State& PictureLoader::state() const { return *state_; }

// The browser only decodes ahead: there is no decoder to fall back on in the middle of a frame.
void PictureLoader::setDecodesAhead(bool) {}
bool PictureLoader::decodesAhead() { return true; }

PictureLoader::Ticket PictureLoader::submit(std::string encoded, std::string name) {
    State& s = state();
    auto job = std::make_shared<Job>();
    job->number = ++s.lastNumber;
    job->name = name;
    s.pending[job->number] = job;
    ++s.submissions;
    decodeInPage(job->number, reinterpret_cast<const uint8_t*>(encoded.data()), static_cast<int>(encoded.size()),
                 name.c_str());
    return job;
}

PixelImage PictureLoader::take(const Ticket& ticket) {
    if (ticket->stage == Job::Stage::QUEUED) {
        // Nothing can wait here for the page to answer: the picture is drawn as nothing.
        ++state().stalls;
        logWarning("picture %u is drawn before the browser has decoded it", ticket->number);
        abandon(ticket);
        return PixelImage();
    }
    ticket->stage = Job::Stage::TAKEN;
    return std::move(ticket->image);
}

bool PictureLoader::isDone(const Ticket& ticket) const { return ticket->stage != Job::Stage::QUEUED; }

void PictureLoader::abandon(const Ticket& ticket) {
    if (ticket->abandoned) return;
    ticket->abandoned = true;
    if (ticket->stage == Job::Stage::DONE) release(ticket->image);
    if (ticket->stage == Job::Stage::QUEUED) {
        getInstance().state().pending.erase(ticket->number);
        forgetInPage(ticket->number);
    }
}

void PictureLoader::release(const PixelImage& image) {
    if (image.platformPicture) forgetInPage(image.platformPicture);
}

void PictureLoader::discard(std::vector<uint8_t>) {}  // freed here: the page has no worker to hand them to

bool PictureLoader::busy() const { return !state().pending.empty(); }

void PictureLoader::work(double) {}  // the browser decodes on threads of its own

bool PictureLoader::waitUntilIdle(double) { return !busy(); }

size_t PictureLoader::stalls() const { return state().stalls; }

size_t PictureLoader::submissions() const { return state().submissions; }

// Answers the page's decodes.
struct PlatformDecoder {
    static void answer(uint32_t number, int width, int height) {
        PictureLoader::State& s = PictureLoader::getInstance().state();
        auto it = s.pending.find(number);
        if (it == s.pending.end()) {
            forgetInPage(number);  // abandoned meanwhile
            return;
        }
        PictureLoader::Ticket job = std::move(it->second);
        s.pending.erase(it);
        // The page holds the picture, but the module uploads it: no larger than the desktop takes.
        if (width > 0 && !PictureHeader::admitSize(width, height, job->name)) {
            forgetInPage(number);
            width = 0;
        }
        job->image = width > 0 ? PixelImage{width, height, {}, number} : PixelImage();
        job->stage = PictureLoader::Job::Stage::DONE;
    }
};

}  // namespace eng

// The page's answer: the picture's size, or 0 x 0 when it could not be fetched or decoded (the page
// has logged why).
extern "C" EMSCRIPTEN_KEEPALIVE void pellowinPictureDecoded(uint32_t number, int width, int height) {
    eng::PlatformDecoder::answer(number, width, height);
}
