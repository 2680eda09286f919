#pragma once

namespace Engine::Network {

/// Whether an interface other than the loopback is up. It says nothing of what can be reached through it.
bool IsReachable();

}  // namespace Engine::Network
