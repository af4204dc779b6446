#pragma once
#include <string>

#include "core/GameRunValues.h"
#include "eng/Ref.h"

class GameAudio;
class Player;
class Tandrel_android;
namespace eng {
class Node;
}

// The one shared state of the run: the profile, the audio player, the host bridge, and the
// transient values scenes hand to one another. Made on first use, never destroyed.
class GameManager : public eng::Ref, public GameRunValues {
public:
    static GameManager* shareGameManager();

    // Builds the story-event player of an event id, or null when the event cannot be played.
    using EventMaker = eng::Node* (*)(int eventId);
    static void setEventMaker(EventMaker maker);

    // Adds the story-event player of eventId to layer at z; it reports its end to layer.
    void addEvent(eng::Node* layer, int eventId, int z);
    // hh:mm:ss; hours may have more digits; negative parts become 00.
    static std::string compireSecond(int seconds);
    // Whether the mission started at the place of phone task `phone` has run out.
    bool checkEndTime(int phone);
    // Drops from phoneTasksInUse the phone tasks of mission place place + 1, then saves.
    void deteletUsePhoneTask(int place);

    Player* player;
    GameAudio* audio;
    Tandrel_android* host;

private:
    GameManager();

    static EventMaker eventMaker;
};
