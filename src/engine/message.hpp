#pragma once
// Messages go by name with at most one argument. A Message constant carries its payload type, so a
// sender and a receiver that use the same constant cannot disagree, and a misspelt name does not compile.
#include <any>
#include <stdexcept>
#include <string_view>

namespace eng {

enum class Receiver { Optional, Required };

template <class T = void>
struct Message {
    std::string_view name;
    Receiver receiver = Receiver::Optional;
    using Payload = T;
};

// A payload as it travels: empty for messages without an argument.
using MessageArg = std::any;

class MissingReceiver : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
