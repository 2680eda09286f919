/*
 * Keeps the tallies of how plays ended, first from each play's last step and then summed from
 * other nodes.
 */
#include "Editor/PlayLog/PlayTrackerNode.h"

#include "Runtime/Manager/Analytics/Trackers/PlayTracker.h"

namespace Zorvane::Internal {

PlayTrackerNode::PlayTrackerNode(int id, std::string hash, PlayTrackerStep step, int depth)
    : _id(id), _hash(std::move(hash)), _step(std::move(step)), _depth(depth) {}

void PlayTrackerNode::CountEnding() {
    ++_count;
    // Each comparison adds 0 or 1, so a play that stops on some other code raises only `_count`.
    _completeCount += _step.raw == PlayTracker::StepComplete;
    _failCount += _step.raw == PlayTracker::StepFail;
    _quitCount += _step.raw == PlayTracker::StepQuit;
}

void PlayTrackerNode::AddCounts(const IPlayTrackerNode& other) {
    _count += other.Count();
    _completeCount += other.CompleteCount();
    _failCount += other.FailCount();
    _quitCount += other.QuitCount();
}

}  // namespace Zorvane::Internal
