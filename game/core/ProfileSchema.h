#pragma once
#include <string>
#include <variant>
#include <vector>

#include "core/BoPlayerModel.h"

// One persistent field: its name in the code, its token in the profile string (−1 when the
// string does not hold it) and where it lives.
struct ProfileField {
    using Member = std::variant<int BoPlayerModel::*, std::string BoPlayerModel::*, TextList BoPlayerModel::*,
                                TextMap BoPlayerModel::*>;
    const char* name;
    int token;
    Member member;
};

// The profile's fields by token and by name (the save format, the data tool, the flows).
class ProfileSchema {
public:
    static constexpr int kLastToken = 70;
    static constexpr int kFirstOptionalToken = 62;

    // In token order; fields without a token come last.
    static const std::vector<ProfileField>& fields();
    static const ProfileField* find(const std::string& name);
    static bool isMap(const ProfileField& field);
    // Ints in decimal, texts as they are, lists joined by ",". Empty for a map.
    static std::string valueText(const BoPlayerModel& model, const ProfileField& field);
    // The saved fields that differ, in token order, each with its new value when that is short:
    // "gold=12045, ownedShoe=6,83, missionState". Empty when none does.
    static std::string changes(const BoPlayerModel& before, const BoPlayerModel& after);
};
