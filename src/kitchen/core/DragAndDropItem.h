#pragma once
// The base of every food item: the process-wide pick, the tap that sends an item on, its price.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "IEquatable.h"
#include "ITutorialize.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace shell {
class SoundEffectHolder;
}

namespace kitchen {

class DragAndDropCell;
class ItemClickArea;

// A food item on a child of its root object, the object its pool hands out. A tap picks it (one
// item at a time in the whole game), offers it to its cell's target groups and the plates they
// reach, or to the waiting customers, and puts it back when nothing takes it; two taps within
// `interval` throw it into the bin. Items live in the level's pools and go back to them.
class DragAndDropItem : public engine::Component,
                        public engine::PointerDownHandler,
                        public IEquatable<DragAndDropItem>,
                        public ITutorialize {
public:
    using DragEvent = engine::Event<bool>;

    static void Describe(engine::Fields<DragAndDropItem>& fields);

    // The pick, shared by every item and cell.
    static inline engine::Ref<DragAndDropItem> draggedItem;
    static inline engine::Ref<DragAndDropCell> attachedCell;
    static inline engine::Ref<DragAndDropCell> hoveredCell;
    static inline bool isDropped = false;
    // Raised with false when a pick begins and with true when it ends.
    static inline DragEvent OnItemDragStartOrEndEvent;

    // Clears the pick without ending it, as a new play does.
    static void ClearPick();
    // The item on the first direct child of `source` that carries one.
    static DragAndDropItem* GetMainItem(const engine::Object* source);

    void OnPointerDown(const engine::PointerEvent& eventData) override;
    // Order matching: the seat asks its order copy with the served item as `other`.
    bool Equals(const DragAndDropItem* other) const override;
    void StartOrEndTutorial(data::FoodTypeData foodType, SlotType slotType, bool condition) override;
    virtual void ResetVariables();
    virtual void OnRestart();
    // Returns the item to its pool, once per use however often it is asked.
    virtual void RemoveTheItem();
    virtual void SetPriceOfTheItemFromData();
    virtual void MakeRaycast(bool condition);
    virtual void OnPlaceItemSound();
    virtual void SetScaleToCustomerRatio();
    // The item becomes an order copy on a customer.
    virtual void CreatedInCustomerOrderJobs(bool onlyMainParent);
    virtual void BeginDragJob(const engine::PointerEvent& eventData);
    virtual void EndDragJob();
    virtual void CloneTheDraggedItem();

    int GetPriceOfTheItem() const;
    void SetPriceOfTheItem(int price) { priceOfTheItem = price; }
    void MultiplyScale(float ratio);
    void SetInitialScale(float ratio);
    void SetInitialScale(glm::vec3 scale);
    void SetInitialSize(glm::vec2 size) { initialSize = size; }
    void SetInitialRotation(glm::vec3 rotation) { initialRotation = rotation; }
    bool IsOnCustomer() const { return isOnCustomer; }
    void OnTakeItemSound();
    void ObscureTheItem();
    void ObscureTheItem(engine::Color color);
    void UpdateReferenceOfParticles(DragAndDropItem* item);
    // The tap pulse, for scene-wired events.
    void MultipleSizeOnClick();
    void MultipleSizeOnClikIngredientCell();
    // Ends a running tap pulse where it stands, as a flight that takes over the scale needs.
    void StopTapPulse();
    // Whether the tap pulse is swelling the item now.
    bool IsPulsing() const { return pulse.Running(); }
    void SetTutorialLock(bool locked) { tutorialLock = locked; }
    // Makes the hit area follow `condition`, as far as the locks allow, and locks it.
    void LockRaycast(bool condition);

    int UpgradeLevelOfTheItem() const { return upgradeLevelOfTheItem; }
    DragAndDropCell* TargetCell() const { return targetCell.Get(); }
    void SetTargetCell(DragAndDropCell* cell);
    data::FoodTypeData CurrentTypeID() const { return currentTypeID; }
    void SetCurrentTypeID(data::FoodTypeData kind) { currentTypeID = kind; }
    engine::Object* RootTransform() const { return rootTransform.Get(); }
    bool RaycastLock() const { return raycastLock; }
    void SetRaycastLock(bool locked) { raycastLock = locked; }
    bool TutorialLock() const { return tutorialLock; }
    engine::Image* ItemImage() const { return itemImage.Get(); }
    glm::vec3 InitialScaleOfTheItem() const { return initialScaleOfTheItem; }
    shell::SoundEffectHolder* SoundEffects() const;
    // The image that takes this item's taps: the click area's when it has one.
    engine::Image* HitImage() const;
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const { return ParticleSystems; }

    engine::Ref<engine::Animator> itemAnimForPlateCellPlacement;
    float inOrderScale = 1;
    float onHandScale = 1;
    float holdingPointPercentage = 0.1f;
    float rotationOnZValueForCustomer = 0;
    // Called when the item is picked, when its pick ends and before it is removed.
    engine::Event<> OnBeforeDrag;
    engine::Event<> OnAfterDrag;
    engine::Event<> OnBeforeRemove;
    engine::SceneEvent OnItemInitialization;
    engine::SceneEvent OnShownOnCustomer;
    // Extra order matching and extra price; a plate sets them for its own item.
    std::function<bool(const DragAndDropItem* other)> OnEquals;
    std::function<int()> OnAdditionalPrice;
    data::FoodTypeData initialFoodTypeID;
    bool isMainItem = false;
    float lastClick = -1000;
    float interval = 0.25f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Swells and settles the root on a tap, then waits `delay` seconds.
    engine::Routine ChangeSizeOnClick(float delay);
    void StartTapPulse(float delay);

    engine::Ref<engine::Image> itemImage;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
    glm::vec2 initialSize{0};
    glm::vec3 initialRotation{0};
    bool isOnCustomer = false;
    int priceOfTheItem = -1;
    int upgradeLevelOfTheItem = 0;
    engine::Ref<DragAndDropCell> targetCell;
    data::FoodTypeData currentTypeID;
    engine::Ref<shell::SoundEffectHolder> soundEffectHolder;
    engine::Ref<engine::Object> rootTransform;
    glm::vec3 initialScaleOfTheItem{1};
    bool raycastLock = false;
    bool tutorialLock = false;
    engine::Ref<ItemClickArea> itemClickArea;

private:
    void SendToTargetGroups(DragAndDropCell& cell);
    bool OfferToGroupCells(const std::vector<DragAndDropCell*>& cells);
    void RunPlatePass();
    void SendToCustomers();
    void ShowUnableToPut();
    bool IsDoubleTap();
    bool MayBeDisposed() const;
    // A guided step waits for the very item a throw would take: then a double tap is a single tap.
    static bool TutorialAllowsDisposal();
    void ThrowAway();
    void OnDragStartOrEnd(bool ended) { MakeRaycast(ended); }

    // Set once the item has gone back to its pool, until its next use.
    bool removed = false;
    engine::RoutineHandle pulse;
};

}  // namespace kitchen
