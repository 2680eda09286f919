#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"

namespace Zorvane::RemoteConfigManagerExtensions {
namespace {

template <class Narrow, class Wide>
Result<Narrow> Narrowed(const Result<Wide>& wide) {
    return wide.Success() ? Result<Narrow>::Ok(static_cast<Narrow>(wide.Value())) : Result<Narrow>::Fail(wide.Error());
}

}  // namespace

Result<int> GetInt(const IRemoteConfigManager& manager, const std::string& key) {
    return Narrowed<int>(manager.GetLong(key));
}

Result<float> GetFloat(const IRemoteConfigManager& manager, const std::string& key) {
    return Narrowed<float>(manager.GetDouble(key));
}

}  // namespace Zorvane::RemoteConfigManagerExtensions
