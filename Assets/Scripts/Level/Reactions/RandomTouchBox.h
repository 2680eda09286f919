#pragma once

#include "Assets/Scripts/Level/Reactions/TouchMotions.h"

/// On each release, flies a random item out to its slot. Once empty it shrinks away.
class RandomTouchBox final : public TweeningTouch {
public:
    struct PosInfo {
        static void Describe(Engine::TypeBuilder<PosInfo>& type);
        void CheckItems() const;

        Engine::Ref<Engine::SceneObject> transform;  ///< The slot.
        Objects items;
    };

    static void Describe(Engine::TypeBuilder<RandomTouchBox>& type);

    void Activate();
    void Deactivate() { Owner().SetActive(false); }

    /// Takes a random item of a random slot off the lists, and answers the slot and the item.
    std::pair<Engine::SceneObject&, Engine::SceneObject&> GetItemFromStock();
    /// The item is drawn on top and is deaf on its way.
    void MoveTo(const Engine::SceneObject& slot, Engine::SceneObject& item);
    /// Forgets the slots that have no items left.
    void UpdatePosInfo();
    void HideBox();
    /// Puts the item in front of those that landed before it.
    void SortOrder(Engine::SceneObject& item);

private:
    void OnFirstFrame() override;
    void TouchUp(Engine::Vector3 position) override;

    std::vector<PosInfo> _lists;
    float _timeTakeOutBoxAnimation = 0.5f;  ///< Seconds of flight.
    float _indexSortingOrder = 0;           ///< World units: the z of the item that landed last.
};
