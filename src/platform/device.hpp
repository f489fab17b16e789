#pragma once
// What the game tells services about the machine. A non-empty setting of the same name
// (system_language, country, device_model) wins over what the machine says.
#include <functional>
#include <string>

#include "platform/settings.hpp"

namespace plat {

// Where detection looks; tests point it elsewhere.
struct DeviceSources {
    std::function<std::string(const char* name)> env;  // empty: the process environment
    std::string product_file = "/sys/devices/virtual/dmi/id/product_name";
};

struct Device {
    std::string language;  // lowercase ISO 639 code such as "ko"; "en" when nothing says otherwise
    std::string country;   // uppercase territory such as "KR"; "" when unknown
    std::string model;     // "Linux PC" when the machine gives no name

    static Device detect(const Settings& settings, const DeviceSources& from = {});
};

}  // namespace plat
