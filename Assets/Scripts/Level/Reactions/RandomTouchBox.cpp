/*
 * Hands out hidden items one by one, in random order, from a box that is tapped. At the start all
 * items are hidden and made deaf to touches. Each release then takes one from the stock, flies it
 * from the box to its slot and makes it touchable when it lands. Slots that have run out are
 * dropped right after each release, which keeps every remaining slot fit to be drawn from. When no
 * slots remain, the box shrinks and is switched off.
 */
#include "Assets/Scripts/Level/Reactions/RandomTouchBox.h"

#include "Assets/Scripts/Level/DrawOrder/Depth.h"
#include "Assets/Scripts/Level/DrawOrder/TopRenderPlus.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace {

// Switches only the touch components, so an item can be seen flying while it does not yet react.
void SetTouchable(const SceneObject& item, bool touchable) {
    for (IEntityBackgroundTrigger* touch : item.GetComponents<IEntityBackgroundTrigger>()) {
        touch->SetActive(touchable);
    }
}

template <class T>
auto PickFrom(std::vector<T>& list) {
    if (list.empty()) {
        throw std::logic_error("The box is empty");
    }
    // Needs the upper bound to be exclusive: 3 elements give offsets 0 to 2, and 3 itself would be
    // the end iterator.
    return list.begin() + Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void RandomTouchBox::PosInfo::Describe(TypeBuilder<PosInfo>& type) {
    type.Field("transform", &PosInfo::transform).Field("items", &PosInfo::items).Validate(&PosInfo::CheckItems);
}

void RandomTouchBox::PosInfo::CheckItems() const {
    if (items.empty()) {
        throw std::invalid_argument("A slot needs at least one item");
    }
}

void RandomTouchBox::Describe(TypeBuilder<RandomTouchBox>& type) {
    type.Base<TweeningTouch>()
        .Field("_lists", &RandomTouchBox::_lists)
        .Field("_timeTakeOutBoxAnimation", &RandomTouchBox::_timeTakeOutBoxAnimation);
}

void RandomTouchBox::OnFirstFrame() {
    constexpr float BehindEverything = 900;
    for (const PosInfo& slot : _lists) {
        for (const auto& item : slot.items) {
            SetTouchable(*item, false);
            item->SetActive(false);
        }
    }
    // A box without any slots would have nothing to give, so it is hidden from the start.
    _lists.empty() ? Deactivate() : Activate();
    SetDepth(Owner(), BehindEverything);
}

void RandomTouchBox::Activate() {
    SetActive(true);
    Owner().SetActive(true);
}

void RandomTouchBox::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (!_lists.empty()) {
        const auto [slot, item] = GetItemFromStock();
        item.SetActive(true);
        MoveTo(slot, item);
    }
    UpdatePosInfo();
    if (_lists.empty()) {
        HideBox();
    }
}

std::pair<Engine::SceneObject&, Engine::SceneObject&> RandomTouchBox::GetItemFromStock() {
    // The slot is drawn first and the item second, so items are not equally likely. With an even
    // draw and slots of 3 items and 1 item, the lone item comes out with a chance of 1/2 and each
    // of the others with 1/6.
    PosInfo& slot = *PickFrom(_lists);
    const auto picked = PickFrom(slot.items);
    // Refers to the scene object and not to the list element, which the erase below removes. The
    // slot is answered as its scene object for the same reason: UpdatePosInfo may drop its entry.
    auto& item = **picked;
    slot.items.erase(picked);
    return {*slot.transform, item};
}

void RandomTouchBox::MoveTo(const Engine::SceneObject& slot, Engine::SceneObject& item) {
    constexpr int FlyingOrder = 100;
    auto& renderer = item.RequireComponent<SpriteRenderer>();
    // Read before the order is raised, or the item would keep the flying order of 100 after
    // landing.
    const int restingOrder = renderer.SortingOrder();
    renderer.SetSortingOrder(FlyingOrder);
    item.SetPosition(Owner().Position());
    SetTouchable(item, false);
    const Tween flight = Tweens::Move(item, slot.Position(), _timeTakeOutBoxAnimation).SetEase(Ease::Linear);
    OwnTweens().SetTween(flight.AddOwner(*this).OnComplete([this, &item, restingOrder] {
        SetTouchable(item, true);
        SortOrder(item);
        // Comes after SortOrder, so the item's own renderer ends with its resting order whatever
        // the re-sorting did to it.
        item.RequireComponent<SpriteRenderer>().SetSortingOrder(restingOrder);
    }));
}

void RandomTouchBox::SortOrder(Engine::SceneObject& item) {
    _indexSortingOrder -= DepthStep;
    SetDepth(item, _indexSortingOrder);
    TopRenderPlus::ChangeSortingOrder(item);
}

void RandomTouchBox::UpdatePosInfo() {
    std::erase_if(_lists, [](const PosInfo& slot) { return slot.items.empty(); });
}

void RandomTouchBox::HideBox() {
    constexpr float Duration = 0.25f;
    // The component goes off at once, but the object only when the tween completes; hiding it here
    // would hide the shrinking too.
    SetActive(false);
    const Tween shrink = Tweens::Scale(Owner(), 0.0f, Duration).SetEase(Ease::Linear);
    OwnTweens().SetTween(shrink.AddOwner(*this).OnComplete([this] { Deactivate(); }));
}
