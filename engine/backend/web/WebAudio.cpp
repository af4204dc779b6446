#include "backend/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {
namespace {

// clang-format off
EM_JS(void, openSound, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    var sound = Module.pellowinSound = {context: Context ? new Context() : null, buffers: {}, voices: {}};
    var report = function(line) { Module.ccall("pellowinLog", null, ["string"], [line]); };
    if (!sound.context) {
        report("no Web Audio in this browser: sound stays off");
        sound.pause = sound.resume = sound.stop = function() {};
        return;
    }
    var wake = function() { if (sound.context.state === "suspended") sound.context.resume(); };
    ["pointerdown", "touchend", "keydown"].forEach(function(kind) { window.addEventListener(kind, wake, true); });

    sound.start = function(id) {
        var voice = sound.voices[id];
        var buffer = voice && sound.buffers[voice.path];
        // Called for a new voice, after decoding and on resume. The buffer entry may be absent or
        // a "decoding" or "failed" mark, so only a real AudioBuffer goes on.
        if (!voice || voice.paused || !(buffer instanceof AudioBuffer)) return;
        // A source node can be started just once, so resuming needs a new one too.
        var source = sound.context.createBufferSource();
        source.buffer = buffer;
        source.loop = voice.loop;
        source.playbackRate.value = voice.pitch;
        var gain = sound.context.createGain();
        gain.gain.value = voice.gain;
        var last = gain;
        source.connect(gain);
        if (voice.pan !== 0 && sound.context.createStereoPanner) {
            var panner = sound.context.createStereoPanner();
            panner.pan.value = voice.pan;
            gain.connect(panner);
            last = panner;
        }
        last.connect(sound.context.destination);
        voice.source = source;
        // Back-dates the start so that (now - startedAt) * pitch is the position in the sound. At
        // time 10 with offset 3 and pitch 1.5 it is 8; a pause at 12 then yields 6.
        voice.startedAt = sound.context.currentTime - voice.offset / voice.pitch;
        source.onended = function() {
            // Stopping a source also fires onended, later on; by then the voice has no source or a
            // newer one, and the event must not mark it ended.
            if (voice.source !== source) return;
            voice.source = null;
            voice.ended = true;
            if (id !== 0) delete sound.voices[id];
        };
        // The offset of a looping voice can run past the buffer: 10 seconds into a 4 second loop
        // resumes at 2.
        source.start(0, voice.offset % buffer.duration);
    };
    sound.halt = function(id) {
        var voice = sound.voices[id];
        if (!voice || !voice.source) return;
        var source = voice.source;
        // Cleared before the stop, so onended can tell a halt from a natural end.
        voice.source = null;
        source.stop();
    };
    sound.pause = function(id) {
        var voice = sound.voices[id];
        if (!voice || voice.paused) return;
        if (voice.source) {
            voice.offset = (sound.context.currentTime - voice.startedAt) * voice.pitch;
            sound.halt(id);
        }
        // Also set when no source exists yet, which keeps a voice paused during decoding from
        // starting when the buffer arrives.
        voice.paused = true;
    };
    sound.resume = function(id) {
        var voice = sound.voices[id];
        if (!voice || !voice.paused) return;
        voice.paused = false;
        sound.start(id);
    };
    sound.stop = function(id) {
        sound.halt(id);
        delete sound.voices[id];
    };
});

// A sound preloaded waits its turn in the pack's stream; one about to play is fetched at once.
EM_JS(void, decodeSound, (const char* path, int now), {
    var sound = Module.pellowinSound, name = UTF8ToString(path);
    if (!sound.context) return;
    var local = FS.analyzePath(name).exists;
    if (sound.buffers[name]) {
        if (now && sound.buffers[name] === "decoding" && !local) Module.pellowinPack.fetch(name, "soon");
        return;
    }
    sound.buffers[name] = "decoding";
    // The pack's sounds are fetched by the page; others are files here.
    var bytes = local ? Promise.resolve(FS.readFile(name).slice().buffer)
                      : Module.pellowinPack.fetch(name, now ? "soon" : "later").then(function(blob) { return blob.arrayBuffer(); });
    bytes.then(function(buffer) { return sound.context.decodeAudioData(buffer); })
        .then(function(buffer) {
            if (sound.buffers[name] !== "decoding") return;  // unloaded meanwhile
            sound.buffers[name] = buffer;
            for (var id in sound.voices) if (sound.voices[id].path === name && !sound.voices[id].source) sound.start(id);
        })
        .catch(function(error) {
            sound.buffers[name] = "failed";
            Module.ccall("pellowinLog", null, ["string"], ["cannot decode sound " + name + ": " + error]);
        });
});

// Replaces whatever the id was playing. A pitch of zero or less becomes 1, since start divides by
// it.
EM_JS(void, startVoice, (unsigned id, const char* path, int loop, float pitch, float pan, float gain), {
    var sound = Module.pellowinSound;
    if (!sound.context) return;
    sound.halt(id);
    sound.voices[id] = {path: UTF8ToString(path), loop: !!loop, pitch: pitch > 0 ? pitch : 1, pan: pan,
                        gain: gain, offset: 0, paused: false, ended: false, source: null};
    sound.start(id);
});

EM_JS(void, pauseVoice, (unsigned id), { Module.pellowinSound.pause(id); });
EM_JS(void, resumeVoice, (unsigned id), { Module.pellowinSound.resume(id); });
EM_JS(void, stopVoice, (unsigned id), { Module.pellowinSound.stop(id); });

// A voice still waiting for its buffer counts as playing.
EM_JS(int, voicePlaying, (unsigned id), {
    var voice = Module.pellowinSound.voices[id];
    return voice && !voice.paused && !voice.ended ? 1 : 0;
});

// The array order must match EffectsAction. Object keys are strings, so they are turned into
// numbers before the comparison with 0 and the call.
EM_JS(void, forEachEffect, (int what), {
    var sound = Module.pellowinSound, act = [sound.pause, sound.resume, sound.stop][what];
    for (var key in sound.voices) if (Number(key) !== 0) act(Number(key));
});

// Halts the effects that use the file but leaves voice 0 alone. Removing the entry also makes a
// decode still under way discard its result.
EM_JS(void, forgetSound, (const char* path), {
    var sound = Module.pellowinSound, name = UTF8ToString(path);
    for (var key in sound.voices) if (sound.voices[key].path === name && Number(key) !== 0) { sound.halt(key); delete sound.voices[key]; }
    delete sound.buffers[name];
});
// clang-format on

enum EffectsAction { kPause, kResume, kStop };

}  // namespace

WebAudio::WebAudio() { openSound(); }

WebAudio::~WebAudio() {
    // This passes over the music, which is why it is stopped separately.
    stopAllEffects();
    stopVoice(kMusic);
}

std::string WebAudio::load(const std::string& file, const char* kind, bool toPlay) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        if (missing_.insert(file).second) logWarning("cannot load %s %s: missing file", kind, file.c_str());
        return {};
    }
    decodeSound(path.c_str(), toPlay ? 1 : 0);
    return path;
}

void WebAudio::preloadBackgroundMusic(const std::string& file) { load(file, "music", false); }

void WebAudio::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = load(file, "music", true);
    if (path.empty()) return;
    startVoice(kMusic, path.c_str(), loop, 1, 0, 1);
    currentMusic_ = file;
}

void WebAudio::stopBackgroundMusic(bool releaseData) {
    // Stopped before the data is released, because forgetSound does not halt the music's voice.
    stopVoice(kMusic);
    if (releaseData && !currentMusic_.empty()) {
        std::string path = FileUtils::getInstance().fullPathForFilename(currentMusic_);
        if (!path.empty()) forgetSound(path.c_str());
    }
    currentMusic_.clear();
}

void WebAudio::pauseBackgroundMusic() { pauseVoice(kMusic); }
void WebAudio::resumeBackgroundMusic() { resumeVoice(kMusic); }
bool WebAudio::isBackgroundMusicPlaying() const { return voicePlaying(kMusic) != 0; }

void WebAudio::preloadEffect(const std::string& file) { load(file, "sound", false); }

unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = load(file, "sound", true);
    if (path.empty()) return 0;
    startVoice(++lastEffectId_, path.c_str(), loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
    return lastEffectId_;
}

void WebAudio::pauseEffect(unsigned id) {
    // The effect calls ignore the music's id, so they cannot disturb it.
    if (id != kMusic) pauseVoice(id);
}

void WebAudio::resumeEffect(unsigned id) {
    if (id != kMusic) resumeVoice(id);
}

void WebAudio::stopEffect(unsigned id) {
    if (id != kMusic) stopVoice(id);
}

void WebAudio::pauseAllEffects() { forEachEffect(kPause); }
void WebAudio::resumeAllEffects() { forEachEffect(kResume); }
void WebAudio::stopAllEffects() { forEachEffect(kStop); }

// Effects still playing from this file are cut off, and the next use decodes it again.
void WebAudio::unloadEffect(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (!path.empty()) forgetSound(path.c_str());
}

}  // namespace eng
