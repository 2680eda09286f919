#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/RasterQueue.h"

namespace Engine {

/// Names a picture that is rasterised: a sprite's at one raster scale, or a glyph's.
struct PictureKey {
    std::uint64_t picture;  ///< Its id; 0 for a glyph.
    std::uint64_t variant;  ///< The raster scale's bits for a sprite; the character, size and outline for a glyph.

    bool operator==(const PictureKey&) const = default;
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const { return key.picture * 0x9e3779b97f4a7c15 ^ key.variant; }
};

/// The pictures that are rasterising on the queue, from when they are first asked for until they are taken in: when a
/// frame last wanted each, which were asked for only in case they are shown, and which could not be made. `Facts` is
/// what a job learns of its picture besides its pixels, set by the job's thread before its picture is ready; it is
/// only passed on.
///
/// A picture that no frame wants for long, or that a scene that is left asked for, is dropped: taken off the queue if
/// it has not begun, and otherwise left to end without being taken in. Until it ends, its bytes are counted.
template <class Facts>
class PendingPictures {
public:
    /// How a picture is asked for.
    enum Asking {
        Ahead,    ///< In case it is shown later: it waits behind what frames want, and is not taken now.
        Soon,     ///< By a frame that does not take it now, but will.
        IfReady,  ///< By a frame that does not wait: taken if it has ended.
        /// By a frame that waits for its pictures: one that an earlier frame asked for is being rasterised already, so
        /// it is waited for at once.
        Waiting,
    };

    /// What starts a picture.
    struct Started {
        RasterQueue::Job job;
        std::shared_ptr<const Facts> facts;  ///< Set by the job once its picture is ready.
        std::size_t bytes = 0;               ///< About what its picture takes.
    };

    struct Taken {
        Texture2D picture;
        std::shared_ptr<const Facts> facts;
    };

    /// A picture that no frame has wanted for this many frames is dropped; one asked for ahead, after ten times as
    /// many.
    static constexpr std::int64_t PendingFrames = 120;

    /// Made before the application's rasterising queue is, it is gone before the queue.
    explicit PendingPictures(RasterQueue& queue) : _queue(queue) {}
    PendingPictures(const PendingPictures&) = delete;

    void BeginFrame() { ++_frame; }

    /// Asks for the picture in this frame, and `start`s it unless it is pending. Answers it if it has ended and this
    /// frame takes it. Throws what its job threw: a picture whose job threw is remembered, and not asked for again.
    template <class Start>
    std::optional<Taken> Want(PictureKey key, Asking asking, Start start) {
        if (HasFailed(key)) {
            return std::nullopt;
        }
        auto pending = _pending.find(key);
        // Asked for by an earlier frame, not by an earlier use in this one: waiting for that would hold up the frame.
        const bool onItsWay =
            pending != _pending.end() && !pending->second.ahead && pending->second.wantedFrame < _frame;
        if (pending == _pending.end()) {
            pending = _pending.emplace(key, Pending(start(), asking == Ahead)).first;
        } else if (asking != Ahead && std::exchange(pending->second.ahead, false)) {
            _queue.WantNow(pending->second.job);  // Not behind all that may be shown later.
        }
        pending->second.wantedFrame = _frame;
        if (asking == Ahead || asking == Soon) {
            return std::nullopt;
        }
        if (onItsWay && asking == Waiting) {
            pending->second.picture.wait();
        }
        if (!pending->second.Ended()) {
            return std::nullopt;
        }
        return TakeOut(_pending.extract(pending));
    }

    bool HasFailed(PictureKey key) const { return _failed.contains(key); }

    /// Takes the pictures that have ended of those the last frame wanted, and then, if `aheadToo`, of those asked for
    /// ahead, for as long as `mayTake()`: `take(key, taken, ahead)`. A picture whose job threw is told in the log.
    template <class MayTake, class Taking>
    void TakeEnded(bool aheadToo, MayTake mayTake, Taking take) {
        for (const bool ahead : {false, true}) {
            if (ahead && !aheadToo) {
                break;
            }
            for (auto pending = _pending.begin(); pending != _pending.end() && mayTake();) {
                const bool wanted =
                    ahead ? pending->second.ahead : !pending->second.ahead && pending->second.wantedFrame >= _frame - 1;
                if (wanted && pending->second.Ended()) {
                    auto node = _pending.extract(pending++);
                    const PictureKey key = node.key();
                    Log::Guard([&] { take(key, TakeOut(std::move(node)), ahead); });
                } else {
                    ++pending;
                }
            }
        }
    }

    /// Waits for what this frame wanted.
    void WaitForWanted() const {
        for (const auto& [key, pending] : _pending) {
            if (pending.wantedFrame == _frame) {
                pending.picture.wait();
            }
        }
    }

    /// Drops what was asked for ahead. What frames wanted is dropped at the end of the scene's first frame, unless that
    /// frame wants it too.
    void BeginScene() {
        DropIf([](const Pending& pending) { return pending.ahead; });
        _sceneFrame = _frame;
    }

    /// Drops what no frame has wanted for long.
    void EndFrame() {
        DropIf([this](const Pending& pending) {
            const std::int64_t since = _frame == _sceneFrame ? 0 : (pending.ahead ? 10 : 1) * PendingFrames;
            return pending.wantedFrame < _frame - since;
        });
        std::erase_if(_dropped, [](const Dropped& dropped) { return IsReady(dropped.picture); });
    }

    /// Of the pictures dropped that are still being made.
    std::size_t DroppedBytes() const {
        std::size_t bytes = 0;
        for (const Dropped& dropped : _dropped) {
            bytes += IsReady(dropped.picture) ? 0 : dropped.bytes;
        }
        return bytes;
    }

private:
    struct Pending {
        Pending(Started started, bool ahead)
            : picture(std::move(started.job.picture)),
              facts(std::move(started.facts)),
              job(started.job.number),
              bytes(started.bytes),
              ahead(ahead) {}

        bool Ended() const { return IsReady(picture); }

        std::future<Texture2D> picture;
        std::shared_ptr<const Facts> facts;
        std::uint64_t job;             ///< Its number in the queue.
        std::size_t bytes;             ///< As in `Started`.
        std::int64_t wantedFrame = 0;  ///< The last frame that asked for it.
        bool ahead;                    ///< Asked for only in case it is shown.
    };

    /// A picture dropped while it was being made, which it still is, or was when last seen.
    struct Dropped {
        std::future<Texture2D> picture;
        std::size_t bytes;  ///< As in `Started`.
    };

    using Pendings = std::unordered_map<PictureKey, Pending, PictureKeyHash>;

    static bool IsReady(const std::future<Texture2D>& picture) {
        return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    Taken TakeOut(typename Pendings::node_type node) {
        try {
            Texture2D picture = node.mapped().picture.get();  // Its facts are set once it is.
            return {std::move(picture), std::move(node.mapped().facts)};
        } catch (...) {
            _failed.insert(node.key());  // Told once, and not tried again.
            throw;
        }
    }

    template <class Which>
    void DropIf(Which which) {
        for (auto pending = _pending.begin(); pending != _pending.end();) {
            if (!which(pending->second)) {
                ++pending;
                continue;
            }
            _queue.Cancel(pending->second.job);  // One that has not begun has then ended.
            if (!pending->second.Ended()) {
                _dropped.push_back({std::move(pending->second.picture), pending->second.bytes});
            }
            pending = _pending.erase(pending);
        }
    }

    RasterQueue& _queue;
    Pendings _pending;
    std::unordered_set<PictureKey, PictureKeyHash> _failed;  ///< Pictures whose job threw.
    std::vector<Dropped> _dropped;
    std::int64_t _frame = 0;        ///< A count of the frames begun.
    std::int64_t _sceneFrame = -1;  ///< The frame in which the scene began.
};

}  // namespace Engine
