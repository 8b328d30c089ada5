/*
 * Turns a slot kind's upgrade level into working machines and station times. UpdateDataValues
 * looks up the level and copies its machine count and preparation time into the members;
 * ArrangeMachineActivations then applies them to the machines, refreshes the cell list and passes
 * the time to the stations. Start must fill machineList first, since the arranging walks that
 * list. The previous count is kept between calls so that only machines gained since then shine.
 */
#include "SlotUpgrader.h"

#include "MachineLocks.h"
#include "data/EnumName.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kitchen/core/DragAndDropCell.h"
#include "kitchen/stations/PreparedItemCell.h"
#include "kitchen/stations/Slot.h"
#include "shell/effects/ParticleManager.h"

namespace world {

ENGINE_TYPE(SlotUpgrader);

void SlotUpgrader::Describe(engine::Fields<SlotUpgrader>& fields) {
    fields("slotType", &SlotUpgrader::slotType)("slotSprite", &SlotUpgrader::slotSprite);
    fields("isSlotUpgradesDifferently", &SlotUpgrader::isSlotUpgradesDifferently);
    fields.Call("UpdateDataValues", &SlotUpgrader::UpdateDataValues);
    fields.Call("ArrangeMachineActivations", &SlotUpgrader::ArrangeMachineActivations);
}

void SlotUpgrader::Awake() {
    CollectCells();
}

void SlotUpgrader::Start() {
    machineList.clear();
    for (auto* machine : GetObject().FindAllInChildren<kitchen::Slot>()) machineList.emplace_back(machine);
    prevSlotCount = kUnknownSlotCount;
    // Such a group only reads its values here; its machines and stations stay untouched until
    // ArrangeMachineActivations is called.
    if (isSlotUpgradesDifferently) {
        UpdateDataValues();
        return;
    }
    ArrangeMachineActivations(true);
}

void SlotUpgrader::UpdateDataValues() {
    const auto* common = data::CommonDataManager::Instance.Get();
    const auto* map = common ? common->dataManager.get() : nullptr;
    if (!map || !map->UpgradeInfo()) return;
    const int* found = map->UpgradeInfo()->UpgradeValues.Find(data::EnumName(slotType));
    const int level = found ? *found : 0;
    // With no level on record the members keep their earlier values, at first 0, which the
    // arranging treats as nothing to apply.
    if (level <= 0) return;
    if (!map->SlotInfoList()) {
        engine::Log::Error("SlotUpgrader: There is a problem with ItemInfoList Data");
        return;
    }
    for (const auto& row : map->SlotInfoList()->SlotInfos) {
        if (row.SlotType != slotType) continue;
        // Levels start at 1 and the rows at 0: level 2 reads index 1, and level 5 with three
        // entries is held at index 2.
        const auto index = static_cast<size_t>(level - 1);
        // A level beyond the design rows keeps the top row's values.
        if (!row.FirstDetail.empty()) tempSlotCount = row.FirstDetail[std::min(index, row.FirstDetail.size() - 1)];
        if (!row.SecondDetail.empty())
            itemPreparationTime = row.SecondDetail[std::min(index, row.SecondDetail.size() - 1)];
        return;
    }
}

void SlotUpgrader::ArrangeMachineActivations(bool isOnStart) {
    UpdateDataValues();
    if (tempSlotCount <= 0) {
        engine::Log::Info("SlotUpgrader: There is a problem with prefabName in UpgradeInfo: {}",
                          data::EnumName(slotType));
    } else {
        const int count = static_cast<int>(machineList.size());
        for (int i = 0; i < count; ++i) {
            if (!machineList[static_cast<size_t>(i)]) continue;
            engine::Object& machine = machineList[static_cast<size_t>(i)]->GetObject();
            // Machines unlock from the end of the list: with 4 machines and a count of 2, indexes
            // 2 and 3 work.
            const bool unlocked = i >= count - tempSlotCount;
            SetMachineLocked(machine, !unlocked);
            // When the count goes from 1 to 2 among 4 machines, index 2 is new because it is below
            // 4 - 1, while index 3 was already open.
            const bool newlyUnlocked = unlocked && i < count - prevSlotCount;
            auto* particles = shell::ParticleManager::Instance();
            if (!isOnStart && newlyUnlocked && particles)
                particles->CreateTheAnimation(particles->StarShineParticle(), glm::vec3(machine.WorldPosition(), 0),
                                              kShineDelay, true);
        }
        prevSlotCount = tempSlotCount;
    }
    // The list is rebuilt before the times go out, so stations added below the group since the
    // last call get theirs too.
    CollectCells();
    if (tempSlotCount > 0) GiveStationsTheirTime();
}

void SlotUpgrader::CollectCells() {
    cellList.clear();
    for (auto* cell : GetObject().FindAllInChildren<kitchen::DragAndDropCell>(true)) cellList.emplace_back(cell);
}

void SlotUpgrader::GiveStationsTheirTime() {
    // Cells that aren't cooking stations fail the cast and are skipped.
    for (const auto& cell : cellList)
        if (auto* station = dynamic_cast<kitchen::PreparedItemCell*>(cell.Get()))
            station->preparationTime = itemPreparationTime;
}

}  // namespace world
