#pragma once
// The remote records of A/B experiments: the experiment as the remote list gives it, and the
// variant the game reads from its payload.

#include <string>

#include "engine/core/Fields.h"

namespace commerce {

// One experiment as the remote list gives it.
struct Experiment {
    std::string id;
    std::string key;
    std::string groupKey;  // the player's group
    std::string payload;   // a JSON object with isActive and index
    std::string signature;

    static void Describe(engine::Fields<Experiment>& fields) {
        fields("id", &Experiment::id)("key", &Experiment::key)("groupKey", &Experiment::groupKey)(
            "payload", &Experiment::payload)("signature", &Experiment::signature);
    }
};

// What an experiment's payload says: whether it runs, and which variant.
struct ABTestPayload {
    bool isActive = false;
    int index = 0;

    static void Describe(engine::Fields<ABTestPayload>& fields) {
        fields("isActive", &ABTestPayload::isActive)("index", &ABTestPayload::index);
    }
};

// An experiment with its variant taken from the payload; the player's saved experiments too.
struct ABTestData : Experiment {
    bool isActive = false;
    int index = 0;
    ABTestPayload structuredPayload;

    // False only when both have the same id, group and payload.
    bool IsValueChanged(const ABTestData& otherData) const {
        return id != otherData.id || groupKey != otherData.groupKey || payload != otherData.payload;
    }

    static void Describe(engine::Fields<ABTestData>& fields) {
        fields.Inherit<Experiment>();
        fields("isActive", &ABTestData::isActive)("index", &ABTestData::index)("structuredPayload",
                                                                               &ABTestData::structuredPayload);
    }
};

}  // namespace commerce
