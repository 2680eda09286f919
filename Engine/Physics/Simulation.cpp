/*
 * Keeps the list of colliders and bodies taking part, steps the dynamics with them and turns the
 * pairs that touch into calls to listeners. `Step` takes a snapshot of the participants, gets the
 * collisions from `Dynamics` and the overlaps from `FindTriggerOverlaps`, and hands each set to
 * `Deliver`, which compares it with the pairs it remembers. Pairs are named by id and not by
 * pointer, because a callback may remove a collider while others are still being told.
 */
#include "Engine/Physics/Simulation.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/ContactListeners.h"

namespace Engine {
namespace {

bool AreSeparate(const Participant& a, const Participant& b) {
    // Two colliders without a body both have a null one, which must not pass for a shared body.
    return &a.collider->Owner() != &b.collider->Owner() && (!a.body || a.body != b.body);
}

/// Found here and not by Box2D, for which two things without a dynamic body never meet.
std::set<ColliderPair> FindTriggerOverlaps(const std::vector<Participant>& participants) {
    std::set<ColliderPair> overlaps;
    if (std::ranges::none_of(participants, &Collider::IsTrigger, &Participant::collider)) {
        return overlaps;
    }
    std::vector<Rect> extents;
    extents.reserve(participants.size());
    for (const Participant& participant : participants) {
        const Bounds bounds = participant.collider->GetBounds();
        extents.push_back({bounds.min, bounds.max});
    }
    for (std::size_t index = 0; index < participants.size(); ++index) {
        const Participant& trigger = participants[index];
        for (std::size_t otherIndex = 0; trigger.collider->IsTrigger() && otherIndex < extents.size(); ++otherIndex) {
            const Participant& other = participants[otherIndex];
            if (Intersect(extents[index], extents[otherIndex]) && AreSeparate(trigger, other) &&
                trigger.collider->Overlaps(*other.collider)) {
                // The lower id goes first, so two triggers that find each other, such as 7 and 3,
                // give the one pair (3, 7).
                overlaps.insert(std::minmax(trigger.id, other.id));
            }
        }
    }
    return overlaps;
}

template <class Listener>
std::vector<Listener*> ListenersBeside(const Collider& collider) {
    auto listeners = collider.Owner().GetComponents<Listener>();
    // The interface cannot say whether it is enabled, so its component is asked: every listener
    // must be a component too.
    std::erase_if(listeners,
                  [](Listener* listener) { return !dynamic_cast<Component*>(listener)->IsActiveAndEnabled(); });
    return listeners;
}

template <class Listener>
void Tell(Collider& first, Collider& second, void (Listener::*hook)(Collider&)) {
    // Both lists are made first, since a bullet that hides itself must still hurt.
    const auto firstListeners = ListenersBeside<Listener>(first);
    const auto secondListeners = ListenersBeside<Listener>(second);
    for (Listener* listener : firstListeners) {
        Log::Guard([&] { (listener->*hook)(second); });
    }
    for (Listener* listener : secondListeners) {
        Log::Guard([&] { (listener->*hook)(first); });
    }
}

}  // namespace

void Simulation::Add(Collider& collider) {
    // Ids only rise, which keeps the list sorted for the binary search in `Find`. A collider added
    // again gets a new id, so its old contacts end.
    _colliders.push_back({++_lastId, &collider});
}

void Simulation::Remove(const Collider& collider) {
    // The collider must have been added. Its contacts stay known until the next step, which finds
    // them gone and tells of it.
    const auto found = std::ranges::find(_colliders, &collider, &Participant::collider);
    _dynamics.Remove(found->id);
    _colliders.erase(found);
}

void Simulation::Add(Rigidbody& body) {
    if (!_bodies.emplace(&body.Owner(), &body).second) {
        throw std::logic_error("An object can have only one body");
    }
    _dynamics.Add(body);
}

void Simulation::Remove(const Rigidbody& body) {
    // A second body that `Add` refused is not the one found here, so removing it leaves the first
    // in place.
    if (BodyOf(body.Owner()) == &body) {
        _bodies.erase(&body.Owner());
        _dynamics.Remove(body);
    }
}

Rigidbody* Simulation::BodyOf(const SceneObject& object) const {
    for (const SceneObject* holder = &object; holder && !_bodies.empty(); holder = holder->Parent()) {
        if (const auto found = _bodies.find(holder); found != _bodies.end()) {
            return found->second;
        }
    }
    return nullptr;
}

std::vector<Participant> Simulation::Participants() const {
    std::vector<Participant> participants = _colliders;
    for (Participant& participant : participants) {
        participant.body = BodyOf(participant.collider->Owner());
    }
    // Colliders without any body stay.
    std::erase_if(participants, [](const Participant& it) { return it.body && !it.body->IsSimulated(); });
    return participants;
}

void Simulation::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Physics && _automatic) {
        Step(Time::FixedDelta);
    }
}

void Simulation::Step(float seconds) {
    // Written this way round, it turns away NaN as well.
    if (!(seconds > 0)) {
        return;
    }
    // A nested step would change the known contacts while `Deliver` walks through them. The throw
    // comes before `done` exists, so the outer step stays marked as running.
    if (std::exchange(_stepping, true)) {
        throw std::logic_error("The physics cannot be stepped from a contact's callback");
    }
    const ScopeExit done([this] { _stepping = false; });

    const std::vector<Participant> participants = Participants();
    const std::set<ColliderPair> collisions = _dynamics.Step(seconds, participants);
    // Looked for after the dynamics have stepped, and before the first callback can change
    // anything.
    const std::set<ColliderPair> overlaps = FindTriggerOverlaps(participants);
    Deliver<ICollisionListener>(_collisions, collisions,
                                {&ICollisionListener::OnCollisionContact, &ICollisionListener::OnCollisionStay,
                                 &ICollisionListener::OnCollisionLeave});
    Deliver<ITriggerListener>(
        _overlaps, overlaps,
        {&ITriggerListener::OnTriggerContact, &ITriggerListener::OnTriggerOverlap, &ITriggerListener::OnTriggerLeave});
}

Collider* Simulation::Find(ColliderId id) const {
    const auto found = std::ranges::lower_bound(_colliders, id, {}, &Participant::id);
    return found != _colliders.end() && found->id == id ? found->collider : nullptr;
}

template <class Listener>
void Simulation::Deliver(Contacts& known, const std::set<ColliderPair>& current, Hooks<Listener> hooks) {
    // Leaves are told before contacts and stays. A pair with an empty reference is dropped without
    // a word.
    std::erase_if(known, [&](const auto& entry) {
        const auto& [pair, contact] = entry;
        const bool over = !current.contains(pair);
        if (over && contact.first && contact.second) {
            Tell(*contact.first, *contact.second, hooks.leave);
        }
        return over;
    });
    for (const ColliderPair& pair : current) {
        // An earlier callback may have switched either off.
        Collider* first = Find(pair.first);
        Collider* second = Find(pair.second);
        if (first && second) {
            // A pair found in two steps and missing in the third is told contact, stay and leave.
            // One whose collider is already off is not recorded, so no leave follows a contact
            // that was not told.
            const bool isNew = known.try_emplace(pair, Contact{first, second}).second;
            Tell(*first, *second, isNew ? hooks.contact : hooks.stay);
        }
    }
}

}  // namespace Engine
