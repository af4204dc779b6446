// The profile string of the store: read, repaired, written and read again.
#include <cstdint>
#include <string>

#include "core/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoPlayerModel model;
    Player::readProfileText(model, std::string(reinterpret_cast<const char*>(data), size));
    Player::repairProfile(model);
    BoPlayerModel again;
    Player::readProfileText(again, Player::profileText(model));
    Player::repairProfile(again);
    return 0;
}
