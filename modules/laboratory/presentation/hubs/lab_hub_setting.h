#pragma once

namespace nuvra::lab {

// A hub's setter takes the value only while the hub lives and when it is new;
// true when the setting changed, so the caller goes on to refresh.
template <typename T>
bool adoptHubSetting(bool disposed, T& setting, const T& value) {
    if (disposed || value == setting) return false;
    setting = value;
    return true;
}

}  // namespace nuvra::lab
