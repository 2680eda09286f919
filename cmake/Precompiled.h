// What nearly every source file needs. Files still include what they use; this only saves parsing it again.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <numeric>
#include <ranges>
#include <set>
#include <source_location>
#include <span>
#include <unordered_set>
#include <variant>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
