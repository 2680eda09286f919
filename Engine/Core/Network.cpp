/*
 * Looks through the system's network interfaces for a running one besides the loopback; a failed
 * query counts as none.
 */
#include "Engine/Core/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine::Network {

bool IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        reachable |= (interface->ifa_flags & IFF_RUNNING) && !(interface->ifa_flags & IFF_LOOPBACK);
    }
    // getifaddrs allocates the list, so the loop must not return early.
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace Engine::Network
