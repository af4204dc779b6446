/*
 * Hands out the installed audio backend, or a shared RecordingAudio while none is set.
 */
#include "eng/Audio.h"

#include "eng/RecordingAudio.h"

namespace eng {
namespace {
Audio* current = nullptr;
}

Audio* Audio::getInstance() {
    static RecordingAudio recording;
    return current ? current : &recording;
}

void Audio::setInstance(Audio* audio) { current = audio; }

}  // namespace eng
